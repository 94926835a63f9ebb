#ifndef FILEMESSAGES_H
#define FILEMESSAGES_H

#include <QtGlobal>

// Why a file could not be used, in the words the application shows
// (translated in the window's context) and the command-line resizer prints.
namespace FileMessages {
constexpr const char *cannotRead = QT_TRANSLATE_NOOP("MainWindow", "Cannot read file %1.");
constexpr const char *cannotWrite = QT_TRANSLATE_NOOP("MainWindow", "Cannot write file %1.");
constexpr const char *marksDoNotFit = QT_TRANSLATE_NOOP("MainWindow", "The marks in %1 do not fit this image.");
constexpr const char *cannotResize = QT_TRANSLATE_NOOP("MainWindow", "Cannot resize the image.");
} // namespace FileMessages

#endif
