#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include "filebytes.h"

#include <QImage>
#include <QString>

#include <functional>

// Images larger than this many pixels are refused before they are decoded:
// a header can claim any size, and the decoder would try to allocate it.
// 256 megapixels (1 GiB at four bytes a pixel) is well above any camera.
constexpr qint64 MaxImagePixels = 256LL * 1024 * 1024;

// Decodes the bytes of an image file in its stored orientation, choosing
// the format from the suffix of its name and from its content as a reader
// of the file's path would. Returns a null image when the bytes cannot be
// decoded or the image is larger than MaxImagePixels.
QImage decodeImageFile(const QByteArray &bytes, const QString &name);

// The image file at path read (FileBytes) and decoded. Null when either
// fails; read, when given, is set to how the bytes were read (Read for a
// file that could not be decoded).
QImage readImageFile(const QString &path, FileBytes::Status *read = nullptr);

// Writes image to path in the format named by the path's suffix. The pixels
// go to a temporary file beside the target, which replaces the target only
// when everything was written, so a failed write never destroys an old file.
// keep, when given, is asked at that moment: false abandons the write (an
// interrupted batch) and leaves the target as it was.
bool writeImageFile(const QImage &image, const QString &path, int quality,
                    const std::function<bool()> &keep = {});
// The same in the given format, whatever the suffix.
bool writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                    int quality, const std::function<bool()> &keep = {});

#endif
