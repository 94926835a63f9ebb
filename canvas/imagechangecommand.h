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
// kept in history files in the raw image format; each installation gives
// the canvas fresh empty layers, but for the important marks a removal
// brings along, so a resize or removal pairs this with a ClearCommand in one
// macro.
//
// An image change whose images cannot be kept (isRecorded) must not be
// made: its undo would do nothing. When the history's disk limit leaves no
// room for an image, the older steps of the canvas's history are dropped.
class ImageChangeCommand : public QUndoCommand
{
public:
    // Saves the canvas's current image.
    explicit ImageChangeCommand(ScribbleArea *canvas);
    ~ImageChangeCommand() override;

    // Saves the new image ahead of setNewImage; false when it cannot be kept.
    bool keepNewImage(const QImage &image);
    // Both images kept: the change can be made and undone.
    bool isRecorded() const;

    // Saves (unless keepNewImage did) and installs image; the canvas takes
    // ownership of it.
    void setNewImage(QImage *image);
    // The same, with important marks for the new image: an ARGB32 layer of
    // its size and the bounds of its marks.
    void setNewImage(QImage *image, const QImage &importantLayer, const QRect &importantBounds);

    void redo() override;
    void undo() override;

private:
    std::unique_ptr<HistoryFile> save(const QImage &image);
    bool install(const HistoryFile *file);

    ScribbleArea *canvas;
    // The image is installed by setNewImage already; the push must not do it again.
    bool skipFirstRedo;
    std::unique_ptr<HistoryFile> oldImageFile;
    std::unique_ptr<HistoryFile> newImageFile;
    LayerPiece newImportantMarks;
};

#endif
