/*
 * Sets up the document's workers, copies its state for them, and ends their work. Results come
 * back through signals to the document's slots, while setBusy disables the canvas so that its
 * picture and marks hold still. cancel only asks for an end and leaves the busy state standing;
 * stop brings a removal or face search to its end before returning.
 */
#include "document.h"

#include "backgroundresizer.h"
#include "faceworker.h"
#include "historyfolder.h"
#include "imagechangecommand.h"
#include "previewworker.h"
#include "recoverywriter.h"
#include "removalresult.h"
#include "removalworker.h"
#include "scribblearea.h"

#include <QTimer>
#include <QUndoStack>
#include <QWidget>

Document::Document(ScribbleArea *canvas, QWidget *window)
    : QObject(window), canvas(canvas), window(window)
{
    // The workers get no parent, so the destructor must delete them; the timer and the recovery
    // writer go as children of the document.
    removalWorker = new RemovalWorker;
    // These connections are matched by text at run time: a changed signature still compiles, but
    // the connection then fails with only a warning.
    connect(removalWorker, SIGNAL(progress(int)), this, SIGNAL(progress(int)));
    connect(removalWorker, SIGNAL(removalFinished(RemovalResult)), this,
            SLOT(removalFinished(RemovalResult)));

    faceWorker = new FaceWorker;
    connect(faceWorker, SIGNAL(headsFound(QVector<QPolygon>)), this,
            SLOT(headsFound(QVector<QPolygon>)));

    previewWorker = new PreviewWorker;
    connect(previewWorker, SIGNAL(previewReady(PreviewFrame)), this,
            SLOT(showPreview(PreviewFrame)));
    connect(previewWorker, SIGNAL(previewSketched(PreviewFrame)), this,
            SLOT(showPreview(PreviewFrame)));
    backgroundResizer = new BackgroundResizer;
    backgroundBudget = BackgroundResizer::defaultBudget();
    connect(backgroundResizer, SIGNAL(progress(int)), this, SIGNAL(progress(int)));
    connect(backgroundResizer, SIGNAL(resized(QSize,QImage)), this,
            SLOT(showFullDetail(QSize,QImage)));
    backgroundDelay = new QTimer(this);
    // Starting the timer again within the 300 ms begins the wait anew, so a burst of starts yields
    // one timeout.
    backgroundDelay->setSingleShot(true);
    backgroundDelay->setInterval(300);
    connect(backgroundDelay, SIGNAL(timeout()), this, SLOT(startBackgroundResize()));

    recoveryWriter = new RecoveryWriter(HistoryFolder::current(), this);
    connect(canvas->undoStack(), SIGNAL(indexChanged(int)), this, SLOT(keepRecoverable()));
}

Document::~Document()
{
    delete previewWorker;
    delete backgroundResizer;
    delete removalWorker;
    delete faceWorker;
    delete pendingChange;
}

Document::Snapshot Document::snapshot() const
{
    Snapshot snapshot;
    const QImage *image = canvas->image();
    // Without an image the layers are not dereferenced, and the caller gets null images.
    if (!image)
        return snapshot;
    snapshot.image = *image;
    snapshot.marks.important = *canvas->layer(ScribbleArea::Important);
    snapshot.marks.unimportant = *canvas->layer(ScribbleArea::Unimportant);
    snapshot.marks.importantBounds = canvas->bounds(ScribbleArea::Important);
    snapshot.marks.unimportantBounds = canvas->bounds(ScribbleArea::Unimportant);
    return snapshot;
}

// The canvas takes no input while a worker reads the document.
void Document::setBusy(Busy busy)
{
    // Set before the signal, so that a directly connected slot asking busy() sees the new state.
    state = busy;
    canvas->setEnabled(busy == Busy::Idle);
    emit busyChanged(busy);
}

void Document::cancel()
{
    resizeCancel.request();
    // A resize that takes over the background's result depends on that carving too, so both are
    // stopped.
    if (handingOver)
        backgroundResizer->stop();
    removalWorker->cancel();
    if (state == Busy::FindingFaces)
        faceSearchDropped = true;
}

void Document::stop()
{
    if (state == Busy::Removing) {
        removalWorker->cancel();
        removalWorker->waitUntilIdle();
        // The end is handled here with a made-up cancelled result, without waiting for the event
        // loop to deliver the worker's.
        RemovalResult canceled;
        canceled.outcome = RemovalResult::Canceled;
        removalFinished(canceled);
    }
    if (state == Busy::FindingFaces) {
        // Raised before headsFound, which would otherwise take the empty list for a finished
        // search.
        faceSearchDropped = true;
        faceWorker->cancel();
        headsFound({});
    }
}
