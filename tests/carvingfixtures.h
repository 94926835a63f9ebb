#ifndef CARVINGFIXTURES_H
#define CARVINGFIXTURES_H

// What the tests of the carving share: empty mask layers, the handle and
// flag a worker keeps for its carvings, and carvings without marks.

#include "carverlink.h"
#include "seamcarving.h"

#include <QImage>

#include <atomic>
#include <initializer_list>

namespace CarvingFixtures {

inline QImage emptyLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(0);
    return layer;
}

struct Link
{
    LqrCarver *carver = nullptr;
    std::atomic<bool> cancelRequested{false};
    CarverLink link{carver, cancelRequested};
};

inline LqrRetVal ignoreProgress(gdouble)
{
    return LQR_OK;
}

// The image without marks carved to each size in turn on one carver, set up
// as every carving is with the default enlargement step; null when one fails.
inline QImage carvedWithoutMarks(const QImage &image, std::initializer_list<QSize> sizes)
{
    const QImage empty = emptyLayer(image.size());
    SeamCarving carving(image, empty, empty, 2.0f, SeamCarving::DropMarks);
    Link link;
    for (const QSize &size : sizes) {
        if (!carving.resize(size, ignoreProgress, link.link))
            return QImage();
    }
    return carving.image();
}

} // namespace CarvingFixtures

#endif
