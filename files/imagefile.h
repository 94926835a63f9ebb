#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include "imagelimits.h"

#include <QImage>
#include <QString>

// Decodes the image file at path in its stored orientation. Returns a null
// image when the file cannot be decoded or is larger than MaxImagePixels.
QImage readImageFile(const QString &path);

// The format a file's suffix names, as the image writers know it ("jpg").
QByteArray formatOfSuffix(const QString &path);

// Encodes image in the given format into encoded; quality as QImageWriter
// takes it. False, with the reason, for a format without a writer or pixels
// its writer refused.
bool encodeImage(const QImage &image, const QByteArray &format, int quality,
                 QByteArray &encoded, QString &reason);

// Writes image to path in the given format, whatever the suffix, as one
// whole file (writeWholeFile): a failed write never destroys an old file.
// False, with the reason where there is one, when it failed.
bool writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                    int quality, QString &reason);

#endif
