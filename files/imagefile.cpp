#include "imagefile.h"

#include "decodingwatch.h"
#include "transparency.h"
#include "wholefile.h"
#include "writefailure.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>

namespace {

bool tooLarge(const QSize &size)
{
    return qint64(size.width()) * size.height() > MaxImagePixels;
}

ImageFileStatus unreadStatus(FileBytes::Status read)
{
    switch (read) {
    case FileBytes::Missing:
        return ImageFileStatus::Missing;
    case FileBytes::NotRegular:
        return ImageFileStatus::NotRegular;
    default:
        return ImageFileStatus::Unreadable;
    }
}

// A reader of exactly this format, which decodes nothing else.
void pinReader(QImageReader &reader, QBuffer &buffer, const QByteArray &format)
{
    buffer.seek(0);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    // A new device drops the handler the last format had made.
    reader.setDevice(&buffer);
}

// The reader for the bytes, as a reader of the file's path would choose
// it: the suffix's format if its reader takes the content (a PNG named .jpg
// is no JPEG), otherwise a format of the content's type. Empty when neither
// takes it; Qt's own detection may still know the content.
QByteArray readerFormat(QImageReader &reader, QBuffer &buffer, const QString &name)
{
    QList<QByteArray> formats{QFileInfo(name).suffix().toLower().toLatin1()};
    const QString type = QMimeDatabase().mimeTypeForData(buffer.data()).name();
    formats += QImageReader::imageFormatsForMimeType(type.toLatin1());
    for (const QByteArray &format : qAsConst(formats)) {
        if (format.isEmpty())
            continue;
        pinReader(reader, buffer, format);
        if (reader.canRead())
            return format;
    }
    pinReader(reader, buffer, QByteArray());
    return QByteArray();
}

} // namespace

DecodedImage decodeImageFile(const FileBytes &file, const QString &name)
{
    DecodedImage decoded;
    if (file.status != FileBytes::Read) {
        decoded.status = unreadStatus(file.status);
        return decoded;
    }
    // Nothing of a picture is left in an empty file.
    if (file.bytes.isEmpty()) {
        decoded.status = ImageFileStatus::Damaged;
        return decoded;
    }
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    const DecodingWatch watch;
    decoded.format = readerFormat(reader, buffer, name);
    if (!reader.canRead()) {
        decoded.status = ImageFileStatus::Unsupported;
        return decoded;
    }
    // The orientation is applied once, by readUprightImage; some readers
    // (TIFF) would otherwise turn the pixels themselves.
    reader.setAutoTransform(false);
    // Readers that cannot tell the size before decoding are checked after.
    if (tooLarge(reader.size())) {
        decoded.status = ImageFileStatus::TooLarge;
        return decoded;
    }
    const QImage image = reader.read();
    if (image.isNull() || watch.truncated())
        decoded.status = ImageFileStatus::Damaged;
    else if (tooLarge(image.size()))
        decoded.status = ImageFileStatus::TooLarge;
    else {
        decoded.status = ImageFileStatus::Read;
        decoded.image = image;
    }
    return decoded;
}

QImage readImageFile(const QString &path, ImageFileStatus *status)
{
    const DecodedImage decoded = decodeImageFile(FileBytes::read(path), path);
    if (status)
        *status = decoded.status;
    return decoded.image;
}

QByteArray formatOfSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

bool encodeImage(const QImage &image, const QByteArray &format, int quality,
                 QByteArray &encoded, QString &reason)
{
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format.isEmpty() || !writer.canWrite()) {
        reason = WriteFailure::unknownType();
        return false;
    }
    writer.setQuality(quality);
    if (!writer.write(writablePixels(image, format))) {
        reason = WriteFailure::notEncoded();
        return false;
    }
    return true;
}

bool writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                    int quality, QString &reason)
{
    QByteArray encoded;
    return encodeImage(image, format, quality, encoded, reason)
           && writeWholeFile(path, encoded, reason);
}
