#include "mainwindow.h"

#include "dialoglayout.h"
#include "document.h"
#include "draggablescrollarea.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "targetrange.h"

#include <QProgressDialog>
#include <QTimer>

#include <utility>

void MainWindow::resize()
{
    if (document->isBusy())
        return;

    const QSize imageSize = canvas->image()->size();
    const QSize unimportant = MarkLayers::extent(canvas->bounds(ScribbleArea::Unimportant));

    resizeDlg->setTargetRange(
        TargetRange::fromMarks(imageSize, *canvas->layer(ScribbleArea::Important)));
    resizeDlg->setImageSize(imageSize.width(), imageSize.height());
    if (unimportant.width() > unimportant.height())
        resizeDlg->setSuggestedSize(imageSize.width(), imageSize.height() - unimportant.height());
    else
        resizeDlg->setSuggestedSize(imageSize.width() - unimportant.width(), imageSize.height());
    resizeDlg->setLivePreview(livePreview);
    placeResizeDlg();
    document->startPreview(resizeChoice(resizeDlg->targetSize()));
    const int answer = resizeDlg->exec();
    const QSize target = resizeDlg->targetSize();
    const bool resizing = answer == QDialog::Accepted && target != imageSize;
    // The resize shows the last preview until its result replaces it.
    document->stopPreview(resizing);
    livePreview = resizeDlg->livePreview();
    if (answer != QDialog::Accepted)
        return;

    targetWidth = target.width();
    targetHeight = target.height();
    if (QSize(targetWidth, targetHeight) == imageSize) {
        showMessage(tr("Size not changed."));
        return;
    }

    if (document->beginResize(target, resizeOptions()))
        resizeThread->start();
}

// The progress dialog blocks input only until a cancel hides it; the canvas
// and the document's actions stay off until the worker's end is handled.
void MainWindow::showBusy()
{
    updateActions();
    switch (document->busy()) {
    case Document::Busy::Idle:
        busyDelay->stop();
        progressDialog->reset();
        break;
    case Document::Busy::Resizing:
        // A result carved in the background, or nearly, needs no progress dialog.
        if (document->handsOver())
            showProgress(tr("Resizing..."), document->handOverPercent(), busyDelay->interval());
        else
            showProgress(tr("Resizing..."));
        break;
    case Document::Busy::Removing:
        showProgress(tr("Removing the marked content..."));
        break;
    case Document::Busy::FindingFaces:
        showProgress(tr("Finding faces..."));
        // The detector tells nothing of its progress.
        progressDialog->setRange(0, 0);
        break;
    }
}

void MainWindow::showProgress(const QString &label, int percentDone, int delay)
{
    progressDialog->setLabelText(label);
    progressDialog->setRange(0, 100);
    progressDialog->setValue(0);
    // Past the start, and hidden for delay: the dialog's own timer must not
    // take the time since its last use for this run's.
    if (percentDone > 0)
        progressDialog->setValue(percentDone);
    progressDialog->setModal(true);
    if (delay > 0)
        busyDelay->start(delay);
    else
        progressDialog->show();
}

// Beside the image rather than over its centre, so that the preview shows.
void MainWindow::placeResizeDlg()
{
    QWidget *viewport = scrollArea->viewport();
    const QRect shown = canvas->mapRectFromImage(canvas->image()->rect());
    const QRect image = QRect(canvas->mapToGlobal(shown.topLeft()), shown.size())
                        & QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    resizeDlg->adjustSize();
    resizeDlg->move(placeBeside(image, frameGeometry(), resizeDlg->frameGeometry().size()));
}

CarvingOptions MainWindow::resizeOptions() const
{
    CarvingOptions options = resizeDlg->carvingOptions();
    options.energy = seamEnergy;
    return options;
}

ResizeChoice MainWindow::resizeChoice(const QSize &size) const
{
    ResizeChoice choice;
    choice.target = size;
    choice.options = resizeOptions();
    choice.live = resizeDlg->livePreview();
    choice.viewport = scrollArea->maximumViewportSize();
    return choice;
}

void MainWindow::requestPreview(const QSize &size)
{
    document->requestPreview(resizeChoice(size));
}

void MainWindow::livePreviewToggled(bool on)
{
    ResizeChoice choice = resizeChoice(resizeDlg->targetSize());
    choice.live = on;
    document->setLivePreview(choice);
}

void MainWindow::resizeProgress(int value)
{
    // Reports still queued after a cancel or a finished run would bring the
    // hidden dialog back.
    if (document->isBusy() && progressDialog->isVisible())
        progressDialog->setValue(value);
}

void MainWindow::resizeCanceled()
{
    document->cancel();
}

void MainWindow::resizeFinished()
{
    // A close during the run finishes it at once; the queued signal of the
    // thread may then still arrive.
    if (document->busy() != Document::Busy::Resizing)
        return;

    const QString text = document->finishResize(resultImage.exchange(nullptr, std::memory_order_acquire));
    zoomToFit();
    if (!text.isEmpty())
        showMessage(text);
}

void MainWindow::resizeImage()
{
    resultImage.store(document->carve(QSize(targetWidth, targetHeight), progressCallback),
                      std::memory_order_release);
}
