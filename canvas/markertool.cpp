#include "markertool.h"

#include "markercommand.h"
#include "scribblearea.h"
#include "strokepainting.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <climits>

namespace {

const int DefaultMarkerSize = 30;
// Below this many screen pixels the brush outline would hide the pointer.
const float SmallestBrushCursor = 8.0f;
// A brush outline wider than a screen shows nothing useful, and its pixmap
// (up to 8000 x 8000 at size 500 and zoom 16) would be rebuilt on every
// zoom step.
const float LargestBrushCursor = 1024.0f;
const qreal CursorOpacity = 0.4;

} // namespace

MarkerTool::MarkerTool(ScribbleArea *canvas)
    : AbstractTool(canvas)
    , strokeCommand(nullptr)
    , drawing(false)
    , markerSize(DefaultMarkerSize)
    , strokeWidth(DefaultMarkerSize)
    , shiftCount(0)
    , shiftHorizontal(false)
{
    connect(canvas, SIGNAL(maskAboutToChange()), this, SLOT(dropUnfinished()));
}

MarkerTool::~MarkerTool()
{
    delete strokeCommand;
}

void MarkerTool::mousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release went elsewhere and no move came since: the stroke ended
    // where it was last seen, as at a move without the button.
    if (drawing)
        endStroke(strokePoints.last());
    const QPoint point = canvas->mapToImage(event->pos());

    strokePoints.clear();
    strokeBounds.setCoords(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    extendStrokeBounds(point);
    shiftCount = 0;
    strokeWidth = markerSize;
    strokeCommand = new MarkerCommand(canvas);

    drawing = true;
    strokePoints.append(point);
}

void MarkerTool::mouseMove(QMouseEvent *event)
{
    if (!drawing)
        return;
    if (releaseWentElsewhere(event)) {
        endStroke(strokePoints.last());
        return;
    }
    QPoint point = canvas->mapToImage(event->pos());
    constrainPoint(point, event->modifiers() & Qt::ShiftModifier);
    extendStrokeBounds(point);
    paintSegment(strokePoints.last(), point);
    strokePoints.append(point);
}

void MarkerTool::mouseRelease(QMouseEvent *event)
{
    if (!drawing)
        return;
    QPoint point = canvas->mapToImage(event->pos());
    constrainPoint(point, event->modifiers() & Qt::ShiftModifier);
    endStroke(point);
}

void MarkerTool::endStroke(const QPoint &point)
{
    paintSegment(strokePoints.last(), point);
    strokePoints.append(point);
    extendStrokeBounds(point);

    // Over before the push, whose redo tells the tools that the mask changes.
    MarkerCommand *command = strokeCommand;
    strokeCommand = nullptr;
    drawing = false;
    command->strokePolyline = strokePoints;
    command->strokeWidth = strokeWidth;
    command->setEditRect(strokeRect());
    canvas->pushEdit(command);
    strokePoints.clear();
}

void MarkerTool::dropUnfinished()
{
    if (!drawing)
        return;
    drawing = false;
    QRect painted = strokeRect();
    strokeCommand->restoreSnapshot(painted);
    delete strokeCommand;
    strokeCommand = nullptr;
    strokePoints.clear();
    canvas->clampToImage(painted);
    canvas->updateImageRect(painted);
}

void MarkerTool::paint(QPainter &)
{
}

void MarkerTool::updateCursor()
{
    if (!canvas->image()) {
        canvas->unsetCursor();
        return;
    }
    // The brush's diameter on screen.
    const float diameter = float(float(markerSize) * canvas->zoomFactor() + 0.5);
    if (diameter < SmallestBrushCursor) {
        canvas->unsetCursor();
        return;
    }
    if (diameter > LargestBrushCursor) {
        canvas->setCursor(Qt::CrossCursor);
        return;
    }

    const int side = int(diameter);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(canvas->isErasing() ? QBrush(Qt::white)
                                         : QBrush(QColor::fromRgba(canvas->markColor())));
    painter.setOpacity(CursorOpacity);
    painter.setPen(Qt::black);
    const int last = int(diameter - 1) - 1;
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(last, last)));
    const int quarter = int(diameter * 0.25f);
    const int half = int(diameter * 0.5f);
    const int threeQuarters = int(diameter * 0.25f * 3);
    painter.drawLine(quarter, half, threeQuarters, half);
    painter.drawLine(half, quarter, half, threeQuarters);
    painter.end();

    // A hot spot of -1 puts it at the centre of the pixmap.
    canvas->setCursor(QCursor(pixmap, -1, -1));
}

void MarkerTool::setMarkerSize(int markerSize)
{
    this->markerSize = markerSize;
    // The size shortcuts work with every tool: a lasso keeps its own cursor.
    if (canvas->tool() == this)
        updateCursor();
}

void MarkerTool::extendStrokeBounds(const QPoint &point)
{
    strokeBounds.setLeft(qMin(strokeBounds.left(), point.x()));
    strokeBounds.setTop(qMin(strokeBounds.top(), point.y()));
    strokeBounds.setRight(qMax(strokeBounds.right(), point.x()));
    strokeBounds.setBottom(qMax(strokeBounds.bottom(), point.y()));
}

// With Shift held the direction is settled by the second sample and kept
// while Shift stays down; the first sample follows the last direction.
void MarkerTool::constrainPoint(QPoint &point, bool shift)
{
    if (!shift) {
        shiftCount = 0;
        return;
    }
    const QPoint &previous = strokePoints.last();
    if (++shiftCount == 2)
        shiftHorizontal = qAbs(point.x() - previous.x()) > qAbs(point.y() - previous.y());
    if (shiftHorizontal)
        point.setY(previous.y());
    else
        point.setX(previous.x());
}

void MarkerTool::paintSegment(const QPoint &from, const QPoint &to)
{
    QPainter painter;
    beginLayerPainting(painter, canvas->layer(canvas->importance()), canvas->isErasing());
    drawStroke(painter, {from, to}, canvas->markColor(), strokeWidth);
    painter.end();

    const int margin = brushMargin();
    QRect dirty = (QRect(from, from) | QRect(to, to)).adjusted(-margin, -margin, margin, margin);
    canvas->clampToImage(dirty);
    canvas->updateImageRect(dirty);
}

int MarkerTool::brushMargin() const
{
    return strokeWidth / 2 + 2;
}

QRect MarkerTool::strokeRect() const
{
    const int margin = brushMargin();
    return strokeBounds.normalized().adjusted(-margin, -margin, margin, margin);
}
