/*
 * Converts between QImage and the interleaved byte buffers the carver works on. An image first
 * goes through carvableImage(), or eightBitCarvableImage() for a preview, and packImage() then
 * copies it out; carverChannels() and carverDepth() derive the buffer's layout from the image's
 * format alone, so both sides agree on it. Mark layers travel as single bytes, either as separate
 * biases or paired by packMarks(). After the carving, unpackImage() and the unpack functions for
 * the layers scan the carver pixel by pixel into new images. Shortage of memory shows as a null
 * buffer or image.
 */
#include "carverbuffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstring>

CarverBuffer allocateCarverBuffer(qsizetype bytes)
{
    // g_try_malloc returns null on failure where g_malloc would abort the program. It also returns
    // null for 0 bytes, so packing a null image gives a null buffer.
    return CarverBuffer(static_cast<guchar *>(g_try_malloc(size_t(bytes))));
}

void returnFreedCarverMemory()
{
    // Only glibc keeps freed memory from the system this way, and has the call.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// An indexed image whose index is its grey level carves as one channel
// without losing a colour; any other table needs the four-channel path.
static bool isGreyRamp(const QVector<QRgb> &table)
{
    // An empty table passes, as the loop never runs. A black and white table fails at index 1,
    // where white is not qRgb(1, 1, 1). qRgb is opaque, so a ramp with transparent entries fails
    // too and keeps its alpha by way of ARGB32.
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i) != qRgb(i, i, i))
            return false;
    }
    return true;
}

// The formats the carver takes at 16 bits a channel as they are: their
// channels lie in memory in the carver's order, as native 16-bit values.
static bool isSixteenBit(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        return true;
    default:
        return false;
    }
}

// A colour image of more than 8 bits a channel in another layout (30-bit).
static bool isDeeperThanEightBits(QImage::Format format)
{
    const QPixelFormat pixels = QImage::toPixelFormat(format);
    const bool colour = pixels.colorModel() == QPixelFormat::RGB
                        || pixels.colorModel() == QPixelFormat::BGR;
    // RGB30 has 10 bits of red and counts as deeper; RGB16 has 5 and does not.
    return colour && pixels.redSize() > 8;
}

QImage carvableImage(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    case QImage::Format_Indexed8:
        if (isGreyRamp(image.colorTable()))
            return image;
        break;
    default:
        if (isSixteenBit(image.format()))
            return image;
        break;
    }
    const bool alpha = image.hasAlphaChannel();
    // Reached only by formats the carver cannot take directly. Going to 8 bits here would merge
    // neighbouring levels of a 30-bit image, so it is widened to 16 bits a channel instead.
    if (isDeeperThanEightBits(image.format()))
        return image.convertToFormat(alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    return image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage eightBitCarvableImage(const QImage &image)
{
    // After this call only the four 16-bit formats can still be too deep. Each maps to the 8-bit
    // format with the same alpha handling, so premultiplied pixels stay premultiplied.
    const QImage carvable = carvableImage(image);
    switch (carvable.format()) {
    case QImage::Format_Grayscale16:
        return carvable.convertToFormat(QImage::Format_Grayscale8);
    case QImage::Format_RGBX64:
        return carvable.convertToFormat(QImage::Format_RGB32);
    case QImage::Format_RGBA64:
        return carvable.convertToFormat(QImage::Format_ARGB32);
    case QImage::Format_RGBA64_Premultiplied:
        return carvable.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    default:
        return carvable;
    }
}

int carverChannels(const QImage &carvable)
{
    // Depth 8 covers Grayscale8 and Indexed8; Grayscale16 needs its own test because its depth is
    // 16. The answer holds only for formats carvableImage() returns.
    return carvable.depth() == 8 || carvable.format() == QImage::Format_Grayscale16 ? 1 : 4;
}

LqrColDepth carverDepth(const QImage &carvable)
{
    return isSixteenBit(carvable.format()) ? LQR_COLDEPTH_16I : LQR_COLDEPTH_8I;
}

CarverBuffer packImage(const QImage &carvable)
{
    const int width = carvable.width();
    const int height = carvable.height();
    const int channels = carverChannels(carvable);
    const bool sixteenBit = carverDepth(carvable) == LQR_COLDEPTH_16I;
    // The buffer has no padding between rows: 100 pixels of RGBA64 take 4 * 2 * 100 = 800 bytes.
    const qsizetype lineBytes = qsizetype(channels) * (sixteenBit ? 2 : 1) * width;
    CarverBuffer buffer = allocateCarverBuffer(lineBytes * height);
    if (!buffer)
        return buffer;

    guchar *out = buffer.get();
    for (int y = 0; y < height; ++y) {
        // Grey levels and 16-bit channels are already in the carver's order.
        if (channels == 1 || sixteenBit) {
            // Copied row by row because QImage pads its scan lines to 4 bytes: a Grayscale8 row of
            // 5 pixels occupies 8 bytes, of which 5 are copied.
            std::memcpy(out, carvable.constScanLine(y), size_t(lineBytes));
            out += lineBytes;
            continue;
        }
        // QRgb is a native 32-bit value whose bytes in memory depend on the machine, so the
        // channels are taken out by value rather than copied.
        const auto *line = reinterpret_cast<const QRgb *>(carvable.constScanLine(y));
        for (int x = 0; x < width; ++x, out += 4) {
            const QRgb pixel = line[x];
            out[0] = guchar(qRed(pixel));
            out[1] = guchar(qGreen(pixel));
            out[2] = guchar(qBlue(pixel));
            out[3] = guchar(qAlpha(pixel));
        }
    }
    return buffer;
}

// Where each layer keeps the component its marks set to 255.
constexpr int importantShift = 8;
// The important colour 0xFF00FF00 shifted right by 8 ends in the byte 0xFF, as does the
// unimportant colour 0xFFFF0000 shifted by 16. An unmarked pixel, 0, gives 0 in either case.
constexpr int unimportantShift = 16;

// One 8-bit component of every pixel of an ARGB32 layer, the one at shift,
// into every stride-th byte of out.
static void packComponent(const QImage &layer, int shift, guchar *out, int stride = 1)
{
    const int width = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        // out runs on from row to row, so the caller's buffer must hold stride bytes for each
        // pixel of the layer.
        for (int x = 0; x < width; ++x, out += stride)
            *out = guchar(line[x] >> shift);
    }
}

