/*
 * Switches the canvas between its tools and between the two kinds of mark. The tool slots set the
 * eraser mode along with the tool, since it would otherwise carry over from the eraser.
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
    markerAct->setChecked(true);
    canvas->setTool(markerTool);
    canvas->setEraserMode(0);
    markerToolBar->show();
}

// The eraser is the marker tool in eraser mode, so both share one brush size and tool bar.
void MainWindow::setEraser()
{
    canvas->setTool(markerTool);
    canvas->setEraserMode(1);
    markerToolBar->show();
}

void MainWindow::setLasso()
{
    canvas->setTool(lassoTool);
    canvas->setEraserMode(0);
    markerToolBar->hide();
}

void MainWindow::setPolygon()
{
    canvas->setTool(polygonalLassoTool);
    canvas->setEraserMode(0);
    markerToolBar->hide();
}

void MainWindow::setImportant()
{
    importantAct->setChecked(true);
    canvas->setImportance(1);
}

void MainWindow::setUnimportant()
{
    unimportantAct->setChecked(true);
    canvas->setImportance(0);
}

void MainWindow::increaseMarkerSize()
{
    markerSizeBox->setValue(markerSizeBox->value() + 10);
}

void MainWindow::decreaseMarkerSize()
{
    markerSizeBox->setValue(markerSizeBox->value() - 10);
}
