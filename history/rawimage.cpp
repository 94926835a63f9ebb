/*
 * Writes images to a device as raw bytes and builds them again, and uses both directions as
 * callbacks for history files. Nothing marks where a field begins, so the reader must take the
 * fields in exactly the order and width the writer gives them; a change to one side needs the same
 * change on the other. Mask pieces take another way: they are stored as PNG and copied back row by
 * row.
 */
#include "rawimage.h"

#include <QColorSpace>
#include <QImage>
#include <QIODevice>
#include <QRect>
#include <QSize>

#include <cstring>
#include <limits>

namespace {

// A palette image never has more entries than an 8-bit index can address.
const qint32 MaxColorCount = 256;

bool writeInt(QIODevice *device, qint32 value)
{
    // A short write counts as a failure here; the rest of the number is not tried again.
    return device->write(reinterpret_cast<const char *>(&value), sizeof value) == sizeof value;
}

bool readInt(QIODevice *device, qint32 *value)
{
    return device->read(reinterpret_cast<char *>(value), sizeof *value) == sizeof *value;
}

// A device may move fewer bytes than asked at a time: transfer moves the
// rest until all are through or it moves nothing.
template <typename Bytes, typename Transfer>
bool transferAll(Bytes *data, qint64 size, Transfer transfer)
{
    // A size of 0 succeeds without calling transfer, which is how an empty profile or colour table
    // gets through.
    while (size > 0) {
        const qint64 moved = transfer(data, size);
        // Zero has to end the loop as well as -1: a device at its end would otherwise be asked for
        // ever.
        if (moved <= 0)
            return false;
        data += moved;
        size -= moved;
    }
    return true;
}

bool writeAll(QIODevice *device, const char *data, qint64 size)
{
    return transferAll(data, size, [device](const char *bytes, qint64 count) {
        return device->write(bytes, count);
    });
}

bool readAll(QIODevice *device, char *data, qint64 size)
{
    return transferAll(data, size, [device](char *bytes, qint64 count) {
        return device->read(bytes, count);
    });
}

// The bytes QImage will allocate per scan line, or 0 for a format it does not know.
qint64 scanLineBytes(qint32 width, qint32 format)
{
    // The range is checked before the cast, so that toPixelFormat is asked only about formats of
    // the enum.
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return 0;
    const qint64 depth = QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
    // Rounds the bits up to whole 32-bit words, then counts four bytes a word: 10 pixels of 24
    // bits are 240 bits, (240 + 31) / 32 gives 8 words, so 32 bytes. The 64-bit product keeps a
    // huge width from overflowing.
    return (qint64(width) * depth + 31) / 32 * 4;
}

// Refuses sizes a forged or damaged file could carry before anything is allocated.
bool plausible(QIODevice *device, qint32 width, qint32 height, qint32 format)
{
    if (width <= 0 || height <= 0)
        return false;
    const qint64 lineBytes = scanLineBytes(width, format);
    // Dividing the limit by height, which is positive here, shows whether the product below would
    // overflow without computing it.
    if (lineBytes <= 0 || lineBytes > std::numeric_limits<qint64>::max() / height)
        return false;
    // A sequential device cannot tell how much is left, so there a short image is noticed only
    // while reading. The test counts the scan lines alone, not the profile and table after them.
    return device->isSequential() || lineBytes * height <= device->size() - device->pos();
}

bool readColorTable(QIODevice *device, QImage *image)
{
    qint32 count;
    // The count is checked before it sizes the table, so at most 256 entries of 4 bytes are read.
    if (!readInt(device, &count) || count < 0 || count > MaxColorCount)
        return false;
    QVector<QRgb> table(count);
    if (!readAll(device, reinterpret_cast<char *>(table.data()), qint64(count) * sizeof(QRgb)))
        return false;
    if (count > 0) {
        image->setColorTable(table);
    } else if (image->format() == QImage::Format_Indexed8) {
        // Without a table the indices can only be shown as grey levels.
        for (int i = 0; i < MaxColorCount; ++i)
            table.append(qRgb(i, i, i));
        image->setColorTable(table);
    }
    return true;
}

} // namespace

