#include "objectremover.h"

#include "carvingcancel.h"
#include "markedregion.h"
#include "restorebias.h"
#include "seamcarving.h"

#include <algorithm>
#include <cmath>

namespace {

// The removal reports its carvings as parts of one whole.
struct Stage
{
    double offset;
    double span;
    // Never back: a further carving of the same stage starts again at 0.
    double reached = 0.0;
};

RemovalResult only(RemovalResult::Outcome outcome)
{
    RemovalResult result;
    result.outcome = outcome;
    return result;
}

// A carving that returned false was stopped or failed.
RemovalResult stopped(const CarvingCancel &cancel)
{
    return only(cancel.isRequested() ? RemovalResult::Canceled : RemovalResult::Failed);
}

// The engine inserts at most (step - 1) times the width in one round; in a
// later round the new seams pile up where the earlier ones stretched the
// picture (at a step near 1, as wide important marks give a resize, dozens
// at one place). The restore takes one round where the engine allows it (a
// step of at most 2).
float restoreStep(const QSize &reduced, const QSize &size)
{
    const float ratio = qMax(float(size.width()) / float(reduced.width()),
                             float(size.height()) / float(reduced.height()));
    // A little more than the ratio: rounding must not leave a last round of
    // a seam or two.
    return qMin(ratio * 1.001f, 2.0f);
}

} // namespace

ObjectRemover::ObjectRemover(const QImage &image, const QImage &importantLayer,
                             const QImage &unimportantLayer, const CarvingOptions &options)
    : image(image),
      importantLayer(importantLayer),
      unimportantLayer(unimportantLayer),
      energy(options.energy)
{
}

RemovalDirection ObjectRemover::resolve(RemovalDirection direction, const MarkedRegion &marked)
{
    if (direction != RemovalDirection::Automatic)
        return direction;
    return marked.mostInRow <= marked.mostInColumn ? RemovalDirection::Horizontal
                                                   : RemovalDirection::Vertical;
}

RemovalResult ObjectRemover::remove(RemovalDirection direction, bool restoreSize,
                                    const CarvingProgress &progress,
                                    const CarvingCancel &cancel) const
{
    if (image.isNull())
        return only(RemovalResult::Failed);
    const MarkedRegion marked(unimportantLayer, MarkedRegion::Unimportant);
    if (marked.isEmpty())
        return only(RemovalResult::NothingMarked);

    Stage stage{0.0, restoreSize ? 0.5 : 1.0};
    const CarvingProgress staged = [&stage, &progress](double fraction) {
        stage.reached = std::max(stage.reached, stage.offset + fraction * stage.span);
        progress(stage.reached);
    };
    const bool narrower = resolve(direction, marked) == RemovalDirection::Horizontal;
    const TargetRange range = TargetRange::fromMarks(image.size(), importantLayer);
    QImage restoreLayer;
    QImage *const layer = restoreSize ? &restoreLayer : nullptr;
    RemovalResult result = carveAway(marked, range, narrower, layer, staged, cancel);
    // The way with fewer seams may cross important marks where the other
    // goes round them.
    if (result.outcome == RemovalResult::CannotRemove && direction == RemovalDirection::Automatic)
        result = carveAway(marked, range, !narrower, layer, staged, cancel);
    if (result.outcome != RemovalResult::Removed || !restoreSize)
        return result;
    stage.offset = 0.5;
    return restore(result, restoreLayer, image.size(), staged, cancel);
}

RemovalResult ObjectRemover::carveAway(const MarkedRegion &marked, const TargetRange &range,
                                       bool narrower, QImage *restoreLayer,
                                       const CarvingProgress &progress,
                                       const CarvingCancel &cancel) const
{
    // Past the smallest size the important marks allow, a seam would cut
    // one: no need to carve to find out. Only one side changes.
    const auto tooSmall = [&](const QSize &size) {
        return narrower ? size.width() < range.smallestWidth
                        : size.height() < range.smallestHeight;
    };
    const qint64 important = MarkedRegion(importantLayer, MarkedRegion::Important).pixels;
    // Only narrows: the enlargement step does not matter.
    SeamCarving carving(image, importantLayer, unimportantLayer, 2.0f, SeamCarving::CarryMarks,
                        energy, -removalStrength * SeamCarving::markBias);
    if (!carving.isValid())
        return only(RemovalResult::Failed);
    const Qt::Orientation seams = narrower ? Qt::Horizontal : Qt::Vertical;
    const QVector<float> originalEnergy = restoreLayer ? carving.energy(seams) : QVector<float>();

    // The least number of seams that can take every marked pixel; where the
    // seams missed some, as many more as the marks left need.
    QSize size = image.size();
    MarkedRegion left = marked;
    QImage kept;
    MarkedRegion keptRegion;
    while (!left.isEmpty()) {
        if (narrower)
            size.rwidth() -= left.mostInRow;
        else
            size.rheight() -= left.mostInColumn;
        // Marks across the whole picture: nothing would be left.
        if (size.isEmpty())
            return only(RemovalResult::Failed);
        if (tooSmall(size))
            return only(RemovalResult::CannotRemove);
        if (!carving.resize(size, progress, cancel))
            return stopped(cancel);
        kept = carving.importantLayer();
        const QImage rest = carving.unimportantLayer();
        if (kept.isNull() || rest.isNull())
            return only(RemovalResult::Failed);
        keptRegion = MarkedRegion(kept, MarkedRegion::Important);
        if (keptRegion.pixels < important)
            return only(RemovalResult::CannotRemove);
        left = MarkedRegion(rest, MarkedRegion::Unimportant);
    }

    RemovalResult result;
    result.image = carving.image();
    if (result.image.isNull())
        return result;
    result.outcome = RemovalResult::Removed;
    result.importantLayer = kept;
    result.importantBounds = keptRegion.bounds;
    if (restoreLayer)
        *restoreLayer = restoreBias(image, originalEnergy, result.image, carving.energy(seams));
    return result;
}

RemovalResult ObjectRemover::restore(const RemovalResult &reduced, const QImage &restoreLayer,
                                     const QSize &size, const CarvingProgress &progress,
                                     const CarvingCancel &cancel) const
{
    // A fresh carver: the marks that drew the seams are gone; the new seams
    // keep away from the important marks and see the band the removal
    // carved through as calm as it was.
    const QSize reducedSize = reduced.image.size();
    // The engine divides a bias by the length of the lines it carves: so
    // the full level takes off the ceiling's energy.
    const int across = reducedSize.width() < size.width() ? reducedSize.width() : reducedSize.height();
    const int calming = int(std::lround(restoreBiasCeiling * across));
    SeamCarving widening(reduced.image, reduced.importantLayer, restoreLayer,
                         restoreStep(reducedSize, size), SeamCarving::CarryMarks, energy, -calming);
    if (!widening.isValid())
        return only(RemovalResult::Failed);
    if (!widening.resize(size, progress, cancel))
        return stopped(cancel);

    RemovalResult result;
    result.image = widening.image();
    result.importantLayer = widening.importantLayer();
    if (result.image.isNull() || result.importantLayer.isNull())
        return result;
    result.outcome = RemovalResult::Removed;
    result.importantBounds = MarkedRegion(result.importantLayer, MarkedRegion::Important).bounds;
    return result;
}
