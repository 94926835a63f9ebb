/*
 * Compares sizes to tell whether a pass in progress still helps a newer request.
 */
#include "previewpass.h"

bool PreviewPass::servesNext(const QSize &next) const
{
    const bool sameAcross = alongWidth ? next.height() == target.height()
                                       : next.width() == target.width();
    if ((sketch || !alongWidth) && !sameAcross)
        return false;
    const int length = alongWidth ? next.width() : next.height();
    const int wanted = alongWidth ? target.width() : target.height();
    if (enlarging)
        return length == wanted;
    const int full = alongWidth ? imageSize.width() : imageSize.height();
    // With no sketch, full 1000, wanted 600 and covered 800, lengths 500 and 850 are served, 700
    // and 1000 are not.
    return length < full && (sketch || length <= wanted || length >= covered);
}
