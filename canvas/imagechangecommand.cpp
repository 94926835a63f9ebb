#include "imagechangecommand.h"

#include "rawimage.h"
#include "scribblearea.h"

ImageChangeCommand::ImageChangeCommand(ScribbleArea *canvas)
    : canvas(canvas)
    , skipFirstRedo(false)
    , oldImageFile(saveRawImage(*canvas->image()))
{
}

ImageChangeCommand::~ImageChangeCommand() = default;

void ImageChangeCommand::setNewImage(QImage *image)
{
    skipFirstRedo = true;
    newImageFile = saveRawImage(*image);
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
