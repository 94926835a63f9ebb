#ifndef SAVEDMARKS_H
#define SAVEDMARKS_H

#include "layerpiece.h"

class QImage;
class ScribbleArea;

// Both mask layers kept in the undo history, each as a LayerPiece: a PNG
// piece inside its bounds, nothing for an empty layer, so that no pixels
// stay in memory and no file stays open.
class SavedMarks
{
public:
    SavedMarks(const QImage &importantLayer, const QRect &importantBounds,
               const QImage &unimportantLayer, const QRect &unimportantBounds);
    ~SavedMarks();
    SavedMarks(const SavedMarks &) = delete;
    SavedMarks &operator=(const SavedMarks &) = delete;

    // Puts these marks on the canvas in place of its own, layers and bounds.
    void restore(ScribbleArea *canvas) const;

private:
    LayerPiece importantPiece;
    LayerPiece unimportantPiece;
};

#endif
