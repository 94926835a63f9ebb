#ifndef FILEMESSAGES_H
#define FILEMESSAGES_H

#include "filebytes.h"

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

// "Cannot read file %1." for path and, after separator, the reason where
// there is one to tell.
inline QString cannotReadFile(const QString &path, FileBytes::Status read, const QString &separator)
{
    QString text = QCoreApplication::translate("MainWindow", cannotRead).arg(path);
    if (read == FileBytes::NotRegular)
        text += separator + QCoreApplication::translate("MainWindow", notRegular);
    return text;
}
} // namespace FileMessages

#endif
