#ifndef DRAGGABLESCROLLAREA_H
#define DRAGGABLESCROLLAREA_H

#include <QCursor>
#include <QPoint>
#include <QScrollArea>

// A scroll area whose view can be moved by dragging the image: with the middle
// button at any time, and with the left button while Space is held. Install
// it as event filter on its widget so that Space-dragging keeps the mouse
// away from the widget's own handling.
class DraggableScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit DraggableScrollArea(QWidget *parent = nullptr);

    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool dragButtonsHeld(const QMouseEvent *event) const;
    void showHand();
    void restoreCursor();

    QPoint lastPos;
    bool dragging;
    bool spaceMode;
    // The widget's own cursor (say the marker's brush), kept while the hand is shown.
    QCursor savedCursor;
};

#endif
