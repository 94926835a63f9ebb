/*
 * Shows the image with two mask layers over it and hands mouse and key input to the active tool.
 * An importance value selects a layer together with its bounds, and the bounds alone decide
 * whether there are marks. commitEdit() brings bounds and overlap up to date after pixels were
 * changed, while pushEdit() puts a command on the undo stack. The layers are created anew with
 * each image, so code that touches them needs an image to be set first.
 */
#include "scribblearea.h"

#include "abstracttool.h"
#include "clearcommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

ScribbleArea::ScribbleArea(QWidget *parent)
    : ImageViewer(parent)
    , currentMarkColor(unimportantColor)
    , eraserMode(Painting)
    , currentImportance(Unimportant)
    , activeTool(nullptr)
    , history(new QUndoStack(this))
    , unimportantLayer(nullptr)
    , importantLayer(nullptr)
{
    setAttribute(Qt::WA_StaticContents);
    // Delivers moves with no button held, which the polygon's rubber band needs between clicks.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
}

// history is also a child of this widget. Deleting it here takes it off the list of children, so
// QObject does not delete it again.
ScribbleArea::~ScribbleArea()
{
    // The commands point back at this canvas: let them go while it is whole.
    delete history;
    delete unimportantLayer;
    delete importantLayer;
}

void ScribbleArea::setTool(AbstractTool *tool)
{
    activeTool = tool;
    updateCursor();
    // Tools draw over the canvas (an unfinished polygon): show the new one's.
    update();
}

AbstractTool *ScribbleArea::tool() const
{
    return activeTool;
}

void ScribbleArea::setImportance(int importance)
{
    currentImportance = importance;
    if (importance == Unimportant)
        currentMarkColor = unimportantColor;
    else if (importance == Important)
        currentMarkColor = importantColor;
    updateCursor();
}

void ScribbleArea::setEraserMode(int eraserMode)
{
    this->eraserMode = eraserMode;
    updateCursor();
}

void ScribbleArea::setZoomFactor(float zoomFactor)
{
    ImageViewer::setZoomFactor(zoomFactor);
    updateCursor();
}

void ScribbleArea::setImage(QImage *image)
{
    // Sent while the old image and layers are still in place, so that receivers can finish or drop
    // work on them.
    emit imageAboutToChange();
    ImageViewer::setImage(image);
    // The commands belong to the earlier image and must not be replayed on this one.
    // replaceImage() leaves the stack as it is.
    history->clear();
    if (!image)
        return;
    createLayers();
    update();
}

void ScribbleArea::replaceImage(QImage *image)
{
    emit imageAboutToChange();
    ImageViewer::setImage(image);
    if (!image)
        return;
    createLayers();
    emit zoomToFit();
    update();
}

// Needs a non-null image(). Pointers obtained from layer() earlier are invalid afterwards, and the
// bounds are reset without a maskChanged signal.
void ScribbleArea::createLayers()
{
    unimportantBounds = QRect();
    importantBounds = QRect();
    delete unimportantLayer;
    delete importantLayer;
    unimportantLayer = new QImage(MarkLayers::emptyLayer(image()->size()));
    importantLayer = new QImage(MarkLayers::emptyLayer(image()->size()));
}

void ScribbleArea::updateCursor()
{
    if (activeTool)
        activeTool->updateCursor();
}

QUndoStack *ScribbleArea::undoStack() const
{
    return history;
}

bool ScribbleArea::hasMarks() const
{
    // Looks at the bounds and not at the pixels, so whoever empties a layer must also reset its
    // bounds.
    return unimportantBounds.isValid() || importantBounds.isValid();
}

int ScribbleArea::importance() const
{
    return currentImportance;
}

QRgb ScribbleArea::markColor() const
{
    return currentMarkColor;
}

bool ScribbleArea::isErasing() const
{
    return eraserMode == Erasing;
}

QImage *ScribbleArea::layer(int importance) const
{
    // Any value other than Unimportant selects the important layer; bounds() and setBounds()
    // choose in the same way.
    return importance == Unimportant ? unimportantLayer : importantLayer;
}

QRect ScribbleArea::bounds(int importance) const
{
    return importance == Unimportant ? unimportantBounds : importantBounds;
}

void ScribbleArea::setBounds(int importance, const QRect &bounds)
{
    (importance == Unimportant ? unimportantBounds : importantBounds) = bounds;
    emitMaskChanged();
}

// Call it after the pixels have changed, with a rect that covers all of them. The union can only
// grow the bounds, so an edit that removes marks needs tighten to shrink them again.
void ScribbleArea::commitEdit(int importance, const QRect &rect, bool tighten)
{
    QRect grown = bounds(importance).united(rect);
    if (tighten)
        grown = tightBounds(layer(importance), grown);
    setBounds(importance, grown);
    removeOverlap(rect);
}

void ScribbleArea::pushEdit(QUndoCommand *command)
{
    // The stack takes ownership of the command and calls its redo() at once.
    history->push(command);
}

