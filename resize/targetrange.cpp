/*
 * Fixes both limits at construction and tests sizes against them inclusively.
 */
#include "targetrange.h"

// Each dimension is raised separately: an extent of 0x40 gives a smallest of 1x40.
TargetRange::TargetRange(const QSize &imageSize, const QSize &importantExtent)
    : smallest(importantExtent.expandedTo(QSize(1, 1)))
    , largest(imageSize * 3)
{
}

bool TargetRange::contains(const QSize &size) const
{
    return size.width() >= smallest.width() && size.height() >= smallest.height()
            && size.width() <= largest.width() && size.height() <= largest.height();
}
