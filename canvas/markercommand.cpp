/*
 * Paints a whole marker stroke again from its points, width and the colour taken at the press,
 * whatever the canvas's colour is now.
 */
#include "markercommand.h"

#include "scribblearea.h"
#include "strokepainting.h"

#include <QPainter>

MarkerCommand::MarkerCommand(ScribbleArea *canvas)
    : MaskChangeCommand(canvas)
    , markValue(canvas->markColor())
{
}

void MarkerCommand::redo()
{
    canvas->prepareMaskChange();
    QPainter painter;
    beginPainting(painter);
    drawStroke(painter, strokePolyline, markValue, strokeWidth);
    painter.end();
    MaskChangeCommand::redo();
}
