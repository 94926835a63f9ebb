#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include "imagelimits.h"

#include <QImage>
#include <QString>

#include <functional>

// Decodes the image file at path in its stored orientation. Returns a null
// image when the file cannot be decoded or is larger than MaxImagePixels.
QImage readImageFile(const QString &path);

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