// Also changes the layer: inside rect, a pixel in neither of the two mark colours, such as a
// blended edge, is set to 0.
QRect ScribbleArea::tightBounds(QImage *layer, const QRect &rect)
{
    const QRect area = rect & layer->rect();
    // Starts inside out, so that the first mark sets all four edges. Marks at (3, 7) and (5, 6)
    // give left 3, top 6, right 5 and bottom 7; with no mark left stays above right, and the null
    // rectangle returned means no marks.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(layer->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] != unimportantColor && line[x] != importantColor) {
                line[x] = 0;
                continue;
            }
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (left > right)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ScribbleArea::removeOverlap(const QRect &rect)
{
    // Both layers have the image's size, so clipping to one of them serves for both.
    const QRect area = rect & importantLayer->rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *important = reinterpret_cast<const QRgb *>(importantLayer->constScanLine(y));
        QRgb *unimportant = reinterpret_cast<QRgb *>(unimportantLayer->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Where both layers are marked, the important mark wins.
            if (important[x] == importantColor)
                unimportant[x] = 0;
        }
    }
}

void ScribbleArea::emitMaskChanged()
{
    emit maskChanged(hasMarks());
}

void ScribbleArea::updateImageRect(const QRect &rect)
{
    // mapRectFromImage ends at the top-left corner of the last pixel, and the
    // painted offsets are truncated: widen by one pixel and one zoomed pixel.
    const int margin = int(zoomFactor()) + 1;
    // At zoom 2.5 the margin is 3: the right and bottom edges move out by 3, the left and top ones
    // by 1.
    update(mapRectFromImage(rect).adjusted(-1, -1, margin, margin));
}

// Call this before changing or saving the layers, as ReplaceMarksCommand does, so that receivers
// can still act on the marks as they are.
void ScribbleArea::prepareMaskChange()
{
    emit maskAboutToChange();
}

void ScribbleArea::clearMask()
{
    // push() runs the command's redo() before it returns, so the signal below follows the
    // clearing.
    history->push(new ClearCommand(this));
    emit maskChanged(false);
}

void ScribbleArea::mousePressEvent(QMouseEvent *event)
{
    passToTool(&AbstractTool::mousePress, event);
}

void ScribbleArea::mouseMoveEvent(QMouseEvent *event)
{
    passToTool(&AbstractTool::mouseMove, event);
}

void ScribbleArea::mouseReleaseEvent(QMouseEvent *event)
{
    passToTool(&AbstractTool::mouseRelease, event);
}

void ScribbleArea::passToTool(void (AbstractTool::*handle)(QMouseEvent *), QMouseEvent *event)
{
    if (!image())
        return;
    if (activeTool)
        (activeTool->*handle)(event);
    // Left ignored, as QWidget leaves it, so that the scroll area can drag
    // with the middle button.
    event->ignore();
}

void ScribbleArea::keyPressEvent(QKeyEvent *event)
{
    // Unlike the mouse handlers this does not ask for an image, so a tool's keyPress() must cope
    // with an empty canvas.
    if (activeTool)
        activeTool->keyPress(event);
    // Left ignored: the scroll area needs to see Space.
    QWidget::keyPressEvent(event);
}

void ScribbleArea::wheelEvent(QWheelEvent *event)
{
    // Never passed on: the wheel zooms and does not scroll. Qt hands wheel
    // events over ignored, so they must be accepted here.
    event->accept();
    if (!image())
        return;
    // Taken before the zoom changes. Mapped back afterwards, it gives the new place of the same
    // image pixel, which ensureVisible pairs with the pointer's position.
    const QPoint pixel = mapToImage(event->position().toPoint());
    const QPoint angle = event->angleDelta();
    // The axis with the larger turn counts, sign included. A delta of 120 adds 0.12, so zoom 1.0
    // becomes a request for 1.12.
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    setZoomFactor(float(zoomFactor() + 0.001 * delta));
    emit ensureVisible(mapFromImage(pixel), event->globalPosition().toPoint());
}

void ScribbleArea::paintEvent(QPaintEvent *event)
{
    ImageViewer::paintEvent(event);
    // A preview brings its own marks; the tools wait for the document.
    if (!image() || hasPreview())
        return;

    QPainter painter(this);
    painter.save();
    // Translating before scaling keeps the origin in widget pixels. After both, the painter works
    // in image pixels, the coordinates in which tools keep their points.
    painter.translate(imageOrigin());
    painter.scale(zoomFactor(), zoomFactor());
    painter.setOpacity(markOpacity);
    // The important layer is painted second and so lies on top. The opacity stays in force for the
    // tool's drawing too, until restore().
    painter.drawImage(QPoint(0, 0), *unimportantLayer);
    painter.drawImage(QPoint(0, 0), *importantLayer);
    if (activeTool)
        activeTool->paint(painter);
    painter.restore();
}

void ScribbleArea::resizeEvent(QResizeEvent *)
{
    // With WA_StaticContents a resize repaints only newly exposed parts, so a full repaint has to
    // be requested here.
    if (image())
        update();
}
