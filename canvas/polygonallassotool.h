#ifndef POLYGONALLASSOTOOL_H
#define POLYGONALLASSOTOOL_H

#include "abstractlassotool.h"

#include <QPoint>

// Polygonal selection: every left click adds a vertex, a click near the
// first vertex fills the polygon and Escape discards it. A rubber band runs
// from the last vertex to the pointer. An unfinished polygon survives tool
// changes and can be continued when the tool is chosen again; another image
// drops it.
class PolygonalLassoTool : public AbstractLassoTool
{
    Q_OBJECT

public:
    explicit PolygonalLassoTool(ScribbleArea *canvas);

    void mousePress(QMouseEvent *event) override;
    void mouseMove(QMouseEvent *event) override;
    void mouseRelease(QMouseEvent *event) override;
    void paint(QPainter &painter) override;
    void keyPress(QKeyEvent *event) override;

private:
    // Radius of the closing target around the first vertex: about eight
    // screen pixels.
    int closingRadius() const;
    bool closesAt(const QPoint &point) const;
    QRect closingTarget() const;
    void moveRubberBand(const QPoint &point);

    QPoint pointerPos;
};

#endif
