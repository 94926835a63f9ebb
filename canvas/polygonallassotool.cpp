/*
 * Builds a polygon selection click by click and draws it with a rubber band to the pointer. A left
 * press starts the outline, adds a vertex or closes it, depending on drawing and on closesAt();
 * pointer moves only shift the band. outline holds the clicked vertices and pointerPos the loose
 * end. The closing helpers read outline.first(), so they may only run once a vertex is there.
 */
#include "polygonallassotool.h"

#include "scribblearea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PolygonalLassoTool::PolygonalLassoTool(ScribbleArea *canvas)
    : AbstractLassoTool(canvas)
{
}

void PolygonalLassoTool::mousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = imagePoint(event);

    if (!drawing) {
        outline.clear();
        outline.append(point);
        pointerPos = point;
        drawing = true;
        // The vertex has to be in outline by now, because closingTarget() is centred on
        // outline.first().
        repaintArea(closingTarget());
    } else if (closesAt(point)) {
        // The closing click is not a vertex.
        fillOutline(outline.boundingRect() | QRect(pointerPos, pointerPos) | closingTarget());
        // Set after the fill, whose rectangle must still cover the old end of the band.
        pointerPos = point;
    } else {
        // Comes before the append: the band to erase still hangs on the previous vertex, which is
        // outline.last() only until then.
        moveRubberBand(point);
        outline.append(point);
    }
}

void PolygonalLassoTool::mouseMove(QMouseEvent *event)
{
    if (drawing)
        moveRubberBand(imagePoint(event));
}

void PolygonalLassoTool::mouseRelease(QMouseEvent *)
{
}

void PolygonalLassoTool::paint(QPainter &painter)
{
    if (!drawing)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(outlinePen());
    painter.setBrush(Qt::white);
    painter.drawEllipse(closingTarget());
    // A copy, so that the pointer position is drawn as an end point without becoming a vertex.
    QPolygon band = outline;
    band.append(pointerPos);
    painter.drawPolyline(band);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PolygonalLassoTool::keyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        dropUnfinished();
}

int PolygonalLassoTool::closingRadius() const
{
    // In image pixels, so it shrinks as the zoom grows: 8 / 2 + 0.5 gives 4 at zoom 2, 16 at zoom
    // 0.5, and at zoom 32 the lower limit of 1 applies.
    return int(qMax(1.0f, 8.0f / canvas->zoomFactor() + 0.5f));
}

bool PolygonalLassoTool::closesAt(const QPoint &point) const
{
    // Clicks count within twice the drawn radius, in a square: with radius 4 an offset of 7 on
    // either axis still closes, 8 does not.
    const int tolerance = 2 * closingRadius();
    const QPoint &first = outline.first();
    return qAbs(point.x() - first.x()) < tolerance && qAbs(point.y() - first.y()) < tolerance;
}

QRect PolygonalLassoTool::closingTarget() const
{
    const int radius = closingRadius();
    const QPoint &first = outline.first();
    // QRect includes both corners, hence the - 1: radius 4 around x = 10 covers 6 to 13, eight
    // pixels.
    return QRect(QPoint(first.x() - radius, first.y() - radius),
                 QPoint(first.x() + radius - 1, first.y() + radius - 1));
}

// The band is repainted where it was and where it goes, so that it follows
// the pointer without lagging one move behind.
void PolygonalLassoTool::moveRubberBand(const QPoint &point)
{
    const QPoint &last = outline.last();
    repaintArea(QRect(last, last) | QRect(pointerPos, pointerPos) | QRect(point, point));
    pointerPos = point;
}
