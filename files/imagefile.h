#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include "filebytes.h"
#include "imagelimits.h"

#include <QImage>
#include <QString>

// How reading a picture file ended: Read, or why it gave no picture. The
// first ones say how its bytes were read (FileBytes::Status), the last ones
// why bytes that were read could not be decoded.
enum class ImageFileStatus {
    Read,
    Missing,
    NotRegular,
    Unreadable,
    // No reader knows the content.
    Unsupported,
    // A reader knows the content but could not decode all of it.
    Damaged,
    // More than MaxImagePixels.
    TooLarge,
};

struct DecodedImage
{
    // Null unless the status is Read.
    QImage image;
    ImageFileStatus status = ImageFileStatus::Unsupported;
    // The reader that decoded it, as QImageReader names formats ("jpg",
    // "heic", "dng"); empty when only Qt's own detection found one.
    QByteArray format;
};

// Decodes a file read with FileBytes as its reader gives it, choosing the
// reader from the suffix of its name and, when that reader does not take
// the content, from the content. The libraries' own messages are kept from
// the terminal (DecodingWatch). A file that was not read gives the status
// of its reading.
DecodedImage decodeImageFile(const FileBytes &file, const QString &name);

// The image file at path read and decoded. Null when either fails; status,
// when given, says how it went.
QImage readImageFile(const QString &path, ImageFileStatus *status = nullptr);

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
