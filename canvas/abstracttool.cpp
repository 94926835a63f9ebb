#include "abstracttool.h"

#include "scribblearea.h"

AbstractTool::AbstractTool(ScribbleArea *canvas)
    : canvas(canvas)
{
}

void AbstractTool::keyPress(QKeyEvent *)
{
}

void AbstractTool::updateCursor()
{
    canvas->unsetCursor();
}
