#include "mainwindow.h"

#include "draggablescrollarea.h"
#include "previewframe.h"
#include "previewrequest.h"
#include "previewworker.h"
#include "resizedlg.h"
#include "scribblearea.h"

#include <QStatusBar>

void MainWindow::startPreview()
{
    previewing = true;
    requestPreview(resizeDlg->targetSize());
}

void MainWindow::stopPreview()
{
    previewing = false;
    hidePreview();
}

// Back to the document, as it was all along.
void MainWindow::hidePreview()
{
    ++previewSerial; // frames on their way are stale
    previewWorker->stop();
    canvas->clearPreview();
    resizeDlg->setPreviewBusy(false);
    statusBar()->clearMessage();
}

void MainWindow::requestPreview(const QSize &size)
{
    if (!previewing || !resizeDlg->livePreview())
        return;
    PreviewRequest request;
    request.image = *canvas->image();
    request.importantLayer = *canvas->layer(ScribbleArea::Important);
    request.unimportantLayer = *canvas->layer(ScribbleArea::Unimportant);
    request.importantBounds = canvas->bounds(ScribbleArea::Important);
    request.marked = canvas->hasMarks();
    request.viewport = scrollArea->maximumViewportSize();
    request.target = size;
    request.markOpacity = ScribbleArea::markOpacity;
    request.serial = ++previewSerial;
    previewWorker->request(request);
    resizeDlg->setPreviewBusy(true);
}

void MainWindow::showPreview(const PreviewFrame &frame)
{
    if (!previewing || frame.serial != previewSerial)
        return;
    resizeDlg->setPreviewBusy(false);
    // A failed carving leaves the last preview.
    if (frame.picture.isNull())
        return;
    if (frame.target == canvas->image()->size())
        canvas->clearPreview();
    else
        canvas->setPreview(frame.picture, frame.target);
    statusBar()->showMessage(
        tr("Preview: %1 x %2").arg(frame.target.width()).arg(frame.target.height()));
}

void MainWindow::livePreviewToggled(bool on)
{
    if (!previewing)
        return;
    if (on)
        requestPreview(resizeDlg->targetSize());
    else
        hidePreview();
}
