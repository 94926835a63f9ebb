#ifndef MARKERTOOL_H
#define MARKERTOOL_H

#include "abstracttool.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class MarkerCommand;

// A round brush of markerSize image pixels. A stroke runs from a left press
// to the next release of any button, shows up in the layer while the mouse
// moves and becomes one MarkerCommand on the undo stack. With Shift held the
// stroke keeps to a horizontal or vertical line. The size a stroke began
// with holds to its end; a stroke whose layer is about to change (an undo,
// a redo, a clear, another image) is dropped with its live marks.
class MarkerTool : public AbstractTool
{
    Q_OBJECT

public:
    explicit MarkerTool(ScribbleArea *canvas);
    ~MarkerTool() override;

    void mousePress(QMouseEvent *event) override;
    void mouseMove(QMouseEvent *event) override;
    void mouseRelease(QMouseEvent *event) override;
    void paint(QPainter &painter) override;
    void updateCursor() override;

public slots:
    void setMarkerSize(int markerSize);
    void dropUnfinished() override;

private:
    void extendStrokeBounds(const QPoint &point);
    void constrainPoint(QPoint &point, bool shift);
    void paintSegment(const QPoint &from, const QPoint &to);
    // Paints the last segment and hands the stroke to the undo stack.
    void endStroke(const QPoint &point);
    // How far the brush reaches beyond a point, with a little to spare.
    int brushMargin() const;
    // Every pixel the stroke so far may have painted.
    QRect strokeRect() const;

    // Not yet on the undo stack; made at the press so that it captures the
    // layer before the stroke is painted.
    MarkerCommand *strokeCommand;
    bool drawing;
    QVector<QPoint> strokePoints;
    int markerSize;
    // The brush size of the stroke in progress.
    int strokeWidth;
    QRect strokeBounds;
    int shiftCount;
    bool shiftHorizontal;
};

#endif
