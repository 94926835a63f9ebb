#include "polygonallassotool.h"

PolygonalLassoTool::PolygonalLassoTool(ScribbleArea *canvas)
    : AbstractTool(canvas)
{
}

void PolygonalLassoTool::mousePress(QMouseEvent *)
{
}

void PolygonalLassoTool::mouseMove(QMouseEvent *)
{
}

void PolygonalLassoTool::mouseRelease(QMouseEvent *)
{
}

void PolygonalLassoTool::paint(QPainter &)
{
}

