#include "clearcommand.h"

#include "rawimage.h"
#include "scribblearea.h"

ClearCommand::ClearCommand(ScribbleArea *canvas)
    : canvas(canvas)
    , clearedUnimportantBounds(canvas->bounds(ScribbleArea::Unimportant))
    , clearedImportantBounds(canvas->bounds(ScribbleArea::Important))
{
    // A stroke in progress must not reach the saved layers.
    canvas->prepareMaskChange();
    if (clearedUnimportantBounds.isValid())
        unimportantFile = savePngPiece(*canvas->layer(ScribbleArea::Unimportant),
                                       clearedUnimportantBounds);
    if (clearedImportantBounds.isValid())
        importantFile = savePngPiece(*canvas->layer(ScribbleArea::Important), clearedImportantBounds);
}

ClearCommand::~ClearCommand() = default;

void ClearCommand::redo()
{
    canvas->prepareMaskChange();
    clearLayer(ScribbleArea::Unimportant, clearedUnimportantBounds);
    clearLayer(ScribbleArea::Important, clearedImportantBounds);
}

void ClearCommand::clearLayer(int importance, const QRect &bounds)
{
    if (bounds.isValid()) {
        canvas->layer(importance)->fill(0);
        canvas->updateImageRect(bounds);
    }
    canvas->setBounds(importance, QRect());
}

void ClearCommand::undo()
{
    canvas->prepareMaskChange();
    restoreLayer(ScribbleArea::Unimportant, unimportantFile.get(), clearedUnimportantBounds);
    restoreLayer(ScribbleArea::Important, importantFile.get(), clearedImportantBounds);
}

void ClearCommand::restoreLayer(int importance, const HistoryFile *file, const QRect &bounds)
{
    if (!bounds.isValid())
        return;
    restorePngPiece(*file, canvas->layer(importance), bounds.topLeft());
    canvas->setBounds(importance, bounds);
    canvas->updateImageRect(bounds);
}
