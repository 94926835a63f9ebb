#include "markertool.h"

MarkerTool::MarkerTool(ScribbleArea *canvas)
    : AbstractTool(canvas)
{
}

void MarkerTool::mousePress(QMouseEvent *)
{
}

void MarkerTool::mouseMove(QMouseEvent *)
{
}

void MarkerTool::mouseRelease(QMouseEvent *)
{
}

void MarkerTool::paint(QPainter &)
{
}

void MarkerTool::setMarkerSize(int)
{
}

