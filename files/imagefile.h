#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include "filebytes.h"
#include "imagelimits.h"

#include <QImage>
#include <QString>

// Decodes the bytes of an image file in its stored orientation, choosing
// the format from the suffix of its name and from its content as a reader
// of the file's path would. Returns a null image when the bytes cannot be
// decoded or the image is larger than MaxImagePixels.
QImage decodeImageFile(const QByteArray &bytes, const QString &name);

// The image file at path read (FileBytes) and decoded. Null when either
// fails; read, when given, is set to how the bytes were read (Read for a
// file that could not be decoded).
QImage readImageFile(const QString &path, FileBytes::Status *read = nullptr);

// The format a file's suffix names, as the image writers know it ("jpg").
QByteArray formatOfSuffix(const QString &path);

// Encodes image in the given format into encoded; quality as QImageWriter
// takes it. A format without alpha gets a transparent picture laid over
// white (writablePixels). False, with the reason, for a format without a
// writer or pixels its writer refused.
bool encodeImage(const QImage &image, const QByteArray &format, int quality,
                 QByteArray &encoded, QString &reason);

// Writes image to path in the given format, whatever the suffix, as one
// whole file (writeWholeFile): a failed write never destroys an old file.
// False, with the reason where there is one, when it failed.
bool writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                    int quality, QString &reason);

#endif
