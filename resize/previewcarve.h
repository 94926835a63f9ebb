#ifndef PREVIEWCARVE_H
#define PREVIEWCARVE_H

#include <QSize>

// One carve the preview is about to make for a request, in full-size terms,
// so that whoever holds a newer request can tell whether this carve is still
// worth finishing.
struct PreviewCarve
{
    // The dimension it changes: the width, or the height of the image
    // already carved to the request's width.
    bool alongWidth = true;
    bool enlarging = false;
    // A new carver, as opposed to one kept from an earlier request.
    bool fresh = false;
    QSize imageSize;
    QSize target;
    // A narrowing carver serves every length from the image's down to this
    // one already, before this carve.
    int covered = 0;

    // Whether a request for next is better served by letting this carve
    // finish than by cancelling it, which spends its carver. A narrowing
    // carve serves every length of its dimension (a height only at the same
    // width): when next is shorter still, it needs this carve; when the
    // seams found before cover it, it only waits a little; in between, as
    // when a number is typed digit by digit, a new carver reaches it
    // sooner. An enlargement only serves its own size.
    bool servesNext(const QSize &next) const;
};

#endif
