#include "mainwindow.h"

#include "document.h"
#include "faceworker.h"
#include "marklayers.h"
#include "replacemarkscommand.h"
#include "scribblearea.h"

#include <QAction>
#include <QProgressDialog>
#include <QStatusBar>
#include <QUndoStack>

// Long enough to be read after a search that took a while.
static const int messageTime = 5000;

bool MainWindow::faceSearchRunning() const
{
    return searchingFaces;
}

void MainWindow::markFaces()
{
    if (documentBusy() || !canvas->image())
        return;
    startFaceSearch(false);
}

void MainWindow::startFaceSearch(bool onOpen)
{
    searchingFaces = true;
    facesOnOpen = onOpen;
    faceSearchDropped = false;
    showBusy(tr("Finding faces..."));
    // The detector tells nothing of its progress.
    progressDialog->setRange(0, 0);
    faceWorker->start(document->snapshot().image);
}

void MainWindow::faceSearchCanceled()
{
    if (faceSearchRunning())
        faceSearchDropped = true;
}

// The faces join the marks as one step, which takes back both layers as they
// were: Important marks painted over UnImportant ones take those away.
void MainWindow::headsFound(const QVector<QPolygon> &heads)
{
    // A close during the search has dropped it already.
    if (!faceSearchRunning())
        return;

    progressDialog->reset();
    searchingFaces = false;
    canvas->setEnabled(true);
    if (!faceSearchDropped) {
        if (heads.isEmpty()) {
            statusBar()->showMessage(tr("No faces found."), messageTime);
        } else {
            MarkLayers marks = document->snapshot().marks;
            marks.markImportant(heads);
            canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
            // Marks found for a photo as it opens are part of it as opened:
            // closing it does not ask to save them.
            if (facesOnOpen)
                canvas->undoStack()->setClean();
            // English has no catalogue to give one face its singular.
            statusBar()->showMessage(heads.size() == 1
                                         ? tr("Marked 1 face.")
                                         : tr("Marked %n faces.", nullptr, heads.size()),
                                     messageTime);
        }
    }
    updateActions();
}

void MainWindow::stopFaceSearch()
{
    if (!faceSearchRunning())
        return;
    faceSearchDropped = true;
    faceWorker->wait();
    headsFound({});
}
