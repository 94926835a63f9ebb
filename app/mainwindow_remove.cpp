#include "mainwindow.h"

#include "document.h"
#include "imagechangecommand.h"
#include "markedregion.h"
#include "removalmessages.h"
#include "removalresult.h"
#include "removalworker.h"
#include "removedlg.h"
#include "scribblearea.h"

#include <QAction>
#include <QProgressDialog>
#include <QUndoStack>

bool MainWindow::removalRunning() const
{
    return pendingRemoval != nullptr;
}

void MainWindow::updateRemoveAct()
{
    removeAct->setEnabled(canvas->image() && !documentBusy()
                          && canvas->bounds(ScribbleArea::Unimportant).isValid());
}

void MainWindow::removeMarked()
{
    if (documentBusy() || !canvas->image())
        return;
    // The bounds may outlast their marks: important marks painted over
    // unimportant ones take them away.
    const QRect bounds = canvas->bounds(ScribbleArea::Unimportant);
    if (!bounds.isValid()
        || MarkedRegion(canvas->layer(ScribbleArea::Unimportant)->copy(bounds),
                        MarkedRegion::Unimportant)
               .isEmpty()) {
        showMessage(removalMessage(RemovalResult::NothingMarked));
        return;
    }
    if (removeDlg->exec() != QDialog::Accepted)
        return;

    const Document::Snapshot snapshot = document->snapshot();
    RemovalJob job;
    job.image = snapshot.image;
    job.marks = snapshot.marks;
    job.direction = removeDlg->direction();
    job.restoreSize = removeDlg->restoreSize();
    job.options.energy = seamEnergy;
    pendingRemoval = beginImageChange();
    if (!pendingRemoval)
        return;
    showBusy(tr("Removing the marked content..."));
    removalWorker->start(job);
}

void MainWindow::removalCanceled()
{
    removalWorker->cancel();
}

void MainWindow::removalFinished(const RemovalResult &result)
{
    // A close during the run has dropped it already.
    if (!removalRunning())
        return;

    const bool removed = result.outcome == RemovalResult::Removed;
    const bool refused = !finishCarving(pendingRemoval, removed ? &result.image : nullptr, [&] {
        pendingRemoval->setNewImage(new QImage(result.image), result.importantLayer,
                                    result.importantBounds);
    });

    const QString message = refused ? noHistoryRoomMessage() : removalMessage(result.outcome);
    if (!message.isEmpty())
        showMessage(message);
}
