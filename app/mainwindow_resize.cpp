#include "mainwindow.h"

#include "carverlink.h"
#include "dialoglayout.h"
#include "draggablescrollarea.h"
#include "imagechangecommand.h"
#include "liquidresizer.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"

#include <QAction>
#include <QProgressDialog>
#include <QUndoStack>

void MainWindow::resize()
{
    if (documentBusy())
        return;

    const QSize imageSize = canvas->image()->size();
    const QSize unimportant = MarkLayers::extent(canvas->bounds(ScribbleArea::Unimportant));

    resizeDlg->setMinimumTargetSize(MarkLayers::extent(canvas->bounds(ScribbleArea::Important)));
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

    pendingCommand = beginImageChange();
    if (!pendingCommand)
        return;
    cancelRequested = false;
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
    progressDialog->setRange(0, 100);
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
    CarverLink(carver, cancelRequested).requestCancel();
}

void MainWindow::resizeFinished()
{
    // A close during the run finishes it at once; the queued signal of the
    // thread may then still arrive.
    if (!resizeRunning())
        return;

    progressDialog->reset();
    // A result whose undo data cannot be kept is not installed.
    const bool refused = resizeOutcome == ResizeOutcome::Resized
                         && !pendingCommand->keepNewImage(*resultImage);
    if (refused)
        delete resultImage;
    // Only a result changes the document; a cancel or a failure leaves it,
    // its marks and its modified state as they were.
    if (resizeOutcome == ResizeOutcome::Resized && !refused) {
        setWindowModified(true);
        canvas->undoStack()->beginMacro(QString());
        canvas->clearMask();
        pendingCommand->setNewImage(resultImage);
        canvas->undoStack()->push(pendingCommand);
        canvas->undoStack()->endMacro();
    } else {
        delete pendingCommand;
    }
    pendingCommand = nullptr;
    resultImage = nullptr;
    canvas->setEnabled(true);
    updateActions();
    zoomToFit();
    if (refused)
        showMessage(noHistoryRoomMessage());
    else if (resizeOutcome == ResizeOutcome::Failed)
        showMessage(tr("Cannot resize the image."));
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
    CarverLink link(carver, cancelRequested);
    resultImage = resizer.resize(QSize(targetWidth, targetHeight), progressCallback, link);
    if (resultImage)
        resizeOutcome = ResizeOutcome::Resized;
    else if (link.cancelRequested())
        resizeOutcome = ResizeOutcome::Canceled;
}
