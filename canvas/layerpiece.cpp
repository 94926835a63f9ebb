/*
 * Saves the marked part of a mask layer to a file and puts it back on request.
 */
#include "layerpiece.h"

#include "rawimage.h"
#include "scribblearea.h"

LayerPiece::LayerPiece() = default;

LayerPiece::LayerPiece(const QImage &layer, const QRect &bounds)
    : markBounds(bounds)
{
    if (bounds.isValid())
        file = savePngPiece(layer, bounds);
}

// Defaulted here because destroying or moving the file pointer can need the complete HistoryFile
// type, which the header only declares.
LayerPiece::~LayerPiece() = default;
LayerPiece::LayerPiece(LayerPiece &&) noexcept = default;
LayerPiece &LayerPiece::operator=(LayerPiece &&) noexcept = default;

QRect LayerPiece::bounds() const
{
    return markBounds;
}

void LayerPiece::restore(ScribbleArea *canvas, int importance) const
{
    if (!markBounds.isValid())
        return;
    restorePngPiece(*file, canvas->layer(importance), markBounds.topLeft());
    canvas->setBounds(importance, markBounds);
    canvas->updateImageRect(markBounds);
}
