/*
 * Runs the window's resize on a worker thread and passes the carving library's progress on to the
 * window.
 */
#include "resizethread.h"

#include "mainwindow.h"

MainWindow *mainWindowInstance = nullptr;

LqrRetVal progressCallback(gdouble fraction)
{
    if (mainWindowInstance)
        emit mainWindowInstance->progress(int(fraction * 100.0));
    // LQR_OK lets the carving continue.
    return LQR_OK;
}

ResizeThread::ResizeThread(MainWindow *mainWindow)
    : mainWindow(mainWindow)
{
}

void ResizeThread::run()
{
    mainWindow->resizeImage();
}
