#ifndef RAWIMAGE_H
#define RAWIMAGE_H

#include "historyfile.h"

#include <QSize>

#include <memory>

class QImage;
class QIODevice;
class QPoint;
class QRect;

// The undo history keeps whole images in a raw form: width, height and
// QImage::Format as 32-bit integers in the machine's byte order, the scan
// lines as the image holds them, the size and bytes of the colour space's
// ICC profile, then the number of colour-table entries and the entries.
// Written and read by the same process only.
bool writeRawImage(const QImage &image, QIODevice *device);
// Returns a new image, or null when the data is short, unreadable or
// describes an image that cannot be right. Given an expected size, an image
// of any other size is refused before its pixels are allocated.
QImage *readRawImage(QIODevice *device, const QSize &expected = QSize());

// Writes image into a new history file. The file is returned even when it
// could be kept nowhere (HistoryFile::isKept); loading it then fails.
std::unique_ptr<HistoryFile> saveRawImage(const QImage &image);
// Reads an image saved by saveRawImage; null when the file cannot be read.
QImage *loadRawImage(const HistoryFile &file);

// Saves the part of a mask layer inside rect as PNG into a new history file.
// Marks the disk refuses are kept in memory. The file is returned in any
// case, so that the caller knows there were pixels to keep.
std::unique_ptr<HistoryFile> savePngPiece(const QImage &layer, const QRect &rect);
// Copies a piece saved by savePngPiece back into the layer with its top-left
// corner at topLeft. Returns false when the piece cannot be read; the layer
// is then left as it is.
bool restorePngPiece(const HistoryFile &file, QImage *layer, const QPoint &topLeft);

#endif
