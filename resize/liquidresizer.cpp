/*
 * Resizes an image in two stages: seams carve it to the size the options allow, then a smooth
 * scale covers what is left. resize() and resizeOnce() both build a carver with carving() and hand
 * it to carve(), which runs it and finishes with scaledRest(). A null carver means that nothing is
 * to be carved, and the scale then does the whole change from the image itself.
 */
#include "liquidresizer.h"

#include "carverbuffers.h"
#include "carvingcancel.h"
#include "seamcarving.h"

LiquidResizer::LiquidResizer(const QImage &image, const QImage &importantLayer,
                             const QImage &unimportantLayer, const QRect &importantBounds,
                             const CarvingOptions &options)
    : image(image),
      importantLayer(importantLayer),
      unimportantLayer(unimportantLayer),
      importantBounds(importantBounds),
      options(options)
{
}

LiquidResizer &LiquidResizer::withoutReadingCache()
{
    // Read when carving() builds the carver, so it has to be set before resize() is called.
    readingCache = false;
    return *this;
}

float LiquidResizer::enlargementStep(const QSize &imageSize, const QRect &importantBounds)
{
    const int width = imageSize.width();
    const int height = imageSize.height();
    // For a 1000 x 800 image with 400 x 200 of marks, the width allows (2000 - 400) / 1000 = 1.6
    // and the height (1600 - 200) / 800 = 1.75; the smaller, 1.6, holds for both. Null bounds have
    // no width or height and give 2, while marks across a whole side give 1.
    const float horizontal = float(2 * width - importantBounds.width()) / float(width);
    const float vertical = float(2 * height - importantBounds.height()) / float(height);
    const float step = horizontal <= vertical ? horizontal : vertical;
    if (step < 1.0f)
        return 1.0f;
    if (step > 2.0f)
        return 2.0f;
    return step;
}

QImage LiquidResizer::scaledRest(const QImage &carved, const QSize &target)
{
    if (carved.size() == target)
        return carved;
    // The smooth scale works on 32-bit and 64-bit colour pixels, and would
    // make a 16-bit grey image 8-bit: it goes through 64 bits. A grey image
    // comes back grey.
    const QImage source = carved.format() == QImage::Format_Grayscale16
                              ? carved.convertToFormat(QImage::Format_RGBX64)
                              : carved;
    QImage scaled = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The smooth scale may return another format; converting back, with the colour table for an
    // indexed image, keeps the promise that the result has the carved image's format.
    if (!scaled.isNull() && scaled.format() != carved.format())
        scaled = scaled.convertToFormat(carved.format(), carved.colorTable());
    scaled.setColorSpace(carved.colorSpace());
    return scaled;
}

std::unique_ptr<SeamCarving> LiquidResizer::carving() const
{
    // No seams at all: a plain scale needs no carver.
    if (options.amount == 0)
        return nullptr;
    auto carving = std::make_unique<SeamCarving>(image, importantLayer, unimportantLayer,
                                                 enlargementStep(image.size(), importantBounds),
                                                 SeamCarving::DropMarks, options.energy);
    if (!readingCache)
        carving->dropReadingCache();
    return carving;
}

QImage *LiquidResizer::carve(SeamCarving *carving, const QSize &target,
                             const CarvingProgress &progress, const CarvingCancel &cancel) const
{
    QImage carved;
    if (carving) {
        // The carved size is worked out from the carver's current size. Failure and cancellation
        // both end in null here, so the caller has to ask cancel which it was.
        if (!carving->resize(options.carvedSize(carving->size(), target), progress, cancel))
            return nullptr;
        // Without a carver there is no engine to refuse a side below 1 or notice a cancel, so both
        // are checked here.
        carved = carving->image();
    } else if (!cancel.isRequested() && target.width() > 0 && target.height() > 0) {
        carved = carvableImage(image);
    }
    if (carved.isNull())
        return nullptr;
    QImage scaled = scaledRest(carved, target);
    return scaled.isNull() ? nullptr : new QImage(std::move(scaled));
}

QImage *LiquidResizer::resize(const QSize &target, const CarvingProgress &progress,
                              const CarvingCancel &cancel) const
{
    // The temporary carver lives until the end of this statement, so it outlasts the carving that
    // uses its pointer.
    return carve(carving().get(), target, progress, cancel);
}

QImage *LiquidResizer::resizeOnce(const QSize &target, const CarvingProgress &progress,
                                  const CarvingCancel &cancel) &&
{
    // The carver has to be built before the images are dropped, since it is made from them. The
    // object is used up afterwards, which is why the method can only be called on an rvalue.
    const std::unique_ptr<SeamCarving> copied = carving();
    // A plain scale reads the image itself.
    if (copied)
        image = QImage();
    importantLayer = unimportantLayer = QImage();
    return carve(copied.get(), target, progress, cancel);
}
