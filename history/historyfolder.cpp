/*
 * Gives each running process a private folder for undo data, counts the bytes kept there and in
 * memory, and finds the folders that dead processes left behind. A lock file beside each folder
 * tells the living from the dead: it is taken before the folder is made and released after the
 * folder is removed or renamed. Deletions of folders and steps go through a DeletionGuard for the
 * history root. The objects form a stack through currentFolder, and current() answers with the
 * newest. When setting up fails, the object stays usable but stores nothing on disk.
 */
#include "historyfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set by the constructor and put back by the destructor, without any locking of its own.
HistoryFolder *currentFolder = nullptr;
// The bytes writeChecked may still write, shared by all folders; a negative number means no limit.
std::atomic<qint64> writeBudget{-1};

// Added to the folder's path, so the lock lies beside the folder. Inside, it would be a foreign
// file that stops the removal.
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
    return QDir::cleanPath(root + QStringLiteral("/history"));
}

// A lock of a process that has died is taken over; a living process's lock
// is never, however old it is.
std::unique_ptr<QLockFile> takeLock(const QString &path, QLockFile::LockError *error = nullptr)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    // A wait of 0 returns at once when another process holds the lock.
    if (!lock->tryLock(0)) {
        if (error)
            *error = lock->error();
        return nullptr;
    }
    return lock;
}

// 0 for a history root this process can use, a folder (not a link to one)
// that it may write in; otherwise why it cannot (errno).
int unusableBecause(const QString &history)
{
    const QFileInfo info(history);
    if (!info.isDir() || info.isSymLink())
        return ENOTDIR;
    // Making entries in a folder needs the right to search it as well as to write.
    return ::access(QFile::encodeName(history).constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

} // namespace

HistoryFolder::Claim::Claim(const QString &path, std::unique_ptr<QLockFile> lock, const DeletionGuard &guard)
    : folderPath(path)
    , lock(std::move(lock))
    , guard(guard)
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

DeletionGuard::Result HistoryFolder::Claim::remove()
{
    // The folder goes while the lock is still held, so no other process can claim it halfway
    // through.
    const DeletionGuard::Result removal = guard.removeFolder(folderPath);
    if (lock)
        lock->unlock();
    lock.reset();
    return removal;
}

QString HistoryFolder::Claim::setAside(SetAside why)
{
    // 7-0123456789ab becomes damaged-7-0123456789ab or discarded-7-0123456789ab. An empty result
    // means that nothing was renamed, and the claim then still holds its lock.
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

HistoryFolder::HistoryFolder(const QString &root)
    : previous(currentFolder)
{
    // The object becomes current before anything can fail, so a folder that could not be set up
    // still answers current(), with its problem recorded.
    currentFolder = this;
    if (QDir::isRelativePath(root)) {
        fail(root, EINVAL);
        return;
    }
    const QString history = historyRoot(root);
    if (!makePath(history))
        return;
    if (const int error = unusableBecause(history)) {
        fail(history, error);
        return;
    }
    folderGuard = DeletionGuard(history);
    // The lock comes first: a folder without its lock is a leftover.
    const QString name = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid())
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const QString path = history + QLatin1Char('/') + name;
    QLockFile::LockError lockError = QLockFile::NoError;
    lock = takeLock(path + lockSuffix, &lockError);
    if (!lock) {
        // QLockFile reports a full disk as an unknown error.
        fail(history, lockError == QLockFile::PermissionError ? EACCES : ENOSPC);
        return;
    }
    if (const int error = folderGuard.makeFolder(path)) {
        // Without a folder the lock has nothing to protect, and keeping it would leave a stray
        // file beside the history.
        lock.reset();
        fail(history, error);
        return;
    }
    // Set only when lock, folder and marker are all in place; isValid, store and the destructor
    // rely on that.
    folder = path;
}

HistoryFolder::~HistoryFolder()
{
    if (!folder.isEmpty()) {
        const DeletionGuard::Result removal = folderGuard.removeFolder(folder);
        if (!removal.isDone())
            qWarning("The undo history is left in place: %s", qPrintable(removal.reason()));
    }
    // Released only now, so that claimStale in another process cannot take the folder while it is
    // being removed.
    lock.reset();
    // Folders must be destroyed in the reverse of the order they were made, or previous could
    // point to one that is gone.
    if (currentFolder == this)
        currentFolder = previous;
}

// Makes path and every folder above it that is missing; false, with the
// folder at fault recorded, when one cannot be made or is not a folder.
bool HistoryFolder::makePath(const QString &path)
{
    QString made;
    // For /home/a/.cache the loop looks at /home, /home/a and /home/a/.cache in turn.
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString parent = made.isEmpty() ? QStringLiteral("/") : made;
        made += QLatin1Char('/') + part;
        const QFileInfo info(made);
        // A link to a folder above the history (~/.cache elsewhere) is fine.
        if (info.isDir())
            continue;
        // The link test catches a dangling link, for which exists is false.
        if (info.exists() || info.isSymLink())
            return fail(made, ENOTDIR);
        if (::mkdir(QFile::encodeName(made).constData(), 0700) != 0) {
            const int error = errno;
            // EEXIST with a folder in place means that another process made it in the meantime,
            // which is as good. For other errors the parent is named, since it is the folder that
            // refused the new entry.
            if (error != EEXIST || !QFileInfo(made).isDir())
                return fail(error == EEXIST ? made : parent, error == EEXIST ? ENOTDIR : error);
        }
    }
    return true;
}

