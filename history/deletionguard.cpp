/*
 * Decides whether a path may be deleted, and deletes it piece by piece. Removals pass through
 * checkFolder, which first proves the place of the path with checkPath and then its origin, by the
 * marker or by the older layout. removeFolder and removeEntries call each other to go down into
 * the recovery folder, so that folder has to pass the same proof by itself. Nothing is cached:
 * each call looks at the disk again, and the only state is the root path, set on construction.
 */
#include "deletionguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// hasMarker compares this text byte for byte. After a change of wording, folders marked with the
// old text would be refused, and the older layout would not rescue them, because the marker's name
// is not among the own file names.
const QByteArray markerText = "This folder is Morphane's: it removes it when it no longer needs it.\n";

// The recovery files' folder inside a history folder.
const QString ownFolderName = QStringLiteral("recovery");

// The history's steps and the recovery files. Not what QSaveFile may leave
// of a recovery file when the process dies while it writes, on a file system
// without unnamed temporary files: its name alone does not prove it ours.
const QRegularExpression ownFileName(
    QStringLiteral("^(step-[1-9][0-9]*|state|image-[1-9][0-9]*|(un)?important-[1-9][0-9]*\\.png)$"));

// A history folder as the program names it: its process id and part of a
// random id.
const QRegularExpression historyFolderName(QStringLiteral("^[1-9][0-9]*-[0-9a-f]{12}$"));

QFileInfoList entriesOf(const QString &folder)
{
    // Hidden and System bring in dot files, dangling links and special files. Without them a
    // stranger's entry would go unseen, and holdsOnlyOwnFiles could accept a folder that holds
    // one.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool isPlainFile(const QFileInfo &info)
{
    // isFile follows links, so a link to a file would pass without the second test.
    return info.isFile() && !info.isSymLink();
}

bool isPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

bool hasMarker(const QString &folder)
{
    QFile marker(folder + QLatin1Char('/') + DeletionGuard::markerName);
    // One byte more than the text is asked for, so a file that begins with the marker text and
    // goes on is not taken for a marker.
    return isPlainFile(QFileInfo(marker)) && marker.open(QIODevice::ReadOnly)
           && marker.read(markerText.size() + 1) == markerText;
}

// Nothing in folder but files of the program's names and, where allowed, a
// recovery folder holding nothing else either.
bool holdsOnlyOwnFiles(const QString &folder, bool withOwnFolder)
{
    const QFileInfoList entries = entriesOf(folder);
    // An empty folder passes, since nothing in it speaks against it.
    return std::all_of(entries.begin(), entries.end(), [withOwnFolder](const QFileInfo &entry) {
        // The inner call passes false, so a recovery folder inside a recovery folder counts as
        // foreign.
        if (withOwnFolder && entry.fileName() == ownFolderName && isPlainFolder(entry))
            return holdsOnlyOwnFiles(entry.filePath(), false);
        return isPlainFile(entry) && DeletionGuard::isOwnFileName(entry.fileName());
    });
}

} // namespace

const QString DeletionGuard::markerName = QStringLiteral(".morphane-folder");

// An empty reason is what means done, so a refusal must come with a text that is not empty.
DeletionGuard::Result::Result(const QString &reason)
    : why(reason)
{
}

DeletionGuard::Result DeletionGuard::Result::done()
{
    return Result(QString());
}

DeletionGuard::Result DeletionGuard::Result::refused(const QString &reason)
{
    return Result(reason);
}

bool DeletionGuard::Result::isDone() const
{
    return why.isEmpty();
}

QString DeletionGuard::Result::reason() const
{
    return why;
}

DeletionGuard::DeletionGuard(const QString &root)
{
    // The root of the whole file system is nobody's history.
    if (!QDir::isRelativePath(root) && QDir::cleanPath(root) != QLatin1String("/"))
        rootPath = QDir::cleanPath(root);
}

QString DeletionGuard::root() const
{
    return rootPath;
}

