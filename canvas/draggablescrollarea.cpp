/*
 * Scrolls the view by the distance the pointer moves while a drag button is held. Mouse events
 * arrive either directly or, while Space is down, through eventFilter, which passes the widget's
 * events to the same handlers and stops them there. spaceMode and dragging decide who shows the
 * hand and who gives the widget its own cursor back.
 */
#include "draggablescrollarea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

DraggableScrollArea::DraggableScrollArea(QWidget *parent)
    : QScrollArea(parent)
    , dragging(false)
    , spaceMode(false)
{
    setAttribute(Qt::WA_MouseTracking);
}

bool DraggableScrollArea::dragButtonsHeld(const QMouseEvent *event) const
{
    return (event->buttons() & Qt::MiddleButton)
            || (spaceMode && (event->buttons() & Qt::LeftButton));
}

void DraggableScrollArea::showHand()
{
    // Without a widget there is no cursor to save or change.
    if (!widget())
        return;
    savedCursor = widget()->cursor();
    widget()->setCursor(Qt::OpenHandCursor);
}

void DraggableScrollArea::restoreCursor()
{
    if (widget())
        widget()->setCursor(savedCursor);
}

void DraggableScrollArea::keyPressEvent(QKeyEvent *event)
{
    // Key repeat sends further presses; without the spaceMode test the second would save the hand
    // as the widget's own cursor.
    if (event->key() == Qt::Key_Space && !spaceMode) {
        showHand();
        spaceMode = true;
    }
    QScrollArea::keyPressEvent(event);
}

void DraggableScrollArea::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        restoreCursor();
        spaceMode = false;
    }
    QScrollArea::keyReleaseEvent(event);
}

void DraggableScrollArea::mousePressEvent(QMouseEvent *event)
{
    if (dragButtonsHeld(event)) {
        dragging = true;
        // In space mode the hand is already shown.
        if (!spaceMode)
            showHand();
        // Global positions, since the widget's own coordinates shift under the pointer as the view
        // scrolls.
        lastPos = event->globalPos();
    } else {
        dragging = false;
    }
    QScrollArea::mousePressEvent(event);
}

void DraggableScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    if (dragButtonsHeld(event)) {
        // The image follows the pointer.
        const QPoint pos = event->globalPos();
        // A pointer going from x 100 to 90 raises the value by 10, so the image moves 10 pixels
        // left; the scroll bar keeps the value within its range.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + lastPos.x() - pos.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + lastPos.y() - pos.y());
        lastPos = pos;
    }
    QScrollArea::mouseMoveEvent(event);
}

void DraggableScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragging) {
        // In space mode the hand stays for the next drag.
        if (!spaceMode)
            restoreCursor();
        dragging = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

bool DraggableScrollArea::eventFilter(QObject *object, QEvent *event)
{
    // While Space is held the widget's tools see no mouse at all.
    if (spaceMode) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::FocusOut:
            // Space was released elsewhere: without this the left button would keep dragging.
            restoreCursor();
            spaceMode = false;
            return true;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(object, event);
}