bool HistoryFolder::fail(const QString &path, int error)
{
    // Returns false in every case, so that a caller can record the problem and leave in one
    // statement.
    problemFolder = path;
    problemCode = error;
    return false;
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
    // Made on the first call that finds no folder. Its constructor sets currentFolder, so later
    // calls take the branch above.
    static HistoryFolder fallback;
    return fallback;
}

std::vector<HistoryFolder::Claim> HistoryFolder::claimStale(const QString &root)
{
    std::vector<Claim> claims;
    if (QDir::isRelativePath(root))
        return claims;
    const QString history = historyRoot(root);
    if (unusableBecause(history) != 0)
        return claims;
    const DeletionGuard guard(history);
    const QDir base(history);
    // QDir::Time puts the most recently changed folder first, and the claims keep that order.
    const QFileInfoList folders = base.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &info : folders) {
        const QString path = history + QLatin1Char('/') + info.fileName();
        if (currentFolder && path == currentFolder->folder)
            continue;
        if (isSetAside(info.fileName()))
            continue;
        // Only a folder the guard would remove is the program's to claim.
        if (!guard.checkFolder(path).isDone())
            continue;
        // The lock cannot be had while the folder's process lives, so folders in use are passed
        // over. The claim takes the lock along and keeps other processes away for as long as it
        // lasts.
        if (auto lock = takeLock(path + lockSuffix))
            claims.emplace_back(path, std::move(lock), guard);
    }
    // Locks left without their folder are leftovers too.
    const QStringList locks = base.entryList({QStringLiteral("*") + lockSuffix}, QDir::Files);
    for (const QString &name : locks) {
        // "7-0123456789ab.lock" loses its five last characters to give the folder's name.
        if (QFileInfo::exists(base.filePath(name.chopped(int(strlen(lockSuffix))))))
            continue;
        // Unlocking deletes the lock file. A process that has its lock but not yet its folder is
        // not disturbed, because its lock cannot be taken.
        if (auto lock = takeLock(base.filePath(name)))
            lock->unlock();
    }
    return claims;
}

bool HistoryFolder::isValid() const
{
    return !folder.isEmpty();
}

QString HistoryFolder::problemPath() const
{
    return problemFolder;
}

QString HistoryFolder::problem() const
{
    switch (problemCode) {
    case 0:
        return QString();
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("HistoryFolder", "permission denied");
    case ENOTDIR:
        return QCoreApplication::translate("HistoryFolder", "it is not a folder");
    case EROFS:
        return QCoreApplication::translate("HistoryFolder", "read-only file system");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("HistoryFolder", "no space left");
    default:
        return QString::fromLocal8Bit(strerror(problemCode));
    }
}

const DeletionGuard &HistoryFolder::guard() const
{
    return folderGuard;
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
    return folder.isEmpty() ? QString() : recoveryPathOf(folder);
}

QString HistoryFolder::store(const QByteArray &bytes)
{
    // An empty path tells HistoryFile to turn to memory.
    if (folder.isEmpty() || !hasDiskRoomFor(bytes.size()))
        return QString();
    // The number goes up even when the write then fails, so a name is not used twice in one
    // folder.
    const QString path = QDir(folder).filePath(QStringLiteral("step-%1").arg(++fileCount));
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && writeChecked(&file, bytes);
    file.close();
    // Asked after close, so that an error which shows only on closing counts too.
    written = written && file.error() == QFileDevice::NoError;
    if (!written) {
        // Half a file must never be read back as data.
        folderGuard.removeFile(folder, QFileInfo(path).fileName());
        return QString();
    }
    // Only a complete file is counted, so a failed one needs no correction.
    diskUsed += bytes.size();
    return path;
}

void HistoryFolder::remove(const QString &path, qint64 bytes)
{
    const QFileInfo file(path);
    const DeletionGuard::Result removal = folderGuard.removeFile(file.path(), file.fileName());
    if (!removal.isDone())
        qWarning("An undo step is left in place: %s", qPrintable(removal.reason()));
    // bytes must be the size that store counted for this file, or the total drifts away from the
    // limit check.
    diskUsed -= bytes;
}

bool HistoryFolder::hasDiskRoomFor(qint64 bytes) const
{
    // An exact fit is allowed: with 90 used of a limit of 100, 10 more bytes fit and 11 do not.
    return diskUsed + bytes <= diskLimit;
}

qint64 HistoryFolder::bytesOnDisk() const
{
    return diskUsed;
}

bool HistoryFolder::reserveMemory(qint64 bytes)
{
    // A refusal reserves nothing, so only a successful call may be paired with releaseMemory.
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
    // A negative budget skips the loop. When another thread changes the budget first, the exchange
    // fails, loads the new value and the share is worked out again.
    while (budget >= 0) {
        // With a budget of 100, a write of 60 leaves 40. The next write of 60 takes those 40, puts
        // 40 bytes in the file and fails, and from then on a write that is not empty fails with
        // nothing written.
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
    // Flushing brings out an error that Qt's buffer would otherwise hold back until close.
    return file->write(bytes) == size && file->flush();
}

void HistoryFolder::setWriteBudget(qint64 bytes)
{
    // 0 refuses any write that is not empty; a negative number lifts the limit.
    writeBudget = bytes;
}
