#include "document.h"

#include "recoverywriter.h"
#include "replacemarkscommand.h"
#include "scribblearea.h"

#include <QWidget>

void Document::keepRecoverable()
{
    const Snapshot snapshot = this->snapshot();
    if (snapshot.image.isNull()) {
        recoveryWriter->discard();
        return;
    }
    RecoveryState state;
    state.sourcePath = window->windowFilePath();
    state.modified = window->isWindowModified();
    // An image as read from its file is read from there again.
    if (state.sourcePath.isEmpty() || snapshot.image.cacheKey() != sourceImageKey) {
        state.image = snapshot.image;
        state.imageKey = snapshot.image.cacheKey();
    }
    state.marks = snapshot.marks;
    recoveryWriter->keep(state);
}

void Document::opened(bool fromFile)
{
    sourceImageKey = fromFile ? canvas->image()->cacheKey() : 0;
    keepRecoverable();
}

void Document::saved()
{
    // The file now holds the image as its format could keep it, not as edited.
    sourceImageKey = 0;
    keepRecoverable();
}

void Document::restore(const RecoveryState &state, bool fromSource)
{
    sourceImageKey = fromSource ? canvas->image()->cacheKey() : 0;
    // One step Undo takes back, and marks not yet saved anywhere.
    if (!state.marks.isEmpty() && state.marks.size() == state.image.size())
        canvas->pushEdit(new ReplaceMarksCommand(canvas, state.marks));
    keepRecoverable();
}

void Document::closed()
{
    recoveryWriter->discard();
}
