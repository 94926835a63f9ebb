/*
 * Switches the canvas between its drawing tools and between the two kinds of marks, and steps the
 * marker size. Marker and eraser share markerTool and differ in the eraser mode, so each tool
 * choice sets both the tool and the mode.
 */
#include "mainwindow.h"

#include "lassotool.h"
#include "markertool.h"
#include "polygonallassotool.h"
#include "scribblearea.h"
#include "sliderspinbox.h"

#include <QAction>
#include <QToolBar>

void MainWindow::setMarker()
{
    // Keeps the action checked even when the call does not come from it.
    markerAct->setChecked(true);
    canvas->setTool(markerTool);
    canvas->setEraserMode(ScribbleArea::Painting);
    markerToolBar->show();
}

void MainWindow::setEraser()
{
    canvas->setTool(markerTool);
    canvas->setEraserMode(ScribbleArea::Erasing);
    markerToolBar->show();
}

void MainWindow::setLasso()
{
    canvas->setTool(lassoTool);
    // Without this, the erasing mode left by setEraser() would carry over to the lasso.
    canvas->setEraserMode(ScribbleArea::Painting);
    markerToolBar->hide();
}

void MainWindow::setPolygon()
{
    canvas->setTool(polygonalLassoTool);
    canvas->setEraserMode(ScribbleArea::Painting);
    markerToolBar->hide();
}

void MainWindow::setImportant()
{
    importantAct->setChecked(true);
    canvas->setImportance(ScribbleArea::Important);
}

void MainWindow::setUnimportant()
{
    unimportantAct->setChecked(true);
    canvas->setImportance(ScribbleArea::Unimportant);
}

void MainWindow::increaseMarkerSize()
{
    // The box limits the sum to its range: with a maximum of 50, 45 ends at 50.
    markerSizeBox->setValue(markerSizeBox->value() + 10);
}

void MainWindow::decreaseMarkerSize()
{
    markerSizeBox->setValue(markerSizeBox->value() - 10);
}
