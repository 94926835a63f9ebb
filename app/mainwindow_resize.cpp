#include "mainwindow.h"

#include "dialoglayout.h"
#include "draggablescrollarea.h"
#include "imagechangecommand.h"
#include "liquidresizer.h"
#include "removalresult.h"
#include "removalworker.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"

#include <QAction>
#include <QProgressDialog>
#include <QUndoStack>

static QSize extent(const QRect &bounds)
{
    // A null rectangle has corners (0, 0) and (-1, -1): extent 0 by 0.
    return QSize(bounds.right() - bounds.left() + 1, bounds.bottom() - bounds.top() + 1);
}

void MainWindow::resize()
{
    if (documentBusy())
        return;

    const QSize imageSize = canvas->image()->size();
    const QSize unimportant = extent(canvas->bounds(ScribbleArea::Unimportant));

    resizeDlg->setMinimumTargetSize(extent(canvas->bounds(ScribbleArea::Important)));
    resizeDlg->setImageSize(imageSize.width(), imageSize.height());
    if (unimportant.width() > unimportant.height())
        resizeDlg->setSuggestedSize(imageSize.width(), imageSize.height() - unimportant.height());
    else
        resizeDlg->setSuggestedSize(imageSize.width() - unimportant.width(), imageSize.height());
    resizeDlg->setLivePreview(livePreview);
    placeResizeDlg();
    startPreview();
    const int answer = resizeDlg->exec();
    stopPreview();
    livePreview = resizeDlg->livePreview();
    if (answer != QDialog::Accepted)
        return;

    const QSize target = resizeDlg->targetSize();
    targetWidth = target.width();
    targetHeight = target.height();
    if (QSize(targetWidth, targetHeight) == imageSize) {
        showMessage(tr("Size not changed."));
        return;
    }

    pendingCommand = new ImageChangeCommand(canvas);
    resizeCancel.reset();
    showBusy(tr("Resizing..."));
    resizeThread->start();
}

// The progress dialog blocks input only until a cancel hides it; the canvas
// and the document's actions stay off until the worker's end is handled.
void MainWindow::showBusy(const QString &label)
{
    canvas->setEnabled(false);
    updateActions();
    progressDialog->setLabelText(label);
    progressDialog->setValue(0);
    progressDialog->setModal(true);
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
}

void MainWindow::resizeFinished()
{
    // A close during the run finishes it at once; the queued signal of the
    // thread may then still arrive.
    if (!resizeRunning())
        return;

    QImage *result = resultImage;
    resultImage = nullptr;
    finishCarving(pendingCommand, [&] { pendingCommand->setNewImage(result); },
                  resizeOutcome == ResizeOutcome::Resized);
    zoomToFit();
    if (resizeOutcome == ResizeOutcome::Failed)
        showMessage(tr("Cannot resize the image."));
}

// Only a result changes the document; a cancel or a failure leaves it, its
// marks and its modified state as they were.
void MainWindow::finishCarving(ImageChangeCommand *&pending,
                               const std::function<void()> &installResult, bool succeeded)
{
    progressDialog->reset();
    if (succeeded) {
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
    const LiquidResizer resizer(*image, *canvas->layer(ScribbleArea::Important),
                                *canvas->layer(ScribbleArea::Unimportant),
                                canvas->bounds(ScribbleArea::Important));
    resultImage = resizer.resize(QSize(targetWidth, targetHeight), progressCallback, resizeCancel);
    if (resultImage)
        resizeOutcome = ResizeOutcome::Resized;
    else if (resizeCancel.isRequested())
        resizeOutcome = ResizeOutcome::Canceled;
}
