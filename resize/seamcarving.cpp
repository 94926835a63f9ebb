#include "seamcarving.h"

#include "carverbuffers.h"
#include "carvingcancel.h"
#include "marklayers.h"
#include "sobelenergy.h"

#include <algorithm>
#include <new>

namespace {

// The carving running on this thread. The carver calls its progress hook on
// the thread that called lqr_carver_resize, between two seams, and the hook
// takes no user data.
struct Run
{
    LqrCarver *carver;
    const CarvingCancel &cancel;
    const CarvingProgress &progress;
};
thread_local const Run *currentRun = nullptr;

LqrRetVal reportProgress(gdouble fraction)
{
    // Between two seams: the one moment a carver may be stopped safely.
    if (currentRun->cancel.isRequested())
        lqr_carver_cancel(currentRun->carver);
    currentRun->progress(fraction);
    return LQR_OK;
}

// The across-seam gradient is the carver's own, read from brightness as
// sobelEnergy reads it.
bool setEnergy(LqrCarver *carver, SeamEnergy energy)
{
    if (energy == SeamEnergy::AcrossSeam)
        return lqr_carver_set_energy_function_builtin(carver, LQR_EF_GRAD_XABS) == LQR_OK;
    return lqr_carver_set_energy_function(carver, sobelEnergy, 1, LQR_ER_BRIGHTNESS, nullptr)
           == LQR_OK;
}

bool fits(const QImage &layer, const QImage &image)
{
    return layer.size() == image.size() && layer.format() == QImage::Format_ARGB32;
}

} // namespace

SeamCarving::SeamCarving(const QImage &image, const QImage &importantLayer,
                         const QImage &unimportantLayer, float enlargementStep, Marks marks,
                         SeamEnergy energy, int unimportantBias)
    : colorSpace(image.colorSpace())
{
    if (image.isNull() || !fits(importantLayer, image) || !fits(unimportantLayer, image))
        return;
    const QImage carvable = carvableImage(image);
    if (carvable.isNull())
        return;
    CarverBuffer pixels = packImage(carvable);
    if (!pixels)
        return;
    // A 16-bit image is carved at 16 bits: the brightness the energy reads
    // is the same fraction of full scale at either depth, so equal pictures
    // find equal seams.
    carver = lqr_carver_new_ext(pixels.get(), image.width(), image.height(),
                                carverChannels(carvable), carverDepth(carvable));
    if (!carver)
        return;
    pixels.release(); // the carver frees it
    format = carvable.format();

    if (!configure(importantLayer, unimportantLayer, enlargementStep, energy, unimportantBias)
        || (marks == CarryMarks && !attachMarks(importantLayer, unimportantLayer))) {
        lqr_carver_destroy(carver);
        carver = nullptr;
    }
}

SeamCarving::~SeamCarving()
{
    if (carver)
        lqr_carver_destroy(carver);
}

bool SeamCarving::configure(const QImage &importantLayer, const QImage &unimportantLayer,
                            float enlargementStep, SeamEnergy energy, int unimportantBias)
{
    // The carver copies a bias in when it is added, so one buffer serves
    // both layers in turn.
    const CarverBuffer bias =
        allocateCarverBuffer(qsizetype(importantLayer.width()) * importantLayer.height());
    if (!bias || lqr_carver_init(carver, 1, 0.0f) != LQR_OK)
        return false;
    // Refused for a grey carver, which keeps its grey type.
    lqr_carver_set_image_type(carver, LQR_RGBA_IMAGE);
    // A layer without marks adds nothing to the energy; without any, the
    // carver keeps no bias map at all (4 bytes a pixel).
    const qsizetype pixels = qsizetype(importantLayer.width()) * importantLayer.height();
    const auto addBias = [&](int factor) {
        const guchar *begin = bias.get();
        return std::all_of(begin, begin + pixels, [](guchar level) { return level == 0; })
               || lqr_carver_bias_add_rgb(carver, bias.get(), factor, 1) == LQR_OK;
    };
    packImportantBias(importantLayer, bias.get());
    if (!addBias(markBias))
        return false;
    packUnimportantBias(unimportantLayer, bias.get());
    if (!addBias(unimportantBias) || !setEnergy(carver, energy))
        return false;
    lqr_carver_set_side_switch_frequency(carver, 4);
    // Refused for a step of exactly 1.0; the carver then keeps its 2.0.
    lqr_carver_set_enl_step(carver, enlargementStep);

    LqrProgress *progressRecord = lqr_progress_new();
    if (!progressRecord)
        return false;
    lqr_progress_set_update(progressRecord, reportProgress);
    lqr_progress_set_update_step(progressRecord, 0.01f);
    lqr_carver_set_progress(carver, progressRecord); // the carver frees it
    lqr_carver_set_resize_order(carver, LQR_RES_ORDER_HOR);
    return true;
}

bool SeamCarving::attachMarks(const QImage &importantLayer, const QImage &unimportantLayer)
{
    CarverBuffer marks = packMarks(importantLayer, unimportantLayer);
    if (!marks)
        return false;
    LqrCarver *attached =
        lqr_carver_new(marks.get(), importantLayer.width(), importantLayer.height(), 2);
    if (!attached)
        return false;
    marks.release(); // the attached carver frees it
    if (lqr_carver_attach(carver, attached) != LQR_OK) {
        lqr_carver_destroy(attached);
        return false;
    }
    marksCarver = attached;
    return true;
}

bool SeamCarving::isValid() const
{
    return carver != nullptr;
}

void SeamCarving::dropReadingCache()
{
    if (carver)
        lqr_carver_set_use_cache(carver, FALSE);
}

bool SeamCarving::resize(const QSize &target, const CarvingProgress &progress,
                         const CarvingCancel &cancel)
{
    if (!carver || cancel.isRequested())
        return false;
    const Run run{carver, cancel, progress};
    currentRun = &run;
    const LqrRetVal outcome = lqr_carver_resize(carver, target.width(), target.height());
    currentRun = nullptr;
    if (outcome != LQR_OK) {
        // Stopped half way, or refused (a dimension below 1): spent.
        lqr_carver_destroy(carver);
        carver = nullptr;
        marksCarver = nullptr;
        return false;
    }
    // A cancel after the last seam still counts, though the carver is whole.
    return !cancel.isRequested();
}

QSize SeamCarving::size() const
{
    if (!carver)
        return QSize();
    return QSize(lqr_carver_get_width(carver), lqr_carver_get_height(carver));
}

QImage SeamCarving::image() const
{
    if (!carver)
        return QImage();
    QImage carved = unpackImage(carver, format);
    carved.setColorSpace(colorSpace);
    return carved;
}

QImage SeamCarving::emptyLayer() const
{
    return MarkLayers::emptyLayer(size());
}

QImage SeamCarving::importantLayer() const
{
    return marksCarver ? unpackImportantLayer(marksCarver) : emptyLayer();
}

QImage SeamCarving::unimportantLayer() const
{
    return marksCarver ? unpackUnimportantLayer(marksCarver) : emptyLayer();
}

QVector<float> SeamCarving::energy(Qt::Orientation direction) const
{
    if (!carver)
        return {};
    QVector<float> map;
    try {
        map.resize(qsizetype(size().width()) * size().height());
    } catch (const std::bad_alloc &) {
        return {};
    }
    if (lqr_carver_get_true_energy(carver, map.data(), direction == Qt::Horizontal ? 0 : 1)
        != LQR_OK)
        return {};
    return map;
}
