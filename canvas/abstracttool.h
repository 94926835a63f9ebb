#ifndef ABSTRACTTOOL_H
#define ABSTRACTTOOL_H

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class ScribbleArea;

// A marking tool: the canvas hands it its pointer and key events and, while
// painting, a painter set up in image coordinates. Every tool hears when the
// canvas's image is about to go, active or not: an unfinished polygon waits
// while another tool is used.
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

public slots:
    // The image a stroke or an outline in progress was begun on is about to
    // be replaced or closed: it means nothing on the next one and is
    // dropped. Does nothing by default.
    virtual void dropUnfinished();

protected:
    // Whether a drag in progress lost its release: a move came without the
    // left button, which was let go elsewhere (over the scroll area while
    // Space was held, or over a dialog). The drag then ends where it was
    // last seen.
    static bool releaseWentElsewhere(const QMouseEvent *move);

    ScribbleArea *canvas;
};

#endif
