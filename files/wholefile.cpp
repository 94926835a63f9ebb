#include "wholefile.h"

#include "writefailure.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Written in pieces, so that each write is checked as it is made.
constexpr qint64 pieceSize = 64 * 1024;

// Why file could not be opened to replace path. QSaveFile refuses an
// existing target it may not write in words of its own; the system tells why.
QString openFailure(const QSaveFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
        return WriteFailure::ofError(errno);
    return WriteFailure::of(file);
}

// Writes the length bytes at data. A write the disk cut short is tried
// again for the rest, which then fails with the reason.
bool writeAll(QSaveFile &file, const char *data, qint64 length)
{
    while (length > 0) {
        const qint64 written = file.write(data, length);
        if (written <= 0)
            return false;
        data += written;
        length -= written;
    }
    return true;
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString &reason,
                    const std::function<bool()> &keep)
{
    reason.clear();
    // Not yet committed, the file is removed when it goes out of scope.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = openFailure(file, path);
        return false;
    }
    for (qint64 at = 0; at < bytes.size(); at += pieceSize) {
        if (!writeAll(file, bytes.constData() + at, qMin(pieceSize, bytes.size() - at))) {
            reason = WriteFailure::of(file);
            return false;
        }
    }
    if (!file.flush()) {
        reason = WriteFailure::of(file);
        return false;
    }
    // A file system may keep a write's failure until the data reach the
    // disk; the commit does not tell what its own sync found.
    if (::fdatasync(file.handle()) != 0) {
        const int code = errno;
        // EINVAL: a file that cannot be synced at all, which loses nothing.
        if (code != EINVAL) {
            reason = WriteFailure::ofError(code);
            return false;
        }
    }
    if (keep && !keep())
        return false;
    if (!file.commit()) {
        reason = WriteFailure::of(file);
        return false;
    }
    return true;
}
