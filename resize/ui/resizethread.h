#ifndef RESIZETHREAD_H
#define RESIZETHREAD_H

#include <QThread>

#include <lqr.h>

class MainWindow;

// Runs the main window's resize routine on a thread of its own; the window
// hands the inputs over before start() and takes the result in finished().
// The resize keeps this documented shape (a thread calling back into the
// window, progress through the window pointer below), although a carving
// could now carry its receiver and run in a worker like the others
// (LatestRequestWorker).
class ResizeThread : public QThread
{
    Q_OBJECT

public:
    explicit ResizeThread(MainWindow *mainWindow);

protected:
    void run() override;

private:
    MainWindow *mainWindow;
};

// The window whose resize reports progress, set by its constructor.
extern MainWindow *mainWindowInstance;
// Emits the window's progress(int) with the completed fraction in percent;
// runs on the worker thread.
LqrRetVal progressCallback(gdouble fraction);

#endif
