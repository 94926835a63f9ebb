#include "markercommand.h"

#include "scribblearea.h"

#include <QPainter>

MarkerCommand::MarkerCommand(ScribbleArea *canvas)
    : MaskChangeCommand(canvas)
    , markValue(canvas->markColor)
{
}

void MarkerCommand::redo()
{
    canvas->prepareMaskChange();
    QPainter painter;
    beginPainting(painter);
    painter.setPen(QPen(QBrush(QColor::fromRgba(markValue)), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Qt draws nothing for a line of zero length, so a click is painted as a dot.
    if (strokePolyline.size() > 1 && strokePolyline.count(strokePolyline.first()) == strokePolyline.size())
        painter.drawPoint(strokePolyline.first());
    else if (!strokePolyline.isEmpty())
        painter.drawPolyline(strokePolyline.constData(), strokePolyline.size());
    painter.end();
    MaskChangeCommand::redo();
}
