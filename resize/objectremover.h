#ifndef OBJECTREMOVER_H
#define OBJECTREMOVER_H

#include "carvingoptions.h"
#include "removalresult.h"
#include "seamcarving.h"

#include <QImage>

class CarvingCancel;
struct MarkedRegion;

// Which way the picture gives up the marked content: Horizontal takes away
// columns (the picture gets narrower), Vertical takes away rows; Automatic
// takes the way that needs fewer seams, and the other where that one would
// cut into important marks.
enum class RemovalDirection { Automatic, Horizontal, Vertical };

// Carves away everything marked unimportant: seams drawn to the marks by a
// strong negative bias, kept away from important marks by the usual
// positive one, until no marked pixel is left; then, when asked, seams
// inserted away from the important marks, through the band the removal
// carved as through the rest, bring the picture back to its size. The
// important marks ride along. Of the options only the energy
// counts: a removal carves all it takes. Touches no widget; runs on any one
// thread.
class ObjectRemover
{
public:
    // The layers are ARGB32 images of the image's size.
    ObjectRemover(const QImage &image, const QImage &importantLayer,
                  const QImage &unimportantLayer, const CarvingOptions &options = CarvingOptions());

    // Reports the completed fraction of the whole removal to progress;
    // cancel stops it.
    RemovalResult remove(RemovalDirection direction, bool restoreSize,
                         const CarvingProgress &progress,
                         const CarvingCancel &cancel) const;

    // Horizontal or Vertical: the one that needs fewer seams for Automatic,
    // columns on a tie.
    static RemovalDirection resolve(RemovalDirection direction, const MarkedRegion &marked);

    // How much stronger than a resize's the bias that draws the seams into
    // the marked region is.
    static constexpr int removalStrength = 10;

private:
    // With restoreLayer, also what the restore needs of the carving
    // (restoreBias).
    RemovalResult carveAway(const MarkedRegion &marked, const TargetRange &range, bool narrower,
                            QImage *restoreLayer, const CarvingProgress &progress,
                            const CarvingCancel &cancel) const;
    RemovalResult restore(const RemovalResult &reduced, const QImage &restoreLayer,
                          const QSize &size, const CarvingProgress &progress,
                          const CarvingCancel &cancel) const;

    // Shallow copies, as the resizer keeps them.
    const QImage image;
    const QImage importantLayer;
    const QImage unimportantLayer;
    const SeamEnergy energy;
};

#endif
