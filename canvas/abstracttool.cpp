/*
 * Ties a tool to its canvas and supplies the default reactions that tools may override.
 */
#include "abstracttool.h"

#include "scribblearea.h"

#include <QMouseEvent>

AbstractTool::AbstractTool(ScribbleArea *canvas)
    : canvas(canvas)
{
    // The slot is virtual, so a subclass's override runs.
    connect(canvas, SIGNAL(imageAboutToChange()), this, SLOT(dropUnfinished()));
}

void AbstractTool::dropUnfinished()
{
}

void AbstractTool::keyPress(QKeyEvent *)
{
}

void AbstractTool::updateCursor()
{
    canvas->unsetCursor();
}

bool AbstractTool::releaseWentElsewhere(const QMouseEvent *move)
{
    return !(move->buttons() & Qt::LeftButton);
}
