/*
 * Passes a face search to an idle document holding an image.
 */
#include "mainwindow.h"

#include "document.h"
#include "scribblearea.h"

void MainWindow::markFaces()
{
    if (document->isBusy() || !canvas->image())
        return;
    document->findFaces(false);
}
