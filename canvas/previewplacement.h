#ifndef PREVIEWPLACEMENT_H
#define PREVIEWPLACEMENT_H

#include <QRectF>

class QRect;
class QSize;

// Where a preview is painted and at which zoom.
struct PreviewPlacement
{
    QRectF rect;
    float zoom;
};

// A preview of shownSize image pixels goes where the image would be, at the
// zoom, when it lies whole within the visible part of the canvas and clear
// of cover (the resize dialog over it). Otherwise it is shrunk, never
// enlarged, to fit the largest room left beside, above or below cover, a
// small margin inside, and centred there: the user sees all of it, whatever
// the zoom.
PreviewPlacement placePreview(const QSize &shownSize, float zoom, const QPointF &usualOrigin,
                              const QRect &visible, const QRect &cover);

#endif
