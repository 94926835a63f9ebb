/*
 * Gives each HistoryFolder a locked folder of its own for undo data, and lets a later run find the
 * folders of processes that died. The lock file lies beside its folder, under the same name plus a
 * suffix, and is held while the folder is in use, so a lock that can be taken marks a leftover.
 * claimStale hands leftovers out as Claims, which hold the lock until they remove the folder, set
 * it aside or are destroyed. store writes files and counts their bytes against the disk limit,
 * while memory is only counted.
 */
#include "historyfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <atomic>
#include <cstring>

namespace {

HistoryFolder *currentFolder = nullptr;
// Negative means no limit. Atomic, so that writes on several threads cannot spend the same bytes
// twice.
std::atomic<qint64> writeBudget{-1};

const char lockSuffix[] = ".lock";
// The names a folder set aside takes; claimStale passes them by.
const char damagedPrefix[] = "damaged-";
const char discardedPrefix[] = "discarded-";

bool isSetAside(const QString &name)
{
    return name.startsWith(QLatin1String(damagedPrefix)) || name.startsWith(QLatin1String(discardedPrefix));
}

QString historyRoot(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("history"));
}

// A lock of a process that has died is taken over; a living process's lock
// is never, however old it is.
std::unique_ptr<QLockFile> takeLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

HistoryFolder::Claim::Claim(const QString &path, std::unique_ptr<QLockFile> lock)
    : folderPath(path)
    , lock(std::move(lock))
{
}

HistoryFolder::Claim::~Claim() = default;
HistoryFolder::Claim::Claim(Claim &&) noexcept = default;
HistoryFolder::Claim &HistoryFolder::Claim::operator=(Claim &&) noexcept = default;

QString HistoryFolder::Claim::path() const
{
    return folderPath;
}

QString HistoryFolder::Claim::recoveryPath() const
{
    return recoveryPathOf(folderPath);
}

// The folder goes while the lock is still held; unlocking first would let another process claim a
// half-deleted folder.
bool HistoryFolder::Claim::remove()
{
    const bool removed = QDir(folderPath).removeRecursively();
    if (lock)
        lock->unlock();
    lock.reset();
    return removed;
}

// The prefix keeps claimStale from offering the folder again, so the lock can go after the rename.
// If the target exists or the rename fails, the claim keeps both folder and lock.
QString HistoryFolder::Claim::setAside(SetAside why)
{
    const QFileInfo folder(folderPath);
    const QString prefix = QLatin1String(why == SetAside::Damaged ? damagedPrefix : discardedPrefix);
    const QString target = folder.dir().filePath(prefix + folder.fileName());
    if (QFileInfo::exists(target) || !QDir().rename(folderPath, target))
        return QString();
    if (lock)
        lock->unlock();
    lock.reset();
    return target;
}

// When the lock or the folder cannot be made, the object still becomes the current one, but
// isValid is false and store refuses everything.
HistoryFolder::HistoryFolder(const QString &root)
    : previous(currentFolder)
{
    const QDir base(historyRoot(root));
    if (base.mkpath(QStringLiteral("."))) {
        // The lock comes first: a folder without its lock is a leftover.
        const QString name = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid())
                                 .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        lock = takeLock(base.filePath(name + lockSuffix));
        if (lock && base.mkdir(name))
            folder = base.filePath(name);
    }
    currentFolder = this;
}

// Nested folders must end in reverse order of creation: previous is not updated when the folder it
// points to goes.
HistoryFolder::~HistoryFolder()
{
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    lock.reset();
    if (currentFolder == this)
        currentFolder = previous;
}

QString HistoryFolder::defaultRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QDir::tempPath() + QStringLiteral("/morphane") : cache;
}

HistoryFolder &HistoryFolder::current()
{
    if (currentFolder)
        return *currentFolder;
    // Made on the first call that finds no current folder; its constructor makes it current, so
    // later calls return above.
    static HistoryFolder fallback;
    return fallback;
}

