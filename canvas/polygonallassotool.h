#ifndef POLYGONALLASSOTOOL_H
#define POLYGONALLASSOTOOL_H

#include "abstracttool.h"

class PolygonalLassoTool : public AbstractTool
{
    Q_OBJECT

public:
    explicit PolygonalLassoTool(ScribbleArea *canvas);

    void mousePress(QMouseEvent *event) override;
    void mouseMove(QMouseEvent *event) override;
    void mouseRelease(QMouseEvent *event) override;
    void paint(QPainter &painter) override;
};

#endif
