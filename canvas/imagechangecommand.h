#ifndef IMAGECHANGECOMMAND_H
#define IMAGECHANGECOMMAND_H

#include "layerpiece.h"

#include <QUndoCommand>

#include <memory>

class QImage;
class QRect;
class HistoryFile;
class ScribbleArea;

// Replaces the document image by a resize or removal result. Both images are
// kept in temporary files in the raw image format; each installation gives
// the canvas fresh empty layers, but for the important marks a removal
// brings along, so a resize or removal pairs this with a ClearCommand in one
// macro.
class ImageChangeCommand : public QUndoCommand
{
public:
    // Saves the canvas's current image.
    explicit ImageChangeCommand(ScribbleArea *canvas);
    ~ImageChangeCommand() override;

    // Saves and installs image; the canvas takes ownership of it.
    void setNewImage(QImage *image);
    // The same, with important marks for the new image: an ARGB32 layer of
    // its size and the bounds of its marks.
    void setNewImage(QImage *image, const QImage &importantLayer, const QRect &importantBounds);

    void redo() override;
    void undo() override;

private:
    bool install(const HistoryFile *file);

    ScribbleArea *canvas;
    // The image is installed by setNewImage already; the push must not do it again.
    bool skipFirstRedo;
    std::unique_ptr<HistoryFile> oldImageFile;
    std::unique_ptr<HistoryFile> newImageFile;
    LayerPiece newImportantMarks;
};

#endif
