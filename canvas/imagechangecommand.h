#ifndef IMAGECHANGECOMMAND_H
#define IMAGECHANGECOMMAND_H

#include <QUndoCommand>

#include <memory>

class QImage;
class HistoryFile;
class ScribbleArea;

// Replaces the document image by a resize result. Both images are kept in
// temporary files in the raw image format; each installation gives the canvas
// fresh empty layers, so a resize pairs this with a ClearCommand in one macro.
class ImageChangeCommand : public QUndoCommand
{
public:
    // Saves the canvas's current image.
    explicit ImageChangeCommand(ScribbleArea *canvas);
    ~ImageChangeCommand() override;

    // Saves and installs image; the canvas takes ownership of it.
    void setNewImage(QImage *image);

    void redo() override;
    void undo() override;

private:
    void install(const HistoryFile *file);

    ScribbleArea *canvas;
    // The image is installed by setNewImage already; the push must not do it again.
    bool skipFirstRedo;
    std::unique_ptr<HistoryFile> oldImageFile;
    std::unique_ptr<HistoryFile> newImageFile;
};

#endif
