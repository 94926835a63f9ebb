#ifndef CARVINGOPTIONS_H
#define CARVINGOPTIONS_H

#include "seamenergy.h"
#include "targetrange.h"

#include <QSize>

#include <optional>

// How a content-aware resize goes about a size change, the same for every
// carving of the program: how much of the change the seams make (the rest is
// a smooth scale, after the carving), the energy the seams avoid, and whether
// the carving stops where the Important marks would be cut, leaving the rest
// to the scale.
struct CarvingOptions
{
    static constexpr int fullAmount = 100;

    // The share of the size change carved, in percent from 0 (a plain
    // smooth scale) to 100 (all carved).
    int amount = fullAmount;
    SeamEnergy energy = SeamEnergy::Sobel;
    // Set: the carving goes no further than this range's smallest size.
    std::optional<TargetRange> marksLimit;

    // The size the seams carve image to on the way to target; the scale
    // does the rest.
    QSize carvedSize(const QSize &image, const QSize &target) const;

    bool operator==(const CarvingOptions &other) const;
    bool operator!=(const CarvingOptions &other) const { return !(*this == other); }
};

#endif
