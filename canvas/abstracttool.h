#ifndef ABSTRACTTOOL_H
#define ABSTRACTTOOL_H

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class ScribbleArea;

// A marking tool: the canvas hands it its pointer and key events and, while
// painting, a painter set up in image coordinates.
class AbstractTool : public QObject
{
    Q_OBJECT

public:
    explicit AbstractTool(ScribbleArea *canvas);

    virtual void mousePress(QMouseEvent *event) = 0;
    virtual void mouseMove(QMouseEvent *event) = 0;
    virtual void mouseRelease(QMouseEvent *event) = 0;
    virtual void paint(QPainter &painter) = 0;
    virtual void keyPress(QKeyEvent *event);
    virtual void updateCursor();

protected:
    ScribbleArea *canvas;
};

#endif
