/*
 * Empties both layers and can bring their marks back. The constructor saves each layer's marked
 * area before anything is cleared; redo and undo then work from those two saved pieces, whose
 * bounds also tell redo what to repaint.
 */
#include "clearcommand.h"

#include "scribblearea.h"

ClearCommand::ClearCommand(ScribbleArea *canvas)
    : canvas(canvas)
{
    // A stroke in progress must not reach the saved layers.
    canvas->prepareMaskChange();
    unimportantPiece = LayerPiece(*canvas->layer(ScribbleArea::Unimportant),
                                  canvas->bounds(ScribbleArea::Unimportant));
    importantPiece = LayerPiece(*canvas->layer(ScribbleArea::Important),
                                canvas->bounds(ScribbleArea::Important));
}

ClearCommand::~ClearCommand() = default;

void ClearCommand::redo()
{
    canvas->prepareMaskChange();
    clearLayer(ScribbleArea::Unimportant, unimportantPiece.bounds());
    clearLayer(ScribbleArea::Important, importantPiece.bounds());
}

void ClearCommand::clearLayer(int importance, const QRect &bounds)
{
    // Invalid bounds mean a layer without marks, which needs neither filling nor repainting.
    if (bounds.isValid()) {
        canvas->layer(importance)->fill(0);
        canvas->updateImageRect(bounds);
    }
    canvas->setBounds(importance, QRect());
}

void ClearCommand::undo()
{
    canvas->prepareMaskChange();
    unimportantPiece.restore(canvas, ScribbleArea::Unimportant);
    importantPiece.restore(canvas, ScribbleArea::Important);
}
