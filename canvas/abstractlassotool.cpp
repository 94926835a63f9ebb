/*
 * Holds the outline state the lasso tools share and turns a finished outline into one command. Pen
 * and repaint margin both derive from penWidth, so the repaint covers the line at each zoom.
 */
#include "abstractlassotool.h"

#include "lassocommand.h"
#include "scribblearea.h"

#include <QMouseEvent>

AbstractLassoTool::AbstractLassoTool(ScribbleArea *canvas)
    : AbstractTool(canvas)
    , drawing(false)
{
}

void AbstractLassoTool::dropUnfinished()
{
    drawing = false;
    outline.clear();
    canvas->update();
}

QPoint AbstractLassoTool::imagePoint(QMouseEvent *event) const
{
    return canvas->mapToImage(event->pos());
}

int AbstractLassoTool::penWidth() const
{
    // Two screen pixels in image pixels, rounded, at least 1: zoom 0.5 gives 4, zoom 1 gives 2,
    // zoom 8 gives 1.
    return int(qMax(1.0f, 2.0f / canvas->zoomFactor() + 0.5f));
}

QPen AbstractLassoTool::outlinePen() const
{
    return QPen(QBrush(Qt::black), penWidth(), Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

void AbstractLassoTool::repaintArea(const QRect &rect) const
{
    // Not clamped to the image: the outline may be drawn over the margin
    // around a centred image.
    const int margin = penWidth() / 2 + 2;
    canvas->updateImageRect(rect.adjusted(-margin, -margin, margin, margin));
}

void AbstractLassoTool::fillOutline(const QRect &drawnArea)
{
    drawing = false;
    canvas->pushEdit(new LassoCommand(canvas, outline));
    outline.clear();
    repaintArea(drawnArea);
}
