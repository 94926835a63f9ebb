#ifndef SEAMCARVING_H
#define SEAMCARVING_H

#include "seamenergy.h"

#include <QColorSpace>
#include <QImage>
#include <QSize>
#include <QVector>

#include <functional>

class CarvingCancel;
// liblqr's carver, which only the engine's own sources see whole.
typedef struct _LqrCarver LqrCarver;

// Told the completed fraction of a carving, from 0 toward 1, on the
// carving's thread, between two seams. Unlike the carver's own hook it can
// carry its receiver along. Stopping is the CarvingCancel's business.
using CarvingProgress = std::function<void(double fraction)>;

// One image on one carver, set up the way every content-aware resize of the
// program sets it up, so that all of them carve alike: important marks as
// positive and unimportant marks as negative bias, the chosen energy, seams
// that alternate their side, the given enlargement step, the width before the
// height. The marks may ride along the seams on an attached carver, to be
// read back where the seams left them.
//
// The carver keeps the seams it has found: asked for a size between that
// and the original, it reads it out without carving again. Touches no
// widget; created, used and destroyed on one thread.
class SeamCarving
{
public:
    enum Marks { DropMarks, CarryMarks };

    // The bias of a marked pixel, positive for important marks; a resize
    // gives unimportant marks the same strength, negative.
    static constexpr int markBias = 10000;

    // The layers are ARGB32 images of the image's size.
    SeamCarving(const QImage &image, const QImage &importantLayer, const QImage &unimportantLayer,
                float enlargementStep, Marks marks, SeamEnergy energy = SeamEnergy::Sobel,
                int unimportantBias = -markBias);
    ~SeamCarving();
    SeamCarving(const SeamCarving &) = delete;
    SeamCarving &operator=(const SeamCarving &) = delete;

    // False when the layers do not fit the image or memory is short, and
    // once a resize has failed or been cancelled half way: the carver is
    // then spent.
    bool isValid() const;

    // From the next resize on, the energy reads the pixels afresh each time
    // instead of keeping what it read: 8 bytes a pixel less, about a sixth
    // slower, the same seams.
    void dropReadingCache();

    // Carves to the target, reporting the completed fraction of each
    // dimension to progress; false when it fails or is cancelled, which
    // cancel tells apart. A cancel before the first seam or after the last leaves
    // the carver as it was before or after. The engine refuses a dimension
    // below 1.
    bool resize(const QSize &target, const CarvingProgress &progress,
                const CarvingCancel &cancel);

    QSize size() const;
    // The carver's current image in a format that shows the source's
    // colours at its depth, with its colour space. Null when memory is short.
    QImage image() const;
    // The carried marks as layers of the current size; empty layers when
    // the marks were dropped. Null when memory is short.
    QImage importantLayer() const;
    QImage unimportantLayer() const;
    // The energy of each pixel of the current image, row by row, without the
    // marks' bias, as the seams that take columns (Qt::Horizontal, the
    // width) or rows see it. Empty when memory is short.
    QVector<float> energy(Qt::Orientation direction) const;

private:
    bool configure(const QImage &importantLayer, const QImage &unimportantLayer,
                   float enlargementStep, SeamEnergy energy, int unimportantBias);
    bool attachMarks(const QImage &importantLayer, const QImage &unimportantLayer);
    QImage emptyLayer() const;

    LqrCarver *carver = nullptr;
    // Attached to carver, which destroys it.
    LqrCarver *marksCarver = nullptr;
    QImage::Format format = QImage::Format_Invalid;
    QColorSpace colorSpace;
};

#endif
