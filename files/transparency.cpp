/*
 * Decides whether saving in a given format would lose transparency and, if so, lays the picture
 * over white first. The format's name is tested before the pixels are scanned, and an image with
 * nothing to fill passes through unchanged.
 */
#include "transparency.h"

#include <QColorSpace>
#include <QPainter>

namespace {

// The formats Qt's writers write without alpha.
bool keepsNoAlpha(const QByteArray &format)
{
    static const QByteArrayList opaque = {"jpg", "jpeg", "bmp", "ppm", "pgm", "pbm", "wbmp",
                                          "xbm"};
    return opaque.contains(format.toLower());
}

// More than 8 bits a channel: laid over white at 16 bits.
bool isDeep(const QImage &image)
{
    const QPixelFormat pixels = image.pixelFormat();
    // A 16-bit grey image has no red channel, so its depth shows only in the brightness size.
    return pixels.redSize() > 8 || pixels.alphaSize() > 8 || pixels.brightnessSize() > 8;
}

template <typename Pixel, typename IsOpaque>
bool anyTransparent(const QImage &image, IsOpaque isOpaque)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const Pixel *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!isOpaque(line[x]))
                return true;
        }
    }
    return false;
}

// Black at alpha 128 comes out as a grey of about 127. Null when the new image cannot be
// allocated.
QImage overWhite(const QImage &image)
{
    QImage flat(image.size(), isDeep(image) ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    // Painting carries over neither colour space nor resolution; without the first the colours
    // would be read differently.
    flat.setColorSpace(image.colorSpace());
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    return flat;
}

} // namespace

bool hasTransparentPixels(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    // Premultiplying changes the colours but not the alpha, so both variants share a test.
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return anyTransparent<QRgb>(image, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        return anyTransparent<QRgba64>(image, [](QRgba64 pixel) { return pixel.isOpaque(); });
    // The conversion yields a format handled above, so the recursion goes one level deep.
    default:
        // Any other alpha (palettes, packed and byte-ordered formats) is read
        // in one of those.
        return hasTransparentPixels(image.convertToFormat(
            isDeep(image) ? QImage::Format_RGBA64 : QImage::Format_ARGB32));
    }
}

bool fillsTransparency(const QImage &image, const QByteArray &format)
{
    return keepsNoAlpha(format) && hasTransparentPixels(image);
}

QImage writablePixels(const QImage &image, const QByteArray &format)
{
    return fillsTransparency(image, format) ? overWhite(image) : image;
}
