#include "mainwindow.h"

#include "dialoglayout.h"
#include "backgroundresizer.h"
#include "document.h"
#include "draggablescrollarea.h"
#include "imagechangecommand.h"
#include "liquidresizer.h"
#include "removalresult.h"
#include "removalworker.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "targetrange.h"

#include <QAction>
#include <QProgressDialog>
#include <QTimer>
#include <QUndoStack>

#include <utility>

void MainWindow::resize()
{
    if (documentBusy())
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
    startPreview();
    const int answer = resizeDlg->exec();
    const QSize target = resizeDlg->targetSize();
    const CarvingOptions options = resizeOptions();
    const bool resizing = answer == QDialog::Accepted && target != imageSize;
    // The resize shows the last preview until its result replaces it.
    stopPreview(resizing);
    handingOver = resizing && backgroundResizer->serves(*canvas->image(), target, options);
    if (!handingOver)
        backgroundResizer->stop();
    livePreview = resizeDlg->livePreview();
    if (answer != QDialog::Accepted)
        return;

    targetWidth = target.width();
    targetHeight = target.height();
    targetOptions = options;
    if (QSize(targetWidth, targetHeight) == imageSize) {
        showMessage(tr("Size not changed."));
        return;
    }

    pendingCommand = beginImageChange();
    if (!pendingCommand) {
        backgroundResizer->stop();
        handingOver = false;
        canvas->clearPreview();
        return;
    }
    resizeCancel.reset();
    // A result carved in the background, or nearly, needs no progress dialog.
    if (handingOver)
        showBusy(tr("Resizing..."), backgroundResizer->percentDone(), busyDelay->interval());
    else
        showBusy(tr("Resizing..."));
    resizeThread->start();
}

// The progress dialog blocks input only until a cancel hides it; the canvas
// and the document's actions stay off until the worker's end is handled.
void MainWindow::showBusy(const QString &label, int percentDone, int delay)
{
    canvas->setEnabled(false);
    updateActions();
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

// The image before a resize or removal, kept for its undo; null, after a
// message, when it cannot be kept anywhere and the change must not be made.
ImageChangeCommand *MainWindow::beginImageChange()
{
    auto *command = new ImageChangeCommand(canvas);
    if (command->isRecorded())
        return command;
    delete command;
    showMessage(noHistoryRoomMessage());
    return nullptr;
}

QString MainWindow::noHistoryRoomMessage() const
{
    return tr("There is not enough space to keep the undo history for this change. Nothing was changed.");
}

CarvingOptions MainWindow::resizeOptions() const
{
    CarvingOptions options = resizeDlg->carvingOptions();
    options.energy = seamEnergy;
    return options;
}

bool MainWindow::resizeRunning() const
{
    return pendingCommand != nullptr;
}

void MainWindow::resizeProgress(int value)
{
    // Reports still queued after a cancel or a finished run would bring the
    // hidden dialog back.
    if (documentBusy() && progressDialog->isVisible())
        progressDialog->setValue(value);
}

void MainWindow::resizeCanceled()
{
    resizeCancel.request();
    if (handingOver)
        backgroundResizer->stop();
}

void MainWindow::resizeFinished()
{
    // A close during the run finishes it at once; the queued signal of the
    // thread may then still arrive.
    if (!resizeRunning())
        return;

    QImage *result = std::exchange(resultImage, nullptr);
    const bool refused =
        !finishCarving(pendingCommand, result, [&] { pendingCommand->setNewImage(result); });
    if (refused)
        delete result;
    // The new image has replaced the last preview; without one the original
    // comes back.
    canvas->clearPreview();
    handingOver = false;
    zoomToFit();
    if (refused)
        showMessage(noHistoryRoomMessage());
    else if (resizeOutcome == ResizeOutcome::Failed)
        showMessage(tr("Cannot resize the image."));
}

// Only a result changes the document; a cancel or a failure leaves it, its
// marks and its modified state as they were.
bool MainWindow::finishCarving(ImageChangeCommand *&pending, const QImage *result,
                               const std::function<void()> &installResult)
{
    busyDelay->stop();
    progressDialog->reset();
    // A result whose undo data cannot be kept is not installed.
    const bool kept = !result || pending->keepNewImage(*result);
    if (result && kept) {
        setWindowModified(true);
        canvas->undoStack()->beginMacro(QString());
        canvas->clearMask();
        installResult();
        canvas->undoStack()->push(pending);
        canvas->undoStack()->endMacro();
    } else {
        delete pending;
    }
    pending = nullptr;
    canvas->setEnabled(true);
    updateActions();
    return kept;
}

void MainWindow::stopCarving()
{
    if (resizeRunning()) {
        resizeCanceled();
        resizeThread->wait();
        resizeFinished();
    }
    if (removalRunning()) {
        removalWorker->cancel();
        removalWorker->waitUntilIdle();
        RemovalResult canceled;
        canceled.outcome = RemovalResult::Canceled;
        removalFinished(canceled);
    }
}

void MainWindow::resizeImage()
{
    resizeOutcome = ResizeOutcome::Failed;
    const QImage *image = canvas->image();
    if (!image)
        return;
    if (handingOver) {
        // The background carved, or carves, this very resize.
        resultImage = backgroundResizer->takeResult(resizeCancel);
    } else {
        const Document::Snapshot snapshot = document->snapshot();
        const LiquidResizer resizer(snapshot.image, snapshot.marks.important,
                                    snapshot.marks.unimportant, snapshot.marks.importantBounds,
                                    targetOptions);
        resultImage =
            resizer.resize(QSize(targetWidth, targetHeight), progressCallback, resizeCancel);
    }
    if (resultImage)
        resizeOutcome = ResizeOutcome::Resized;
    else if (resizeCancel.isRequested())
        resizeOutcome = ResizeOutcome::Canceled;
}
