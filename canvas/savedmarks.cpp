#include "savedmarks.h"

#include "scribblearea.h"

namespace {

// The layer emptied, then the piece's marks and bounds put in: an empty
// piece leaves the layer empty, with no bounds.
void restoreLayer(ScribbleArea *canvas, int importance, const LayerPiece &piece)
{
    canvas->layer(importance)->fill(0);
    canvas->setBounds(importance, piece.bounds());
    piece.restore(canvas, importance);
}

} // namespace

SavedMarks::SavedMarks(const QImage &importantLayer, const QRect &importantBounds,
                       const QImage &unimportantLayer, const QRect &unimportantBounds)
    : importantPiece(importantLayer, importantBounds)
    , unimportantPiece(unimportantLayer, unimportantBounds)
{
}

SavedMarks::~SavedMarks() = default;

void SavedMarks::restore(ScribbleArea *canvas) const
{
    restoreLayer(canvas, ScribbleArea::Important, importantPiece);
    restoreLayer(canvas, ScribbleArea::Unimportant, unimportantPiece);
    canvas->update();
}
