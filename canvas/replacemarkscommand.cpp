/*
 * Swaps both mask layers for another set as one undo step, by keeping a saved copy of each set.
 * The constructor only saves them; the new marks reach the canvas through redo(), which
 * QUndoStack::push() calls.
 */
#include "replacemarkscommand.h"

#include "marklayers.h"
#include "scribblearea.h"

namespace {

// A stroke in progress must not reach the saved layers.
ScribbleArea *prepared(ScribbleArea *canvas)
{
    canvas->prepareMaskChange();
    return canvas;
}

} // namespace

// Members are initialised in the order of their declaration: canvas comes first, so prepared() has
// run when before reads the layers. Moving canvas below before would break that.
ReplaceMarksCommand::ReplaceMarksCommand(ScribbleArea *canvas, const MarkLayers &marks)
    : canvas(prepared(canvas))
    , before(*canvas->layer(ScribbleArea::Important), canvas->bounds(ScribbleArea::Important),
             *canvas->layer(ScribbleArea::Unimportant), canvas->bounds(ScribbleArea::Unimportant))
    , after(marks.important, marks.importantBounds, marks.unimportant, marks.unimportantBounds)
{
}

void ReplaceMarksCommand::redo()
{
    canvas->prepareMaskChange();
    after.restore(canvas);
}

void ReplaceMarksCommand::undo()
{
    canvas->prepareMaskChange();
    before.restore(canvas);
}
