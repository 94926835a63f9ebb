#ifndef MARKERTOOL_H
#define MARKERTOOL_H

#include "abstracttool.h"

class MarkerTool : public AbstractTool
{
    Q_OBJECT

public:
    explicit MarkerTool(ScribbleArea *canvas);

    void mousePress(QMouseEvent *event) override;
    void mouseMove(QMouseEvent *event) override;
    void mouseRelease(QMouseEvent *event) override;
    void paint(QPainter &painter) override;

public slots:
    void setMarkerSize(int markerSize);
};

#endif
