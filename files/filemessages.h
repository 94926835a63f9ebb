#ifndef FILEMESSAGES_H
#define FILEMESSAGES_H

#include "imagefile.h"

#include <QCoreApplication>

// Why a file could not be used, in the words the application shows
// (translated in the window's context) and the command-line resizer prints.
namespace FileMessages {
constexpr const char *cannotRead = QT_TRANSLATE_NOOP("MainWindow", "Cannot read file %1.");
constexpr const char *cannotWrite = QT_TRANSLATE_NOOP("MainWindow", "Cannot write file %1.");
constexpr const char *marksDoNotFit = QT_TRANSLATE_NOOP("MainWindow", "The marks in %1 do not fit this image.");
constexpr const char *cannotResize = QT_TRANSLATE_NOOP("MainWindow", "Cannot resize the image.");
//: The reason a FIFO, a socket, a device or a folder is not read.
constexpr const char *notRegular = QT_TRANSLATE_NOOP("MainWindow", "Not a regular file.");
//: The reason a file no image reader knows is not read.
constexpr const char *unsupported = QT_TRANSLATE_NOOP("MainWindow", "This kind of file is not supported.");
//: The reason a picture that cannot be decoded whole is not read.
constexpr const char *damaged = QT_TRANSLATE_NOOP("MainWindow", "The file is damaged or incomplete.");

// Why a picture file could not be read, in the application's words; empty
// where there is none to tell.
inline QString readFailure(ImageFileStatus status)
{
    switch (status) {
    case ImageFileStatus::NotRegular:
        return QCoreApplication::translate("MainWindow", notRegular);
    case ImageFileStatus::Unsupported:
        return QCoreApplication::translate("MainWindow", unsupported);
    case ImageFileStatus::Damaged:
        return QCoreApplication::translate("MainWindow", damaged);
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
