#ifndef FILEMESSAGES_H
#define FILEMESSAGES_H

#include "imagefile.h"

#include <QCoreApplication>

// Why a file could not be used, in the words the application shows and the
// command-line resizer prints. The two texts the window has always shown
// are translated in its context; the others in this one's.
namespace FileMessages {
constexpr const char *cannotRead = QT_TRANSLATE_NOOP("MainWindow", "Cannot read file %1.");
constexpr const char *cannotWrite = QT_TRANSLATE_NOOP("MainWindow", "Cannot write file %1.");

inline QString marksDoNotFit(const QString &path)
{
    return QCoreApplication::translate("FileMessages", "The marks in %1 do not fit this image.")
        .arg(path);
}

inline QString cannotResize()
{
    return QCoreApplication::translate("FileMessages", "Cannot resize the image.");
}

inline QString notRegular()
{
    //: The reason a FIFO, a socket, a device or a folder is not read.
    return QCoreApplication::translate("FileMessages", "Not a regular file.");
}

// Why a picture file could not be read; empty where there is none to tell.
inline QString readFailure(ImageFileStatus status)
{
    switch (status) {
    case ImageFileStatus::NotRegular:
        return notRegular();
    case ImageFileStatus::Unsupported:
        //: The reason a file no image reader knows is not read.
        return QCoreApplication::translate("FileMessages", "This kind of file is not supported.");
    case ImageFileStatus::Damaged:
        //: The reason a picture that cannot be decoded whole is not read.
        return QCoreApplication::translate("FileMessages", "The file is damaged or incomplete.");
    default:
        return QString();
    }
}

// "Cannot read file %1." for path and, after separator, the reason where
// there is one to tell.
inline QString cannotReadFile(const QString &path, ImageFileStatus status, const QString &separator)
{
    QString text = QCoreApplication::translate("MainWindow", cannotRead).arg(path);
    const QString reason = readFailure(status);
    if (!reason.isEmpty())
        text += separator + reason;
    return text;
}
} // namespace FileMessages

#endif
