/*
 * Replaces the canvas image by a resize or a removal, each split into a begin step, the carving
 * and a finish step. Both begin steps put an undo command in pendingChange and set the busy state;
 * finishCarving pushes that command or deletes it and goes back to idle. beginResize leaves
 * handingOver and resizeOptions for carve, and carve leaves resizeOutcome for finishResize, so
 * these three run in that order. A removal gives its snapshot to removalWorker and ends in
 * removalFinished.
 */
#include "document.h"

#include "backgroundresizer.h"
#include "filemessages.h"
#include "imagechangecommand.h"
#include "liquidresizer.h"
#include "removaljob.h"
#include "removalmessages.h"
#include "removalresult.h"
#include "removalworker.h"
#include "scribblearea.h"

#include <QUndoStack>
#include <QWidget>

ImageChangeCommand *Document::beginImageChange()
{
    auto *command = new ImageChangeCommand(canvas);
    if (command->isRecorded())
        return command;
    // The message goes out here, so callers that get null just back out.
    delete command;
    emit message(noHistoryRoomMessage());
    return nullptr;
}

QString Document::noHistoryRoomMessage() const
{
    return tr("There is not enough space to keep the undo history for this change. Nothing was changed.");
}

bool Document::finishCarving(const QImage *result, const std::function<void()> &install)
{
    // A result whose undo data cannot be kept is not installed.
    const bool kept = !result || pendingChange->keepNewImage(*result);
    if (result && kept) {
        window->setWindowModified(true);
        canvas->undoStack()->beginMacro(QString());
        canvas->clearMask();
        install();
        // push takes ownership of the command and calls its redo, so install has to hand it the
        // new image first. The macro makes one undo step of all that is pushed inside it.
        canvas->undoStack()->push(pendingChange);
        canvas->undoStack()->endMacro();
    } else {
        // Reached without a result, where kept is true, and with a refused one, where it is false.
        // The command was never pushed, so it still belongs to the document.
        delete pendingChange;
    }
    pendingChange = nullptr;
    setBusy(Busy::Idle);
    return kept;
}

bool Document::beginResize(const QSize &target, const CarvingOptions &options)
{
    handingOver = backgroundResizer->serves(*canvas->image(), target, options);
    if (!handingOver)
        backgroundResizer->stop();
    resizeOptions = options;
    pendingChange = beginImageChange();
    if (!pendingChange) {
        // No carve will follow to take the background's result, even if it serves this resize.
        backgroundResizer->stop();
        handingOver = false;
        canvas->clearPreview();
        return false;
    }
    // A cancel request left from an earlier resize would end this one too.
    resizeCancel.reset();
    setBusy(Busy::Resizing);
    return true;
}

int Document::handOverPercent() const
{
    return backgroundResizer->percentDone();
}

QImage *Document::carve(const QSize &target, const CarvingProgress &progress)
{
    resizeOutcome = ResizeOutcome::Failed;
    if (!canvas->image())
        return nullptr;
    QImage *result = nullptr;
    if (handingOver) {
        // The background carved, or carves, this very resize.
        result = backgroundResizer->takeResult(resizeCancel);
    } else {
        const Snapshot snapshot = this->snapshot();
        const LiquidResizer resizer(snapshot.image, snapshot.marks.important,
                                    snapshot.marks.unimportant, snapshot.marks.importantBounds,
                                    resizeOptions);
        result = resizer.resize(target, progress, resizeCancel);
    }
    // The result is looked at before the cancel request: a carving that finished in spite of a
    // late cancel counts as resized.
    if (result)
        resizeOutcome = ResizeOutcome::Resized;
    else if (resizeCancel.isRequested())
        resizeOutcome = ResizeOutcome::Canceled;
    return result;
}

QString Document::finishResize(QImage *result)
{
    // On a refusal install has not run, so the command never got the image and it is deleted here.
    const bool refused = !finishCarving(result, [&] { pendingChange->setNewImage(result); });
    if (refused)
        delete result;
    // The new image has replaced the last preview; without one the original
    // comes back.
    canvas->clearPreview();
    handingOver = false;
    if (refused)
        return noHistoryRoomMessage();
    // A cancelled resize returns an empty text, just as a successful one does.
    if (resizeOutcome == ResizeOutcome::Failed)
        return FileMessages::cannotResize();
    return QString();
}

bool Document::beginRemoval(RemovalDirection direction, bool restoreSize,
                            const CarvingOptions &options)
{
    const Snapshot snapshot = this->snapshot();
    RemovalJob job;
    job.image = snapshot.image;
    job.marks = snapshot.marks;
    job.direction = direction;
    job.restoreSize = restoreSize;
    job.options = options;
    pendingChange = beginImageChange();
    if (!pendingChange)
        return false;
    // Set before the worker starts, because removalFinished drops a result that comes in any other
    // state.
    setBusy(Busy::Removing);
    removalWorker->start(job);
    return true;
}

void Document::removalFinished(const RemovalResult &result)
{
    // A close during the run has dropped it already.
    if (state != Busy::Removing)
        return;

    const bool removed = result.outcome == RemovalResult::Removed;
    // Any outcome but Removed passes null, which is no refusal, so the text below then comes from
    // the outcome.
    const bool refused = !finishCarving(removed ? &result.image : nullptr, [&] {
        pendingChange->setNewImage(new QImage(result.image), result.importantLayer,
                                   result.importantBounds);
    });

    const QString text = refused ? noHistoryRoomMessage() : removalMessage(result.outcome);
    if (!text.isEmpty())
        emit message(text);
}
