#include "writefailure.h"

#include <QFileDevice>

#include <cerrno>

namespace {

// The system errors that have words of our own.
constexpr int namedErrors[] = {ENOSPC, EACCES, EPERM, ENOENT, EROFS};

} // namespace

QString WriteFailure::of(const QFileDevice &file)
{
    // Qt keeps no error number: it words a failure of the file system as
    // qt_error_string does, which tells the error again.
    const QString said = file.errorString();
    for (const int code : namedErrors) {
        if (said == qt_error_string(code))
            return ofError(code);
    }
    return said;
}

QString WriteFailure::ofError(int code)
{
    switch (code) {
    case ENOSPC:
        return tr("The disk is full.");
    case EACCES:
    case EPERM:
        return tr("Permission denied.");
    // The name itself is about to be made: what is missing is a folder.
    case ENOENT:
        return tr("The folder does not exist.");
    case EROFS:
        return tr("The file system is read-only.");
    default:
        return qt_error_string(code);
    }
}
