/*
 * Gathers image points from a left press until the release, repainting each new segment, then
 * passes the outline's bounding rectangle to fillOutline.
 */
#include "lassotool.h"

#include <QMouseEvent>
#include <QPainter>

LassoTool::LassoTool(ScribbleArea *canvas)
    : AbstractLassoTool(canvas)
{
}

void LassoTool::mousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    outline.clear();
    drawing = true;
    outline.append(imagePoint(event));
}

void LassoTool::mouseMove(QMouseEvent *event)
{
    if (!drawing)
        return;
    // The release was missed, so the outline is filled from the points gathered so far, without
    // this one.
    if (releaseWentElsewhere(event)) {
        fillOutline(outline.boundingRect());
        return;
    }
    const QPoint point = imagePoint(event);
    // Uniting two one-pixel rectangles gives a valid area whichever way the pointer moved.
    const QRect segment = QRect(outline.last(), outline.last()) | QRect(point, point);
    outline.append(point);
    repaintArea(segment);
}

void LassoTool::mouseRelease(QMouseEvent *)
{
    if (drawing)
        fillOutline(outline.boundingRect());
}

void LassoTool::paint(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (drawing && outline.size() > 1) {
        painter.setPen(outlinePen());
        painter.drawPolyline(outline);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}