bool DeletionGuard::isOwnFileName(const QString &name)
{
    return ownFileName.match(name).hasMatch();
}

// Done when path is absolute, clean and strictly inside the root, and,
// where it exists, reached from the root without a symbolic link.
DeletionGuard::Result DeletionGuard::checkPath(const QString &path) const
{
    // A guard made without a root, or with a relative one or "/", ends here for every path.
    if (rootPath.isEmpty())
        return Result::refused(QStringLiteral("there is no history folder"));
    if (path.isEmpty())
        return Result::refused(QStringLiteral("no path was given"));
    if (QDir::isRelativePath(path))
        return Result::refused(QStringLiteral("%1 is not an absolute path").arg(path));
    // With ".." or "." parts in it, a path could pass the prefix test below and still lead out of
    // the root.
    if (QDir::cleanPath(path) != path)
        return Result::refused(QStringLiteral("%1 is not a clean path").arg(path));
    // The added slash keeps out the root itself and its neighbours: with the root /c/history,
    // /c/history2/x is refused.
    if (!path.startsWith(rootPath + QLatin1Char('/')))
        return Result::refused(QStringLiteral("%1 is not inside %2").arg(path, rootPath));
    const QFileInfo root(rootPath);
    if (!isPlainFolder(root))
        return Result::refused(QStringLiteral("%1 is not a folder").arg(rootPath));
    const QFileInfo info(path);
    if (info.isSymLink())
        return Result::refused(QStringLiteral("%1 is a symbolic link").arg(path));
    // Links above the root are allowed, links below it are not. If /c/history is really
    // /data/history, then /c/history/a must resolve to /data/history/a; any other result means
    // that a link lies between.
    if (info.exists() && info.canonicalFilePath() != root.canonicalFilePath() + path.mid(rootPath.size()))
        return Result::refused(QStringLiteral("%1 is reached through a symbolic link").arg(path));
    return Result::done();
}

DeletionGuard::Result DeletionGuard::checkFolder(const QString &folder) const
{
    const Result path = checkPath(folder);
    if (!path.isDone())
        return path;
    const QFileInfo info(folder);
    // A missing folder counts as done, so a caller that needs it to exist must ask for that
    // separately.
    if (!info.exists())
        return Result::done();
    if (!info.isDir())
        return Result::refused(QStringLiteral("%1 is not a folder").arg(folder));
    if (!hasMarker(folder) && !isOldLayout(folder))
        return Result::refused(QStringLiteral("%1 is not marked as Morphane's").arg(folder));
    return Result::done();
}

// Folders made before they were marked are recognised by their place, their
// name and by holding nothing but the program's own files.
bool DeletionGuard::isOldLayout(const QString &folder) const
{
    // With the root /c/history, the folder /c/history/7-0123456789ab/recovery gives the parts
    // "7-0123456789ab" and "recovery".
    const QStringList parts = folder.mid(rootPath.size() + 1).split(QLatin1Char('/'));
    if (!historyFolderName.match(parts.first()).hasMatch())
        return false;
    if (parts.size() == 1)
        return holdsOnlyOwnFiles(folder, true);
    // A recovery folder is judged alone here, because removeFolder is also called for it directly.
    return parts.size() == 2 && parts.last() == ownFolderName && holdsOnlyOwnFiles(folder, false);
}

