#include "liquidresizer.h"

#include "carverbuffers.h"
#include "carverlink.h"
#include "sobelenergy.h"

#include <QColorSpace>

namespace {

// The carving running on this thread. The carver calls its progress hook on
// the thread that called lqr_carver_resize, between two seams, and the hook
// takes no user data.
struct Run
{
    CarverLink &link;
    LqrProgressFuncUpdate progress;
};
thread_local const Run *currentRun = nullptr;

LqrRetVal reportProgress(gdouble fraction)
{
    currentRun->link.stopIfRequested();
    return currentRun->progress(fraction);
}

} // namespace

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
    const float horizontal = float(2 * width - importantBounds.width()) / float(width);
    const float vertical = float(2 * height - importantBounds.height()) / float(height);
    const float step = horizontal <= vertical ? horizontal : vertical;
    if (step < 1.0f)
        return 1.0f;
    if (step > 2.0f)
        return 2.0f;
    return step;
}

QImage *LiquidResizer::resize(const QSize &target, LqrProgressFuncUpdate progress,
                              CarverLink &link) const
{
    for (const QImage *layer : {&importantLayer, &unimportantLayer}) {
        if (layer->size() != image.size() || layer->format() != QImage::Format_ARGB32)
            return nullptr;
    }
    if (image.isNull())
        return nullptr;

    const QImage carvable = carvableImage(image);
    if (carvable.isNull())
        return nullptr;
    CarverBuffer pixels = packImage(carvable);
    // The carver copies a bias in when it is added, so one buffer serves
    // both layers in turn.
    const CarverBuffer bias = allocateCarverBuffer(qsizetype(image.width()) * image.height());
    if (!pixels || !bias)
        return nullptr;

    LqrCarver *carver = lqr_carver_new(pixels.get(), image.width(), image.height(),
                                       carverChannels(carvable));
    if (!carver)
        return nullptr;
    pixels.release(); // the carver frees it
    link.publish(carver);

    QImage *result = nullptr;
    if (configure(carver, bias.get()) && !link.cancelRequested()) {
        const Run run{link, progress};
        currentRun = &run;
        const LqrRetVal outcome = lqr_carver_resize(carver, target.width(), target.height());
        currentRun = nullptr;
        // A cancel after the last seam still counts. A refused target (below
        // 1) leaves the carver's image whole: a copy of the source, no result.
        if (outcome == LQR_OK && !link.cancelRequested()) {
            QImage carved = unpackImage(carver, carvable.format());
            carved.setColorSpace(image.colorSpace());
            if (!carved.isNull())
                result = new QImage(std::move(carved));
        }
    }
    link.destroy();
    return result;
}

bool LiquidResizer::configure(LqrCarver *carver, guchar *bias) const
{
    if (lqr_carver_init(carver, 1, 0.0f) != LQR_OK)
        return false;
    // Refused for a grey carver, which keeps its grey type.
    lqr_carver_set_image_type(carver, LQR_RGBA_IMAGE);
    packImportantBias(importantLayer, bias);
    if (lqr_carver_bias_add_rgb(carver, bias, 10000, 1) != LQR_OK)
        return false;
    packUnimportantBias(unimportantLayer, bias);
    if (lqr_carver_bias_add_rgb(carver, bias, -10000, 1) != LQR_OK
        || lqr_carver_set_energy_function(carver, sobelEnergy, 1, LQR_ER_BRIGHTNESS, nullptr)
               != LQR_OK)
        return false;
    lqr_carver_set_side_switch_frequency(carver, 4);
    // Refused for a step of exactly 1.0; the carver then keeps its 2.0.
    lqr_carver_set_enl_step(carver, enlargementStep(image.size(), importantBounds));

    LqrProgress *progressRecord = lqr_progress_new();
    if (!progressRecord)
        return false;
    lqr_progress_set_update(progressRecord, reportProgress);
    lqr_progress_set_update_step(progressRecord, 0.01f);
    lqr_carver_set_progress(carver, progressRecord); // the carver frees it
    lqr_carver_set_resize_order(carver, LQR_RES_ORDER_HOR);
    return true;
}
