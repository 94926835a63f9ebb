#ifndef CARVINGFIXTURES_H
#define CARVINGFIXTURES_H

// What the tests of the carving share: pictures of colour noise, empty mask
// layers and carvings without marks.

#include "carvingcancel.h"
#include "seamcarving.h"

#include <QImage>
#include <QRandomGenerator>

#include <initializer_list>

namespace CarvingFixtures {

// Colour noise, the same for the same seed: no seam finds it flat.
inline QImage colourNoise(const QSize &size, quint32 seed, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000 | random.bounded(0x1000000u);
    }
    return image.convertToFormat(format);
}

inline QImage emptyLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(0);
    return layer;
}

inline void ignoreProgress(double)
{
}

// The image without marks carved to each size in turn on one carver, set up
// as every carving is with the default enlargement step; null when one fails.
inline QImage carvedWithoutMarks(const QImage &image, std::initializer_list<QSize> sizes)
{
    const QImage empty = emptyLayer(image.size());
    SeamCarving carving(image, empty, empty, 2.0f, SeamCarving::DropMarks);
    const CarvingCancel cancel;
    for (const QSize &size : sizes) {
        if (!carving.resize(size, ignoreProgress, cancel))
            return QImage();
    }
    return carving.image();
}

} // namespace CarvingFixtures

#endif
