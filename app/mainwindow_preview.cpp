/*
 * Shows the result of a resize on the canvas while its size is still being chosen. Each request
 * goes two ways: previewWorker soon delivers a frame, and after a pause backgroundResizer computes
 * the full-size result, which replaces that frame. previewing gates both ways, and previewSerial
 * tells the frame last asked for from late ones. The document itself is not changed by this.
 */
#include "mainwindow.h"

#include "backgroundresizer.h"
#include "document.h"
#include "draggablescrollarea.h"
#include "previewframe.h"
#include "previewplacement.h"
#include "previewrequest.h"
#include "previewworker.h"
#include "resizedlg.h"
#include "scribblearea.h"

#include <QStatusBar>
#include <QTimer>

void MainWindow::startPreview()
{
    // Set first, because requestPreview does nothing without it.
    previewing = true;
    requestPreview(resizeDlg->targetSize());
}

void MainWindow::stopPreview(bool keepPicture)
{
    previewing = false;
    backgroundDelay->stop();
    // The picture stays on the canvas, but the raised serial turns away frames still on their way.
    if (keepPicture) {
        ++previewSerial;
        previewWorker->stop();
        resizeDlg->setPreviewBusy(false);
        statusBar()->clearMessage();
    } else {
        hidePreview();
    }
}

// Back to the document, as it was all along.
void MainWindow::hidePreview()
{
    ++previewSerial; // frames on their way are stale
    previewWorker->stop();
    canvas->clearPreview();
    // Forgotten along with the picture, or a request for the same size would count as already
    // shown.
    fullDetailShown = QSize();
    resizeDlg->setPreviewBusy(false);
    statusBar()->clearMessage();
}

void MainWindow::requestPreview(const QSize &size)
{
    if (!previewing)
        return;
    // Each request restarts the wait, so the full-size work begins only after the last change.
    // This comes before the live preview check, so it also happens with live preview off.
    backgroundDelay->start();
    const CarvingOptions options = resizeOptions();
    if (!resizeDlg->livePreview() || (size == fullDetailShown && options == fullDetailOptions))
        return;
    fullDetailShown = QSize();
    const Document::Snapshot snapshot = document->snapshot();
    PreviewRequest request;
    request.image = snapshot.image;
    request.marks = snapshot.marks;
    request.marked = !snapshot.marks.isEmpty();
    request.viewport = scrollArea->maximumViewportSize();
    request.target = size;
    request.options = options;
    request.markOpacity = ScribbleArea::markOpacity;
    // If request 7 follows request 6, showPreview drops the frame of 6 when it arrives.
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
    // The request reset fullDetailShown, so a match means the full result arrived before this
    // frame, which must not replace it.
    if (frame.target == fullDetailShown)
        return;
    // At the image's own size there is nothing to carve, and the document is shown instead.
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

// Once the size has stayed the same for a moment: the plain resize of it, at
// full size, within the memory budget.
void MainWindow::startBackgroundResize()
{
    const QSize target = resizeDlg->targetSize();
    const QImage &image = *canvas->image();
    // An earlier job is stopped as well, since its size is no longer wanted.
    if (!previewing || target == image.size()
        || BackgroundResizer::bytesNeeded(image.size(), target) > backgroundBudget) {
        backgroundResizer->stop();
        return;
    }
    const Document::Snapshot snapshot = document->snapshot();
    BackgroundResizer::Job job;
    job.image = snapshot.image;
    job.marks = snapshot.marks;
    job.target = target;
    job.options = resizeOptions();
    backgroundResizer->request(job);
}

// The very result OK would install, in place of the proxy's.
void MainWindow::showFullDetail(const QSize &target, const QImage &image)
{
    // A result of the size shown, carved with options no longer shown, is stale.
    const CarvingOptions options = resizeOptions();
    if (!previewing || !resizeDlg->livePreview() || target != resizeDlg->targetSize()
        || !backgroundResizer->serves(*canvas->image(), target, options))
        return;
    // Scaled to what the view shows: 3000 x 2000 at zoom 0.25 becomes 750 x 500. A side that
    // rounds to 0 is kept at 1 pixel.
    const float zoom = canvas->previewPlacement(target).zoom;
    const QSize shown = (QSizeF(target) * zoom).toSize().expandedTo(QSize(1, 1));
    canvas->setPreview(image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       target);
    // Size and options are kept together: requestPreview skips its work only when both still
    // match.
    fullDetailShown = target;
    fullDetailOptions = options;
    resizeDlg->setPreviewBusy(false);
    statusBar()->showMessage(
        tr("Preview: %1 x %2, full detail").arg(target.width()).arg(target.height()));
}
