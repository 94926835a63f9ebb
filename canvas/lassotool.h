#ifndef LASSOTOOL_H
#define LASSOTOOL_H

#include "abstracttool.h"

class LassoTool : public AbstractTool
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
