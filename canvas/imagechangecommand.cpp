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

void ImageChangeCommand::redo()
{
    if (skipFirstRedo) {
        skipFirstRedo = false;
        canvas->update();
        return;
    }
    install(newImageFile.get());
}

void ImageChangeCommand::undo()
{
    install(oldImageFile.get());
}

void ImageChangeCommand::install(const HistoryFile *file)
{
    // A file that could not be written or has been damaged leaves the image as it is.
    QImage *image = file ? loadRawImage(*file) : nullptr;
    if (image)
        canvas->replaceImage(image);
}
