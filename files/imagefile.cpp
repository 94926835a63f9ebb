#include "imagefile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

bool tooLarge(const QSize &size)
{
    return qint64(size.width()) * size.height() > MaxImagePixels;
}

} // namespace

QImage readImageFile(const QString &path)
{
    QImageReader reader(path);
    // The orientation is applied once, by the metadata capture; some
    // readers (TIFF) would otherwise turn the pixels themselves.
    reader.setAutoTransform(false);
    // Readers that cannot tell the size before decoding are checked after.
    if (tooLarge(reader.size()))
        return QImage();
    const QImage image = reader.read();
    if (tooLarge(image.size()))
        return QImage();
    return image;
}

bool writeImageFile(const QImage &image, const QString &path, int quality)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty())
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
