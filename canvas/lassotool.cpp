#include "lassotool.h"

LassoTool::LassoTool(ScribbleArea *canvas)
    : AbstractTool(canvas)
{
}

void LassoTool::mousePress(QMouseEvent *)
{
}

void LassoTool::mouseMove(QMouseEvent *)
{
}

void LassoTool::mouseRelease(QMouseEvent *)
{
}

void LassoTool::paint(QPainter &)
{
}

