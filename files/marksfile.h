#ifndef MARKSFILE_H
#define MARKSFILE_H

#include "marklayers.h"

#include <QString>

// Marks files keep the marks of a picture: a PNG of the picture's size,
// important marks (0, 255, 0), unimportant ones (255, 0, 0), everything else
// fully transparent. Any other picture of that size is read as loosely as a
// painted mask deserves (marksFromPicture).

// NotRegular: a FIFO, a socket, a device or a folder, refused unread (FileBytes).
enum class MarksFileStatus { Read, Unreadable, NotRegular, WrongSize };

// Where the marks of the picture at imagePath are kept by default: beside
// it, "photo.jpg" giving "photo-marks.png".
QString marksFileName(const QString &imagePath);

// Writes the marks as a PNG, whatever the suffix of path, as one whole file
// (writeWholeFile). False, with the reason where there is one, when it failed.
bool writeMarksFile(const QString &path, const MarkLayers &marks, QString &reason);

// Reads the marks file at path for a picture of the given size. marks is
// set only when the status is Read.
MarksFileStatus readMarksFile(const QString &path, const QSize &size, MarkLayers &marks);

// Reads a grey mask for a picture of the given size into a layer: colour
// where the mask is lighter than mid-grey (transparent counts as black),
// 0 elsewhere. layer is set only when the status is Read.
MarksFileStatus readGreyMask(const QString &path, const QSize &size, QRgb colour, QImage &layer);

// The picture a marks file holds, and the marks read back from any picture.
QImage marksPicture(const MarkLayers &marks);
MarkLayers marksFromPicture(const QImage &picture);

#endif
