#ifndef PREVIEWPASS_H
#define PREVIEWPASS_H

#include <QSize>

// One pass the preview is about to carve for a request (one dimension, on
// one carver), in full-size terms, so that whoever holds a newer request can
// tell whether this pass is still worth finishing.
struct PreviewPass
{
    // The dimension it changes: the width, or the height of the image
    // already carved to the request's width.
    bool alongWidth = true;
    // Whether it carves the sketch's width, of a picture already carved to
    // the target's height, which it then serves alone; such a pass mostly
    // finds a few seams.
    bool sketch = false;
    bool enlarging = false;
    // A new carver, as opposed to one kept from an earlier request.
    bool fresh = false;
    QSize imageSize;
    QSize target;
    // A narrowing carver serves every length from the image's down to this
    // one already, before this pass.
    int covered = 0;

    // Whether a request for next is better served by letting this pass
    // finish than by cancelling it, which spends its carver. A narrowing
    // pass serves every length of its dimension (at the same length across it,
    // for the height and the sketch): when next is shorter still, it needs this
    // pass; when the seams found before cover it, it only waits a little; in
    // between, as when a number is typed digit by digit, a new carver
    // reaches it sooner, unless the pass is a sketch's: those find a few
    // seams, and a new sketch carver would start from the full width too. An
    // enlargement only serves its own size.
    bool servesNext(const QSize &next) const;
};

#endif