std::vector<HistoryFolder::Claim> HistoryFolder::claimStale(const QString &root)
{
    const QDir base(historyRoot(root));
    std::vector<Claim> claims;
    const QFileInfoList folders = base.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &info : folders) {
        if (currentFolder && info.absoluteFilePath() == QFileInfo(currentFolder->folder).absoluteFilePath())
            continue;
        if (isSetAside(info.fileName()))
            continue;
        if (auto lock = takeLock(info.absoluteFilePath() + lockSuffix))
            claims.emplace_back(info.absoluteFilePath(), std::move(lock));
    }
    // Locks left without their folder are leftovers too.
    const QStringList locks = base.entryList({QStringLiteral("*") + lockSuffix}, QDir::Files);
    for (const QString &name : locks) {
        // Cutting the suffix gives the folder's name: "12-ab.lock" belongs to "12-ab".
        if (QFileInfo::exists(base.filePath(name.chopped(int(strlen(lockSuffix))))))
            continue;
        // QLockFile deletes its file on unlocking, which clears the leftover. A living process
        // that has its lock but not yet its folder is spared, as its lock cannot be taken.
        if (auto lock = takeLock(base.filePath(name)))
            lock->unlock();
    }
    return claims;
}

bool HistoryFolder::isValid() const
{
    return !folder.isEmpty();
}

QString HistoryFolder::path() const
{
    return folder;
}

QString HistoryFolder::recoveryPathOf(const QString &path)
{
    return QDir(path).filePath(QStringLiteral("recovery"));
}

QString HistoryFolder::recoveryPath() const
{
    // An empty path would otherwise yield a "recovery" relative to the working directory.
    return folder.isEmpty() ? QString() : recoveryPathOf(folder);
}

QString HistoryFolder::store(const QByteArray &bytes)
{
    if (folder.isEmpty() || !hasDiskRoomFor(bytes.size()))
        return QString();
    // The number rises even when the write fails, so no name is used twice.
    const QString path = QDir(folder).filePath(QStringLiteral("step-%1").arg(++fileCount));
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && writeChecked(&file, bytes);
    file.close();
    // Closing can fail too, so the error is checked again afterwards.
    written = written && file.error() == QFileDevice::NoError;
    if (!written) {
        // Half a file must never be read back as data.
        QFile::remove(path);
        return QString();
    }
    diskUsed += bytes.size();
    return path;
}

// Lowers the count only; the file itself is not touched here.
void HistoryFolder::release(qint64 bytes)
{
    diskUsed -= bytes;
}

bool HistoryFolder::hasDiskRoomFor(qint64 bytes) const
{
    return diskUsed + bytes <= diskLimit;
}

qint64 HistoryFolder::bytesOnDisk() const
{
    return diskUsed;
}

// A refusal leaves the count unchanged; a success must be matched by releaseMemory with the same
// number of bytes.
bool HistoryFolder::reserveMemory(qint64 bytes)
{
    if (memoryUsed + bytes > memoryAllowance)
        return false;
    memoryUsed += bytes;
    return true;
}

void HistoryFolder::releaseMemory(qint64 bytes)
{
    memoryUsed -= bytes;
}

bool HistoryFolder::writeChecked(QFileDevice *file, const QByteArray &bytes)
{
    qint64 size = bytes.size();
    qint64 budget = writeBudget.load();
    // A failed exchange reloads budget, so the share is worked out again. With a budget of 10 and
    // 25 bytes to write, 10 are written, the budget drops to 0 and the call fails.
    while (budget >= 0) {
        const qint64 taken = qMin(budget, size);
        if (writeBudget.compare_exchange_weak(budget, budget - taken)) {
            // A full disk takes what fits and refuses the rest.
            if (taken < size) {
                file->write(bytes.constData(), taken);
                file->flush();
                return false;
            }
            break;
        }
    }
    return file->write(bytes) == size && file->flush();
}

void HistoryFolder::setWriteBudget(qint64 bytes)
{
    writeBudget = bytes;
}