bool writeRawImage(const QImage &image, QIODevice *device)
{
    if (image.isNull())
        return false;
    if (!writeInt(device, image.width()) || !writeInt(device, image.height())
            || !writeInt(device, image.format()))
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const char *line = reinterpret_cast<const char *>(image.constScanLine(y));
        // The line goes out with its padding, so the reader needs an image with the same line
        // length.
        if (!writeAll(device, line, image.bytesPerLine()))
            return false;
    }
    // A photograph's colours mean something only with its profile.
    const QByteArray profile = image.colorSpace().iccProfile();
    // An image without a colour space gives an empty profile: a size of 0 is written and no bytes
    // follow.
    if (!writeInt(device, profile.size()) || !writeAll(device, profile.constData(), profile.size()))
        return false;
    const QVector<QRgb> table = image.colorTable();
    // A larger table is refused now, since readColorTable would refuse it later.
    if (table.size() > MaxColorCount || !writeInt(device, table.size()))
        return false;
    return writeAll(device, reinterpret_cast<const char *>(table.constData()),
                    qint64(table.size()) * sizeof(QRgb));
}

QImage *readRawImage(QIODevice *device, const QSize &expected)
{
    qint32 width, height, format;
    if (!readInt(device, &width) || !readInt(device, &height) || !readInt(device, &format))
        return nullptr;
    // The default QSize is not valid, so a caller that names no size gets an image of any
    // plausible one.
    if (expected.isValid() && QSize(width, height) != expected)
        return nullptr;
    if (!plausible(device, width, height, format))
        return nullptr;

    std::unique_ptr<QImage> image(new QImage(width, height, QImage::Format(format)));
    // The image is null when its memory could not be had. The line length must match because
    // plausible measured the device by it.
    if (image->isNull() || image->bytesPerLine() != scanLineBytes(width, format))
        return nullptr;
    for (int y = 0; y < height; ++y) {
        if (!readAll(device, reinterpret_cast<char *>(image->scanLine(y)), image->bytesPerLine()))
            return nullptr;
    }
    qint32 profileSize;
    // The size is held against what is left on the device before it is used for an allocation.
    if (!readInt(device, &profileSize) || profileSize < 0
            || (!device->isSequential() && profileSize > device->size() - device->pos()))
        return nullptr;
    QByteArray profile(profileSize, Qt::Uninitialized);
    if (!readAll(device, profile.data(), profileSize))
        return nullptr;
    if (profileSize > 0)
        image->setColorSpace(QColorSpace::fromIccProfile(profile));
    if (!readColorTable(device, image.get()))
        return nullptr;
    // Until here each early return frees the image; now it belongs to the caller.
    return image.release();
}

std::unique_ptr<HistoryFile> saveRawImage(const QImage &image)
{
    return std::make_unique<HistoryFile>([&image](QIODevice *file) { return writeRawImage(image, file); },
                                         HistoryFile::Image);
}

QImage *loadRawImage(const HistoryFile &file)
{
    QImage *image = nullptr;
    // The result of read is not needed: image stays null unless the callback ran and decoded one.
    file.read([&image](QIODevice *device) {
        image = readRawImage(device);
        return image != nullptr;
    });
    return image;
}

std::unique_ptr<HistoryFile> savePngPiece(const QImage &layer, const QRect &rect)
{
    return std::make_unique<HistoryFile>([&](QIODevice *file) { return layer.copy(rect).save(file, "PNG"); },
                                         HistoryFile::Marks);
}

bool restorePngPiece(const HistoryFile &file, QImage *layer, const QPoint &topLeft)
{
    QImage piece;
    if (!file.read([&piece](QIODevice *device) { return piece.load(device, "PNG"); }))
        return false;
    // The rows are copied as bytes below, so both images must have the same pixel layout.
    piece = piece.convertToFormat(layer->format());

    // Clips the piece to the layer. A 10 by 4 piece at (-2, 3) on a 100 by 100 layer leaves
    // columns 0 to 7 and rows 3 to 6, and each source row starts 2 pixels in. Without any overlap
    // the rectangle is empty and the loop does not run.
    const QRect target = QRect(topLeft, piece.size()) & layer->rect();
    const int bytes = target.width() * layer->depth() / 8;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const uchar *source = piece.constScanLine(y - topLeft.y())
                + (target.left() - topLeft.x()) * layer->depth() / 8;
        std::memcpy(layer->scanLine(y) + target.left() * layer->depth() / 8, source, bytes);
    }
    return true;
}
