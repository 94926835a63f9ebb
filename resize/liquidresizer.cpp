/*
 * Turns one resize request into one SeamCarving run and hands the result back as a heap image.
 * Both public ways in build a fresh carving from the stored layers and share the static carve,
 * which needs nothing of the object, so resizeOnce can empty it first.
 */
#include "liquidresizer.h"

#include "seamcarving.h"

LiquidResizer::LiquidResizer(const QImage &image, const QImage &importantLayer,
                             const QImage &unimportantLayer, const QRect &importantBounds)
    : image(image),
      importantLayer(importantLayer),
      unimportantLayer(unimportantLayer),
      importantBounds(importantBounds)
{
}

float LiquidResizer::enlargementStep(const QSize &imageSize, const QRect &importantBounds)
{
    const int width = imageSize.width();
    const int height = imageSize.height();
    // A 100 x 100 image with important bounds 30 wide and 60 high gives 170 / 100 = 1.7 across and
    // 140 / 100 = 1.4 down, so the step is 1.4. Empty bounds give 2.
    const float horizontal = float(2 * width - importantBounds.width()) / float(width);
    const float vertical = float(2 * height - importantBounds.height()) / float(height);
    const float step = horizontal <= vertical ? horizontal : vertical;
    if (step < 1.0f)
        return 1.0f;
    if (step > 2.0f)
        return 2.0f;
    return step;
}

std::unique_ptr<SeamCarving> LiquidResizer::carving() const
{
    return std::make_unique<SeamCarving>(image, importantLayer, unimportantLayer,
                                         enlargementStep(image.size(), importantBounds),
                                         SeamCarving::DropMarks);
}

QImage *LiquidResizer::carve(SeamCarving &carving, const QSize &target,
                             const CarvingProgress &progress, const CarvingCancel &cancel)
{
    if (!carving.resize(target, progress, cancel))
        return nullptr;
    QImage carved = carving.image();
    // The caller owns the returned image and must delete it.
    return carved.isNull() ? nullptr : new QImage(std::move(carved));
}

QImage *LiquidResizer::resize(const QSize &target, const CarvingProgress &progress,
                              const CarvingCancel &cancel) const
{
    return carve(*carving(), target, progress, cancel);
}

QImage *LiquidResizer::resizeOnce(const QSize &target, const CarvingProgress &progress,
                                  const CarvingCancel &cancel) &&
{
    // The carving has to exist before the next line drops the images it is built from.
    const std::unique_ptr<SeamCarving> copied = carving();
    image = importantLayer = unimportantLayer = QImage();
    return carve(*copied, target, progress, cancel);
}
