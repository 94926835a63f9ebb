#ifndef FILEBYTES_H
#define FILEBYTES_H

#include <QByteArray>
#include <QString>

// A file the user names, read whole. Everything the program reads from such
// a path (pictures, marks files, masks) goes through read(), which opens the
// path once, without waiting, and reads nothing but a regular file: a FIFO
// would block the open or the read for as long as its writer likes, a
// device would never end, a socket cannot be read at all. The decoders then
// take what they need from the bytes, so nothing opens the path again.
struct FileBytes
{
    enum Status { Read, Missing, NotRegular, Unreadable };

    static FileBytes read(const QString &path);

    Status status = Unreadable;
    // The whole file when the status is Read.
    QByteArray bytes;
};

// The largest file read: what a QByteArray can hold, twice what the largest
// picture the program accepts needs uncompressed.
constexpr qint64 MaxFileBytes = 2047LL * 1024 * 1024;

#endif
