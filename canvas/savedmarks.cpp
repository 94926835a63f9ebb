#include "savedmarks.h"

#include "rawimage.h"
#include "scribblearea.h"

SavedMarks::SavedMarks(const QImage &importantLayer, const QRect &importantBounds,
                       const QImage &unimportantLayer, const QRect &unimportantBounds)
    : importantBounds(importantBounds)
    , unimportantBounds(unimportantBounds)
{
    if (importantBounds.isValid())
        importantPiece = savePngPiece(importantLayer, importantBounds);
    if (unimportantBounds.isValid())
        unimportantPiece = savePngPiece(unimportantLayer, unimportantBounds);
}

SavedMarks::~SavedMarks() = default;

void SavedMarks::restore(ScribbleArea *canvas) const
{
    restoreLayer(canvas, ScribbleArea::Important, importantPiece.get(), importantBounds);
    restoreLayer(canvas, ScribbleArea::Unimportant, unimportantPiece.get(), unimportantBounds);
    canvas->update();
}

void SavedMarks::restoreLayer(ScribbleArea *canvas, int importance, const HistoryFile *piece,
                              const QRect &bounds) const
{
    QImage *layer = canvas->layer(importance);
    layer->fill(0);
    // A piece that cannot be read leaves the layer empty; the bounds still
    // say where the marks were, as after a clear whose file was lost.
    if (piece)
        restorePngPiece(*piece, layer, bounds.topLeft());
    canvas->setBounds(importance, bounds);
}
