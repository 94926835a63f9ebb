#include "imagechangecommand.h"

#include "historyfolder.h"
#include "rawimage.h"
#include "scribblearea.h"

#include <QUndoStack>

ImageChangeCommand::ImageChangeCommand(ScribbleArea *canvas)
    : canvas(canvas)
    , skipFirstRedo(false)
{
    oldImageFile = save(*canvas->image());
}

ImageChangeCommand::~ImageChangeCommand() = default;

std::unique_ptr<HistoryFile> ImageChangeCommand::save(const QImage &image)
{
    // The oldest steps make room: all of them, as the stack can only be
    // cleared whole, but never this change, which is not on it yet.
    if (!HistoryFolder::current().hasDiskRoomFor(image.sizeInBytes()))
        canvas->undoStack()->clear();
    return saveRawImage(image);
}

bool ImageChangeCommand::keepNewImage(const QImage &image)
{
    newImageFile = save(image);
    return newImageFile->isKept();
}

bool ImageChangeCommand::isRecorded() const
{
    return oldImageFile->isKept() && (!newImageFile || newImageFile->isKept());
}

void ImageChangeCommand::setNewImage(QImage *image)
{
    skipFirstRedo = true;
    if (!newImageFile)
        newImageFile = save(*image);
    canvas->replaceImage(image);
}

void ImageChangeCommand::setNewImage(QImage *image, const QImage &importantLayer,
                                     const QRect &importantBounds)
{
    newImportantMarks = LayerPiece(importantLayer, importantBounds);
    setNewImage(image);
    newImportantMarks.restore(canvas, ScribbleArea::Important);
}

void ImageChangeCommand::redo()
{
    if (skipFirstRedo) {
        skipFirstRedo = false;
        canvas->update();
        return;
    }
    if (install(newImageFile.get()))
        newImportantMarks.restore(canvas, ScribbleArea::Important);
}

void ImageChangeCommand::undo()
{
    install(oldImageFile.get());
}

bool ImageChangeCommand::install(const HistoryFile *file)
{
    // A file that could not be written or has been damaged leaves the image as it is.
    QImage *image = file ? loadRawImage(*file) : nullptr;
    if (image)
        canvas->replaceImage(image);
    return image != nullptr;
}
