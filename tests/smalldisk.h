#ifndef SMALLDISK_H
#define SMALLDISK_H

// A small file system of a test's own: a tmpfs of 2 MiB mounted on a
// temporary folder and unmounted again when the object goes, whatever the
// test did. Mounting needs root; a test skips when mounted() is false.

#include "filefixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk
{
public:
    SmallDisk()
    {
        if (geteuid() != 0) {
            failure = QStringLiteral("mounting a file system needs root");
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=2m") != 0)
            failure = QStringLiteral("cannot mount a tmpfs: %1").arg(strerror(errno));
    }
    ~SmallDisk()
    {
        // Lazily, should a test still hold a file open there.
        if (failure.isEmpty())
            ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return failure.isEmpty(); }
    // Why it is not, for QSKIP.
    QString whyNot() const { return failure; }
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }
    QStringList entries() const { return FileFixtures::entriesOf(path()); }

    // Fills the disk with the file "filler" until no more than room bytes
    // are free.
    bool fill(qint64 room)
    {
        const int fd = ::open(QFile::encodeName(filePath(fillerName)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray piece(64 * 1024, 'f');
        off_t size = 0;
        ssize_t written;
        while ((written = ::write(fd, piece.constData(), size_t(piece.size()))) > 0)
            size += written;
        const bool full = written < 0 && errno == ENOSPC;
        const bool trimmed = ::ftruncate(fd, qMax<off_t>(0, size - room)) == 0;
        ::close(fd);
        return full && trimmed;
    }
    // Read-only from now on, its files kept.
    bool makeReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, "size=2m")
               == 0;
    }

    static constexpr const char *fillerName = "filler";

private:
    QTemporaryDir folder;
    QString failure;
};

#endif
