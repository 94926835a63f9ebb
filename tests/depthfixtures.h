#ifndef DEPTHFIXTURES_H
#define DEPTHFIXTURES_H

// What the tests of 16-bit and transparent pictures share: pictures whose
// levels no 8-bit picture holds, a picture with transparent parts, and
// pixels read as their format holds them.

#include <QImage>
#include <QVector>

namespace DepthFixtures {

// A pixel's bits as its format holds them.
inline quint64 bitsAt(const QImage &image, int x, int y)
{
    const uchar *line = image.constScanLine(y);
    switch (image.depth()) {
    case 64:
        return reinterpret_cast<const quint64 *>(line)[x];
    case 32:
        return reinterpret_cast<const quint32 *>(line)[x];
    case 16:
        return reinterpret_cast<const quint16 *>(line)[x];
    default:
        return line[x];
    }
}

inline QVector<quint64> row(const QImage &image, int y)
{
    QVector<quint64> values;
    for (int x = 0; x < image.width(); ++x)
        values.append(bitsAt(image, x, y));
    return values;
}

// A 16-bit level no 8-bit level stands for: a trip through 8 bits changes it.
inline bool beyondEightBits(quint16 level)
{
    return level % 257 != 0;
}

// A horizontal ramp of 16-bit levels 0x0101 apart from an odd start, so that
// no level is an 8-bit one; the alpha ramps too where the format has it.
// Every row is the same.
inline QImage sixteenBitRamp(QImage::Format format, const QSize &size = QSize(60, 20))
{
    if (format == QImage::Format_Grayscale16) {
        QImage image(size, format);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<quint16 *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = quint16(0x0080 + x * 0x0101);
        }
        return image;
    }
    QImage image(size, QImage::Format_RGBA64);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint16 level = quint16(0x0080 + x * 0x0101);
            line[x] = QRgba64::fromRgba64(level, quint16(0xFFFF - level), quint16(0x1001 + 3 * x),
                                          quint16(0x8081 + x * 0x0101));
        }
    }
    return image.convertToFormat(format);
}

// The parts of transparentPicture, from the left: transparent, hiding
// red; half transparent blue; opaque green.
const QRgba64 HiddenRed = QRgba64::fromRgba64(0xFFFF, 0, 0, 0);
const QRgba64 HalfBlue = QRgba64::fromRgba64(0, 0, 0xFFFF, 0x8001);
const QRgba64 OpaqueGreen = QRgba64::fromRgba64(0x1234, 0xC8C9, 0x0101, 0xFFFF);

// The three parts side by side, a third of the width each, in format.
inline QImage transparentPicture(QImage::Format format, const QSize &size = QSize(60, 30))
{
    QImage image(size, QImage::Format_RGBA64);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int part = x * 3 / size.width();
            line[x] = part == 0 ? HiddenRed : part == 1 ? HalfBlue : OpaqueGreen;
        }
    }
    return image.convertToFormat(format);
}

} // namespace DepthFixtures

#endif