void packImportantBias(const QImage &importantLayer, guchar *bias)
{
    packComponent(importantLayer, importantShift, bias);
}

void packUnimportantBias(const QImage &unimportantLayer, guchar *bias)
{
    packComponent(unimportantLayer, unimportantShift, bias);
}

CarverBuffer packMarks(const QImage &importantLayer, const QImage &unimportantLayer)
{
    CarverBuffer buffer =
        allocateCarverBuffer(2 * qsizetype(importantLayer.width()) * importantLayer.height());
    if (buffer) {
        // The important bytes fill offsets 0, 2, 4 and so on, the unimportant ones 1, 3, 5. The
        // buffer is sized from the important layer, so both layers must have the same size.
        packComponent(importantLayer, importantShift, buffer.get(), 2);
        packComponent(unimportantLayer, unimportantShift, buffer.get() + 1, 2);
    }
    return buffer;
}

static QImage unpackLayer(LqrCarver *marks, int channel, int shift)
{
    QImage layer(lqr_carver_get_width(marks), lqr_carver_get_height(marks),
                 QImage::Format_ARGB32);
    if (layer.isNull())
        return layer;
    // A new QImage has uninitialised pixels, and the scan below writes only the marked ones.
    layer.fill(0);
    // Rebuilds the layer's colour from its shift: 8 gives 0xFF00FF00, 16 gives 0xFFFF0000.
    const QRgb mark = 0xFF000000u | (0xFFu << shift);
    uchar *bits = layer.bits();
    const qsizetype bytesPerLine = layer.bytesPerLine();
    // The carver remembers its scan position, so the scan has to be put back to the first pixel.
    lqr_carver_scan_reset(marks);
    gint x;
    gint y;
    guchar *pixel;
    while (lqr_carver_scan(marks, &x, &y, &pixel)) {
        if (pixel[channel] >= 128)
            reinterpret_cast<QRgb *>(bits + y * bytesPerLine)[x] = mark;
    }
    return layer;
}

QImage unpackImportantLayer(LqrCarver *marks)
{
    return unpackLayer(marks, 0, importantShift);
}

QImage unpackUnimportantLayer(LqrCarver *marks)
{
    return unpackLayer(marks, 1, unimportantShift);
}

static QVector<QRgb> greyRamp()
{
    QVector<QRgb> ramp(256);
    for (int i = 0; i < 256; ++i)
        ramp[i] = qRgb(i, i, i);
    return ramp;
}

QImage unpackImage(LqrCarver *carver, QImage::Format format)
{
    const int width = lqr_carver_get_width(carver);
    const int height = lqr_carver_get_height(carver);
    QImage result(width, height, format);
    if (result.isNull())
        return result;
    lqr_carver_scan_reset(carver);
    if (format == QImage::Format_Indexed8)
        result.setColorTable(greyRamp());

    // Grey levels go into the scan lines as bytes: setPixel would read them
    // as RGB values on a Grayscale8 image.
    uchar *bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    gint x;
    gint y;
    guchar *pixel;
    // The image's own format picks the branch, so it must match the channels and depth the carver
    // was made with; otherwise the reads below would take the wrong number of bytes for a pixel.
    if (result.depth() == 8) {
        while (lqr_carver_scan(carver, &x, &y, &pixel))
            bits[y * bytesPerLine + x] = pixel[0];
    } else if (carverDepth(result) == LQR_COLDEPTH_16I) {
        // 2 bytes for Grayscale16 and 8 for the four-channel formats. The values are native 16-bit
        // ones on both sides, so they are copied unchanged.
        const int pixelBytes = result.depth() / 8;
        void *channels;
        while (lqr_carver_scan_ext(carver, &x, &y, &channels))
            std::memcpy(bits + y * bytesPerLine + x * pixelBytes, channels, size_t(pixelBytes));
    } else {
        while (lqr_carver_scan(carver, &x, &y, &pixel)) {
            reinterpret_cast<QRgb *>(bits + y * bytesPerLine)[x] =
                qRgba(pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    }
    return result;
}
