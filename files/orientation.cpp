#include "orientation.h"

#include "imagefile.h"
#include "metadata.h"

#include <QColorSpace>
#include <QImageReader>
#include <QTransform>

namespace {

// A quarter turn, clockwise for 90 degrees. Turning drops the colour space,
// on which the photograph's colours depend.
QImage turned(const QImage &image, int degrees)
{
    QImage result = image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    result.setColorSpace(image.colorSpace());
    return result;
}

// True for the readers (QImageReader's format names) that give the pixels
// as stored, for the EXIF orientation to turn.
bool turnedByExif(const QByteArray &format)
{
    for (const char *type : {"image/jpeg", "image/tiff", "image/webp", "image/png"}) {
        if (QImageReader::imageFormatsForMimeType(type).contains(format))
            return true;
    }
    return false;
}

} // namespace

QImage uprightImage(const QImage &stored, long orientation)
{
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    // 5 to 8 lie on their side; 5 and 7 are mirrored besides.
    case 5:
        return turned(stored, 90).mirrored(true, false);
    case 6:
        return turned(stored, 90);
    case 7:
        return turned(stored, 270).mirrored(true, false);
    case 8:
        return turned(stored, 270);
    default:
        return stored;
    }
}

QImage readUprightImage(const QString &path, PictureMetadata &metadata, ImageFileStatus *status)
{
    // Pixels and metadata come from the same bytes: the path is opened once.
    const FileBytes file = FileBytes::read(path);
    const DecodedImage decoded = decodeImageFile(file, path);
    if (status)
        *status = decoded.status;
    if (decoded.image.isNull())
        return QImage();
    Exiv2::ExifData exif;
    const long orientation = readExif(file.bytes, exif) ? takeOrientation(exif) : 1;
    PictureMetadata::read(file.bytes, metadata);
    return turnedByExif(decoded.format) ? uprightImage(decoded.image, orientation) : decoded.image;
}

