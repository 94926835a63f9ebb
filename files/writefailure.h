#ifndef WRITEFAILURE_H
#define WRITEFAILURE_H

#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Why a file could not be written, in the words shown below "Cannot write
// file %1.". The failures a user can mend (a full disk, a missing folder, a
// read-only disk, a permission) are said in the program's own, translated
// words; any other error of the file system in its own.
class WriteFailure
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailure)

public:
    // The reason of the last failure of file.
    static QString of(const QFileDevice &file);
    // The reason of a failed system call, from its errno.
    static QString ofError(int code);

    static QString unknownType() { return tr("This file type cannot be written."); }
    static QString notEncoded() { return tr("The picture could not be encoded."); }
    static QString metadataRefused() { return tr("The metadata could not be written."); }
};

#endif
