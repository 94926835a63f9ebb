#ifndef LIQUIDRESIZER_H
#define LIQUIDRESIZER_H

#include "carvingoptions.h"
#include "seamcarving.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

class CarvingCancel;

// Content-aware resizing of an image by seam carving: important marks (green
// in the important layer) keep their pixels, unimportant marks (red in the
// unimportant layer) go first. The options say how much of the change is
// carved and with which energy; a smooth scale makes the rest, after the
// carving. Touches no widget; runs on any one thread.
class LiquidResizer
{
public:
    // The layers are ARGB32 images of the image's size.
    LiquidResizer(const QImage &image, const QImage &importantLayer,
                  const QImage &unimportantLayer, const QRect &importantBounds,
                  const CarvingOptions &options = CarvingOptions());

    // Carves to the target size, width first, reporting the completed
    // fraction of each dimension to progress. Returns a new image in a format
    // that shows the source's colours at the source's depth (16 bits a
    // channel for a 16-bit source, with its alpha), or null when it fails or is cancelled;
    // cancel tells which. It fails when the engine refuses the target (a
    // dimension below 1), when memory is short or when the layers are not
    // ARGB32 images of the image's size.
    QImage *resize(const QSize &target, const CarvingProgress &progress,
                   const CarvingCancel &cancel) const;
    // The same, letting go of the image and the layers once the carver has
    // copied them in: when the caller keeps no copy of its own, the carving
    // takes no more memory than the carver's.
    QImage *resizeOnce(const QSize &target, const CarvingProgress &progress,
                       const CarvingCancel &cancel) &&;

    // Carves without the engine's cache of what the energy read (see
    // SeamCarving::dropReadingCache): for a carving that runs beside other
    // work, where memory counts more than time. The result is the same.
    LiquidResizer &withoutReadingCache();

    // The largest enlargement made in one step: the seams inserted in one
    // step are distinct and avoid the important area, so a step can add at
    // most the width (or height) outside that area.
    static float enlargementStep(const QSize &imageSize, const QRect &importantBounds);
    // The scale that finishes a carving short of its target: smooth, in
    // the carved image's format, depth and colour space. Null when memory is
    // short.
    static QImage scaledRest(const QImage &carved, const QSize &target);

private:
    std::unique_ptr<SeamCarving> carving() const;
    QImage *carve(SeamCarving *carving, const QSize &target, const CarvingProgress &progress,
                  const CarvingCancel &cancel) const;

    // Shallow copies: should the owner change an image while the carving
    // runs, it detaches and the carving keeps what it was given.
    QImage image;
    QImage importantLayer;
    QImage unimportantLayer;
    QRect importantBounds;
    CarvingOptions options;
    bool readingCache = true;
};

#endif
