#ifndef LASSOTOOL_H
#define LASSOTOOL_H

#include "abstractlassotool.h"

// Free-hand selection: the outline follows the pointer while the left button
// is held and is filled when a button is released, closed by the straight
// line back to its start.
class LassoTool : public AbstractLassoTool
{
    Q_OBJECT

public:
    explicit LassoTool(ScribbleArea *canvas);

    void mousePress(QMouseEvent *event) override;
    void mouseMove(QMouseEvent *event) override;
    void mouseRelease(QMouseEvent *event) override;
    void paint(QPainter &painter) override;
};

#endif