int DeletionGuard::makeFolder(const QString &path) const
{
    // Made where the guard could remove it again: never through a link.
    const QString parent = QFileInfo(path).path();
    // checkPath accepts a path that does not exist yet without resolving it, so a link on the way
    // shows only when the parent is checked. The root as parent is left out of that check, which
    // demands a place strictly inside the root.
    if (!checkPath(path).isDone() || (parent != rootPath && !checkPath(parent).isDone())
        || !isPlainFolder(QFileInfo(parent)))
        return EINVAL;
    const QByteArray folder = QFile::encodeName(path);
    // mkdir fails with EEXIST for anything already there, so a folder made by someone else never
    // gets the marker.
    if (::mkdir(folder.constData(), 0700) != 0)
        return errno;
    const QByteArray marker = QFile::encodeName(path + QLatin1Char('/') + markerName);
    int error = 0;
    // O_EXCL makes the call fail rather than reuse a file that appeared under this name since the
    // mkdir.
    const int file = ::open(marker.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        error = errno;
    } else {
        const ssize_t written = ::write(file, markerText.constData(), size_t(markerText.size()));
        // A short write sets no errno, so it is reported as a full disk.
        if (written != markerText.size())
            error = written < 0 ? errno : ENOSPC;
        // The first error is the one kept; a failing close counts only when the write went well.
        if (::close(file) != 0 && error == 0)
            error = errno;
    }
    if (error != 0) {
        // Both were made just now, by this call.
        ::unlink(marker.constData());
        ::rmdir(folder.constData());
    }
    return error;
}

DeletionGuard::Result DeletionGuard::removeFile(const QString &folder, const QString &name) const
{
    // The accepted names hold no slash, so the name cannot lead into another folder.
    if (!isOwnFileName(name))
        return Result::refused(QStringLiteral("%1 is not a name Morphane writes").arg(name));
    const Result owner = checkFolder(folder);
    if (!owner.isDone())
        return owner;
    const QFileInfo info(folder + QLatin1Char('/') + name);
    // exists follows links and is false for a dangling one. The second test sends such a link on
    // to the refusal instead of reporting that nothing was there.
    if (!info.exists() && !info.isSymLink())
        return Result::done();
    if (!isPlainFile(info))
        return Result::refused(QStringLiteral("%1 is not a plain file").arg(info.filePath()));
    QFile file(info.filePath());
    if (!file.remove())
        return Result::refused(QStringLiteral("%1 cannot be removed: %2").arg(info.filePath(), file.errorString()));
    return Result::done();
}

DeletionGuard::Result DeletionGuard::removeFolder(const QString &folder) const
{
    const Result owner = checkFolder(folder);
    // What is returned here is either the refusal or the "done" of a folder that does not exist.
    if (!owner.isDone() || !QFileInfo::exists(folder))
        return owner;
    return removeEntries(folder);
}

DeletionGuard::Result DeletionGuard::removeEntries(const QString &folder) const
{
    QStringList problems;
    QStringList foreign;
    // One failure does not end the loop: what can be removed is removed, and the problems are
    // reported together.
    for (const QFileInfo &entry : entriesOf(folder)) {
        const QString name = entry.fileName();
        if (name == markerName)
            continue;
        if (name == ownFolderName && isPlainFolder(entry)) {
            const Result inner = removeFolder(entry.filePath());
            if (!inner.isDone())
                problems << inner.reason();
        } else if (isOwnFileName(name) && isPlainFile(entry)) {
            QFile file(entry.filePath());
            if (!file.remove())
                problems << QStringLiteral("%1 cannot be removed: %2").arg(entry.filePath(), file.errorString());
        } else {
            foreign << name;
        }
    }
    if (!foreign.isEmpty())
        problems << QStringLiteral("%1 holds what Morphane did not write: %2").arg(folder, foreign.join(QStringLiteral(", ")));
    // Leaving before the marker is touched keeps the folder recognisable, so a later call can try
    // again.
    if (!problems.isEmpty())
        return Result::refused(problems.join(QStringLiteral("; ")));

    // The marker goes after the other files, so an interrupted removal still leaves a marked
    // folder.
    QFile marker(folder + QLatin1Char('/') + markerName);
    if (marker.exists() && !marker.remove())
        return Result::refused(QStringLiteral("%1 cannot be removed: %2").arg(marker.fileName(), marker.errorString()));
    // rmdir takes only an empty folder, so a file that appeared after the listing is kept.
    if (::rmdir(QFile::encodeName(folder).constData()) != 0)
        return Result::refused(QStringLiteral("%1 cannot be removed: %2").arg(folder, QString::fromLocal8Bit(strerror(errno))));
    return Result::done();
}
