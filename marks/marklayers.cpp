/*
 * Creates blank mark layers and brings painted ones into a consistent state. The bounds are
 * computed only in settle, and isEmpty looks at the bounds alone, so settle must run after pixels
 * change.
 */
#include "marklayers.h"

namespace {

QRect markedBounds(const QImage &layer)
{
    // Starts inside out, so the first marked pixel sets all four edges; right stays -1 when
    // nothing is marked.
    int left = layer.width(), top = layer.height(), right = -1, bottom = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (!line[x])
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

MarkLayers MarkLayers::empty(const QSize &size)
{
    MarkLayers marks;
    marks.important = QImage(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the fill is what makes the layer unmarked.
    marks.important.fill(0);
    marks.unimportant = QImage(size, QImage::Format_ARGB32);
    marks.unimportant.fill(0);
    return marks;
}

void MarkLayers::settle()
{
    for (int y = 0; y < important.height(); ++y) {
        const QRgb *kept = reinterpret_cast<const QRgb *>(important.constScanLine(y));
        // Both layers must have the same size, as the important one's width and height drive the
        // loop.
        QRgb *given = reinterpret_cast<QRgb *>(unimportant.scanLine(y));
        for (int x = 0; x < important.width(); ++x) {
            if (kept[x])
                given[x] = 0;
        }
    }
    // Measured after the clearing above, or the unimportant bounds could enclose marks just
    // removed.
    importantBounds = markedBounds(important);
    unimportantBounds = markedBounds(unimportant);
}

bool MarkLayers::isEmpty() const
{
    return !importantBounds.isValid() && !unimportantBounds.isValid();
}

QSize MarkLayers::size() const
{
    return important.size();
}
