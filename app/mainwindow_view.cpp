#include "mainwindow.h"

#include "draggablescrollarea.h"
#include "scribblearea.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>

namespace {

const double ZoomStep = 0.12;

// Scales a scroll bar's value with its range, so that the same part of the
// image stays in view.
void keepRelativePosition(QScrollBar *bar, float oldMaximum, int oldValue)
{
    bar->setValue(oldMaximum > 0 ? int(float(bar->maximum()) / oldMaximum * float(oldValue)) : 0);
}

} // namespace

void MainWindow::zoomIn()
{
    setZoomKeepingView(float(canvas->zoomFactor() + ZoomStep));
}

void MainWindow::zoomOut()
{
    setZoomKeepingView(float(canvas->zoomFactor() - ZoomStep));
}

void MainWindow::normalSize()
{
    canvas->setZoomFactor(1.0f);
}

void MainWindow::setZoomKeepingView(float zoomFactor)
{
    QScrollBar *horizontal = scrollArea->horizontalScrollBar();
    QScrollBar *vertical = scrollArea->verticalScrollBar();
    const float horizontalMaximum = float(horizontal->maximum());
    const int horizontalValue = horizontal->value();
    const float verticalMaximum = float(vertical->maximum());
    const int verticalValue = vertical->value();

    canvas->setZoomFactor(zoomFactor);

    keepRelativePosition(horizontal, horizontalMaximum, horizontalValue);
    keepRelativePosition(vertical, verticalMaximum, verticalValue);
}

void MainWindow::zoomToFit()
{
    const QImage *image = canvas->image();
    if (!image)
        return;
    const QSize viewport = scrollArea->maximumViewportSize();
    canvas->setZoomFactor(qMin(float(viewport.width()) / float(image->width()),
                               float(viewport.height()) / float(image->height())));
    fittedZoom = canvas->zoomFactor();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollArea->viewport() && event->type() == QEvent::Resize && canvas->image()
        && canvas->zoomFactor() == fittedZoom)
        zoomToFit();
    return QMainWindow::eventFilter(watched, event);
}

// The zoom of what the canvas shows: a preview fitted into view may be
// smaller than the image.
void MainWindow::showZoom(float zoom)
{
    zoomLabel->setText(tr("%1%").arg(int(zoom * 100)));
}

void MainWindow::zoomFactorChanged(float zoomFactor)
{
    normalSizeAct->setEnabled(zoomFactor != 1.0f);
    zoomInAct->setEnabled(zoomFactor < ImageViewer::MaximumZoom);
    zoomOutAct->setEnabled(zoomFactor > ImageViewer::MinimumZoom);
}

void MainWindow::ensureVisible(QPoint pos, QPoint globalPos)
{
    // Scrolls so that the canvas point pos comes to lie under the pointer.
    const QPoint pointer = scrollArea->viewport()->mapFromGlobal(globalPos);
    scrollArea->horizontalScrollBar()->setValue(pos.x() - pointer.x());
    scrollArea->verticalScrollBar()->setValue(pos.y() - pointer.y());
}
