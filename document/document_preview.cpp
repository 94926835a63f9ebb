/*
 * Keeps the canvas preview in step with the resize dialog by two routes. requestPreview sends a
 * snapshot to previewWorker, whose frames showPreview puts on the canvas; it also restarts
 * backgroundDelay, after which the full-size resize is carved for showFullDetail. previewSerial
 * tells current frames from stale ones. fullDetailShown and fullDetailOptions record the
 * full-detail picture on the canvas, so that it is neither requested again nor covered by a frame.
 */
#include "document.h"

#include "backgroundresizer.h"
#include "previewframe.h"
#include "previewplacement.h"
#include "previewrequest.h"
#include "previewworker.h"
#include "scribblearea.h"

#include <QTimer>

void Document::startPreview(const ResizeChoice &choice)
{
    previewing = true;
    requestPreview(choice);
}

void Document::stopPreview(bool keepPicture)
{
    previewing = false;
    backgroundDelay->stop();
    if (keepPicture) {
        // The background resize is left running, so that beginResize can take it over if it serves
        // the chosen size.
        stopPreviewFrames();
    } else {
        hidePreview();
        backgroundResizer->stop();
    }
}

void Document::stopPreviewFrames()
{
    ++previewSerial; // frames on their way are stale
    previewWorker->stop();
    emit previewBusyChanged(false);
    emit statusMessage(QString(), 0);
}

void Document::hidePreview()
{
    stopPreviewFrames();
    canvas->clearPreview();
    // An invalid size equals no real target, so the next live request is not skipped as already
    // shown.
    fullDetailShown = QSize();
}

void Document::requestPreview(const ResizeChoice &choice)
{
    if (!previewing)
        return;
    dialogChoice = choice;
    // Starting a running timer begins its wait again, so quick changes of size lead to one
    // background resize. This happens with the live preview off as well.
    backgroundDelay->start();
    if (!choice.live || (choice.target == fullDetailShown && choice.options == fullDetailOptions))
        return;
    // With 800 x 600 shown in full detail and only the options changed, showPreview would
    // otherwise drop the new frames for having the size already shown.
    fullDetailShown = QSize();
    const Snapshot snapshot = this->snapshot();
    PreviewRequest request;
    request.image = snapshot.image;
    request.marks = snapshot.marks;
    request.marked = !snapshot.marks.isEmpty();
    request.viewport = choice.viewport;
    request.target = choice.target;
    request.options = choice.options;
    request.markOpacity = ScribbleArea::markOpacity;
    // If the last serial was 4, this request carries 5, and a frame numbered 4 that arrives later
    // is dropped.
    request.serial = ++previewSerial;
    previewWorker->request(request);
    emit previewBusyChanged(true);
}

void Document::setLivePreview(const ResizeChoice &choice)
{
    if (!previewing)
        return;
    if (choice.live) {
        requestPreview(choice);
    } else {
        // Kept although nothing is shown, since startBackgroundResize reads its size and options
        // from here.
        dialogChoice = choice;
        hidePreview();
    }
}

void Document::showPreview(const PreviewFrame &frame)
{
    if (!previewing || frame.serial != previewSerial)
        return;
    // A sketch stands in until its frame comes.
    emit previewBusyChanged(frame.sketch);
    // A failed carving leaves the last preview.
    if (frame.picture.isNull())
        return;
    // A late frame of the same size must not cover the full-detail picture.
    if (frame.target == fullDetailShown)
        return;
    if (frame.target == canvas->image()->size())
        canvas->clearPreview();
    else
        canvas->setPreview(frame.picture, frame.target);
    emit statusMessage(tr("Preview: %1 x %2").arg(frame.target.width()).arg(frame.target.height()),
                       0);
}

// Once the size has stayed the same for a moment: the plain resize of it, at
// full size, within the memory budget.
void Document::startBackgroundResize()
{
    const QImage *image = canvas->image();
    if (!previewing || !image || dialogChoice.target == image->size()
        || BackgroundResizer::bytesNeeded(image->size(), dialogChoice.target) > backgroundBudget) {
        // Also ends a job for an earlier choice, which is no longer wanted.
        backgroundResizer->stop();
        return;
    }
    const Snapshot snapshot = this->snapshot();
    BackgroundResizer::Job job;
    job.image = snapshot.image;
    job.marks = snapshot.marks;
    job.target = dialogChoice.target;
    job.options = dialogChoice.options;
    backgroundResizer->request(job);
}

// The very result OK would install, in place of the proxy's.
void Document::showFullDetail(const QSize &target, const QImage &image)
{
    // A result of the size shown, carved with options no longer shown, is stale.
    if (!previewing || !dialogChoice.live || target != dialogChoice.target
        || !backgroundResizer->serves(*canvas->image(), target, dialogChoice.options))
        return;
    const float zoom = canvas->previewPlacement(target).zoom;
    // At zoom 0.25 a target of 1000 x 1 rounds to 250 x 0; expandedTo makes it 250 x 1, because
    // scaling to an empty size gives a null image.
    const QSize shown = (QSizeF(target) * zoom).toSize().expandedTo(QSize(1, 1));
    canvas->setPreview(image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       target);
    fullDetailShown = target;
    fullDetailOptions = dialogChoice.options;
    emit previewBusyChanged(false);
    emit statusMessage(
        tr("Preview: %1 x %2, full detail").arg(target.width()).arg(target.height()), 0);
}
