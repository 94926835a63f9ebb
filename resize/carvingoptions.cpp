/*
 * Splits a size change between seams and scale, and compares options so that a repeated job can be
 * recognised.
 */
#include "carvingoptions.h"

#include <QtGlobal>

namespace {

int carvedSide(int image, int target, int amount)
{
    // From 1000 to 600 at 50 percent gives 1000 - 200 = 800; 100 percent gives the target exactly.
    return image + qRound(double(target - image) * amount / CarvingOptions::fullAmount);
}

} // namespace

QSize CarvingOptions::carvedSize(const QSize &image, const QSize &target) const
{
    const QSize carved(carvedSide(image.width(), target.width(), amount),
                       carvedSide(image.height(), target.height(), amount));
    return marksLimit ? marksLimit->raisedToMarks(carved) : carved;
}

bool CarvingOptions::operator==(const CarvingOptions &other) const
{
    return amount == other.amount && energy == other.energy && marksLimit == other.marksLimit;
}
