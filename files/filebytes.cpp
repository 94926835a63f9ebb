#include "filebytes.h"

#include <QFile>

#include <new>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN

// Windows has no FIFO that blocks an open in the same way: the file type,
// checked first, keeps folders, pipes and devices out.
FileBytes readFile(const QString &path)
{
    FileBytes file;
    const QFileInfo info(path);
    if (!info.exists()) {
        file.status = FileBytes::Missing;
        return file;
    }
    if (!info.isFile()) {
        file.status = FileBytes::NotRegular;
        return file;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly) || source.size() > MaxFileBytes)
        return file;
    QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return file;
    file.bytes = bytes;
    file.status = FileBytes::Read;
    return file;
}

#else

FileBytes::Status failedLookup(int error)
{
    return error == ENOENT || error == ENOTDIR ? FileBytes::Missing : FileBytes::Unreadable;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    const int fd;
};

// The rest of the file from fd, which fstat says holds size bytes; false on
// a read error or when the file grows past MaxFileBytes while it is read.
bool readWhole(int fd, qint64 size, QByteArray &bytes)
{
    // One byte more than announced: the read that finds the end needs room.
    bytes.resize(int(size + 1));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > MaxFileBytes)
                return false;
            bytes.resize(int(qMin(MaxFileBytes + 1, 2 * filled)));
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        filled += count;
    }
    bytes.truncate(int(filled));
    return true;
}

FileBytes readFile(const QString &path)
{
    FileBytes file;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // Asked before opening, since opening a device may already do something
    // (a tape rewinds, a serial line is raised).
    if (stat(name.constData(), &info) != 0) {
        file.status = failedLookup(errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.status = FileBytes::NotRegular;
        return file;
    }
    // The path may have been replaced since: without O_NONBLOCK, a FIFO
    // there would keep the open waiting for a writer. What was opened is
    // what counts.
    const Descriptor source(open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (source.fd < 0) {
        file.status = failedLookup(errno);
        return file;
    }
    if (fstat(source.fd, &info) != 0)
        return file;
    if (!S_ISREG(info.st_mode)) {
        file.status = FileBytes::NotRegular;
        return file;
    }
    if (info.st_size > MaxFileBytes)
        return file;
    QByteArray bytes;
    if (!readWhole(source.fd, info.st_size, bytes))
        return file;
    file.bytes = bytes;
    file.status = FileBytes::Read;
    return file;
}

#endif

} // namespace

FileBytes FileBytes::read(const QString &path)
{
    // A file larger than the memory left is as unreadable as a damaged one.
    try {
        return readFile(path);
    } catch (const std::bad_alloc &) {
        return FileBytes();
    }
}
