#include "sizeentry.h"

#include <QtGlobal>

#include <cmath>

namespace {

// Within the pixel fields' range: a side is never empty and never more
// than three times the picture's.
int bounded(double pixels, int side)
{
    const double largest = 3.0 * side;
    return int(std::lround(qBound(1.0, pixels, qMax(1.0, largest))));
}

double percentOf(int pixels, int side)
{
    if (side <= 0)
        return 100.0;
    return std::round(1000.0 * pixels / side) / 10.0;
}

int fromPercent(double percent, int side)
{
    return bounded(side * percent / 100.0, side);
}

// The side b of a size in proportion a : b to the reference, for side a.
int proportional(int a, int referenceA, int referenceB, int sideB)
{
    if (referenceA <= 0 || referenceB <= 0)
        return bounded(a, sideB);
    return bounded(double(a) * referenceB / referenceA, sideB);
}

} // namespace

SizeEntry::SizeEntry(const QSize &imageSize)
    : image(imageSize)
    , reference(imageSize)
{
}

double SizeEntry::widthPercent(int width) const
{
    return percentOf(width, image.width());
}

double SizeEntry::heightPercent(int height) const
{
    return percentOf(height, image.height());
}

int SizeEntry::widthFromPercent(double percent) const
{
    return fromPercent(percent, image.width());
}

int SizeEntry::heightFromPercent(double percent) const
{
    return fromPercent(percent, image.height());
}

void SizeEntry::setProportions(const QSize &size)
{
    reference = size;
}

int SizeEntry::heightForWidth(int width) const
{
    return proportional(width, reference.width(), reference.height(), image.height());
}

int SizeEntry::widthForHeight(int height) const
{
    return proportional(height, reference.height(), reference.width(), image.width());
}
