/*
 * Paints a closed outline and its inside into a mask layer as one undoable edit, again from the
 * kept points at each redo.
 */
#include "lassocommand.h"

#include "scribblearea.h"

#include <QPainter>
#include <QPainterPath>

LassoCommand::LassoCommand(ScribbleArea *canvas, const QPolygon &outline)
    : MaskChangeCommand(canvas)
    , polygon(outline)
    , markValue(canvas->markColor())
{
    setEditRect(polygon.boundingRect());
}

void LassoCommand::redo()
{
    canvas->prepareMaskChange();
    QPainterPath path;
    path.addPolygon(QPolygonF(polygon));

    QPainter painter;
    beginPainting(painter);
    painter.setPen(QPen(QColor::fromRgba(markValue), 1));
    // The painter has no brush yet, so this draws just the outline; fillPath then fills the
    // inside.
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.fillPath(path, QBrush(QColor::fromRgba(markValue)));
    painter.end();
    MaskChangeCommand::redo();
}
