/*
 * Connects the main window to the carving: it takes the picture, marks and target size from the
 * window and turns progress fractions into a percentage signal.
 */
#include "mainwindow.h"

#include "carverlink.h"
#include "liquidresizer.h"
#include "scribblearea.h"

MainWindow *mainWindowInstance = nullptr;

LqrRetVal progressCallback(gdouble fraction)
{
    if (mainWindowInstance)
        emit mainWindowInstance->progress(int(fraction * 100.0));
    return LQR_OK;
}

void MainWindow::resize() {}
void MainWindow::resizeProgress(int) {}

void MainWindow::resizeCanceled()
{
    // A temporary link will do, since it writes through its reference to cancelRequested itself.
    CarverLink(carver, cancelRequested).requestCancel();
}

void MainWindow::resizeFinished() {}

void MainWindow::resizeImage()
{
    const QImage *image = canvas->image();
    if (!image)
        return;
    const LiquidResizer resizer(*image, *canvas->importantLayer, *canvas->unimportantLayer,
                                canvas->importantBounds);
    CarverLink link(carver, cancelRequested);
    resultImage = resizer.resize(QSize(targetWidth, targetHeight), progressCallback, link);
}
