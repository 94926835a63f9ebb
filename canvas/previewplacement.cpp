#include "previewplacement.h"

#include <QRect>
#include <QSize>

#include <vector>

namespace {

// Between a moved preview and the edges of its room: its frame shows, and
// it does not touch the dialog.
constexpr qreal margin = 8;

// The largest zoom, up to zoom, at which size fits into room; 0 where
// there is no room.
float fittingZoom(const QSizeF &size, float zoom, const QRectF &room)
{
    if (room.isEmpty())
        return 0.0f;
    return qMin(zoom, float(qMin(room.width() / size.width(), room.height() / size.height())));
}

// The parts of seen beside, above and below covered; seen itself when
// nothing of it is covered.
std::vector<QRectF> roomsAround(const QRectF &seen, const QRectF &covered)
{
    if (!covered.intersects(seen))
        return {seen};
    return {QRectF(seen.topLeft(), QPointF(covered.left(), seen.bottom())),
            QRectF(QPointF(covered.right(), seen.top()), seen.bottomRight()),
            QRectF(seen.topLeft(), QPointF(seen.right(), covered.top())),
            QRectF(QPointF(seen.left(), covered.bottom()), seen.bottomRight())};
}

} // namespace

PreviewPlacement placePreview(const QSize &shownSize, float zoom, const QPointF &usualOrigin,
                              const QRect &visible, const QRect &cover)
{
    const QSizeF size(shownSize);
    const QRectF seen(visible);
    const QRectF covered(cover);
    const QRectF usual(usualOrigin, size * qreal(zoom));
    // Offsets are truncated to whole pixels: allow the usual place that much.
    if (seen.adjusted(-1, -1, 1, 1).contains(usual) && !usual.intersects(covered))
        return {usual, zoom};

    const auto inner = [](const QRectF &room) { return room.adjusted(margin, margin, -margin, -margin); };
    QRectF best = inner(seen);
    float bestZoom = 0.0f;
    for (const QRectF &room : roomsAround(seen, covered)) {
        const float fitted = fittingZoom(size, zoom, inner(room));
        if (fitted > bestZoom) {
            bestZoom = fitted;
            best = inner(room);
        }
    }
    // With the whole view covered, the preview shows under the cover rather than not at all.
    if (bestZoom <= 0.0f)
        bestZoom = fittingZoom(size, zoom, best);
    QRectF rect(QPointF(0, 0), size * qreal(bestZoom));
    rect.moveCenter(best.center());
    return {rect, bestZoom};
}
