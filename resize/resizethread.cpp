/*
 * Makes the window's resizeImage() execute on this thread.
 */
#include "resizethread.h"

#include "mainwindow.h"

ResizeThread::ResizeThread(MainWindow *mainWindow)
    : mainWindow(mainWindow)
{
}

void ResizeThread::run()
{
    mainWindow->resizeImage();
}
