// The raw image format of the undo history and the recovery folder: any
// bytes read back are refused or give an image that writes and reads back
// the same.

#include "fuzzsupport.h"

#include "rawimage.h"

#include <QBuffer>
#include <QImage>

#include <cstring>
#include <memory>

namespace {

QImage *readBytes(const QByteArray &bytes, const QSize &expected = QSize())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readRawImage(&buffer, expected);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const std::unique_ptr<QImage> image(readBytes(bytes));
    if (!image)
        return 0;
    // Given the size it has, the same bytes read alike; given another, not.
    const std::unique_ptr<QImage> expected(readBytes(bytes, image->size()));
    const std::unique_ptr<QImage> otherSize(readBytes(bytes, image->size() + QSize(1, 1)));
    if (!expected || otherSize)
        __builtin_trap();

    QBuffer written;
    written.open(QIODevice::WriteOnly);
    if (!writeRawImage(*image, &written))
        __builtin_trap();
    const std::unique_ptr<QImage> back(readBytes(written.data()));
    if (!back || back->size() != image->size() || back->format() != image->format()
        || back->colorTable() != image->colorTable())
        __builtin_trap();
    for (int y = 0; y < image->height(); ++y) {
        if (std::memcmp(back->constScanLine(y), image->constScanLine(y), size_t(image->bytesPerLine())) != 0)
            __builtin_trap();
    }
    return 0;
}
