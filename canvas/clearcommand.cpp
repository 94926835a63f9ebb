#include "clearcommand.h"

#include "rawimage.h"
#include "scribblearea.h"

ClearCommand::ClearCommand(ScribbleArea *canvas)
    : canvas(canvas)
    , clearedUnimportantBounds(canvas->unimportantBounds)
    , clearedImportantBounds(canvas->importantBounds)
{
    // A stroke in progress must not reach the saved layers.
    canvas->prepareMaskChange();
    if (clearedUnimportantBounds.isValid())
        unimportantFile = savePngPiece(*canvas->unimportantLayer, clearedUnimportantBounds);
    if (clearedImportantBounds.isValid())
        importantFile = savePngPiece(*canvas->importantLayer, clearedImportantBounds);
}

ClearCommand::~ClearCommand() = default;

void ClearCommand::redo()
{
    canvas->prepareMaskChange();
    clearLayer(canvas->unimportantLayer, clearedUnimportantBounds);
    canvas->setUnimportantBounds(QRect());
    clearLayer(canvas->importantLayer, clearedImportantBounds);
    canvas->setImportantBounds(QRect());
}

void ClearCommand::clearLayer(QImage *layer, const QRect &bounds)
{
    if (!bounds.isValid())
        return;
    layer->fill(0);
    canvas->updateImageRect(bounds);
}

void ClearCommand::undo()
{
    canvas->prepareMaskChange();
    if (clearedUnimportantBounds.isValid()) {
        restorePngPiece(*unimportantFile, canvas->unimportantLayer, clearedUnimportantBounds.topLeft());
        canvas->setUnimportantBounds(clearedUnimportantBounds);
        canvas->updateImageRect(clearedUnimportantBounds);
    }
    if (clearedImportantBounds.isValid()) {
        restorePngPiece(*importantFile, canvas->importantLayer, clearedImportantBounds.topLeft());
        canvas->setImportantBounds(clearedImportantBounds);
        canvas->updateImageRect(clearedImportantBounds);
    }
}
