#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include <QImage>
#include <QString>

// Images larger than this many pixels are refused before they are decoded:
// a header can claim any size, and the decoder would try to allocate it.
// 256 megapixels (1 GiB at four bytes a pixel) is well above any camera.
constexpr qint64 MaxImagePixels = 256LL * 1024 * 1024;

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
