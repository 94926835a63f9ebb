#ifndef RESIZETHREAD_H
#define RESIZETHREAD_H

#include <QThread>

#include <lqr.h>

class MainWindow;

// Runs the main window's resize routine on a thread of its own; the window
// hands the inputs over before start() and takes the result in finished().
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

// The engine's progress callback carries no user data, so it reaches the
// window through this pointer, set by the window's constructor.
extern MainWindow *mainWindowInstance;
// Emits the window's progress(int) with the completed fraction in percent;
// runs on the worker thread.
LqrRetVal progressCallback(gdouble fraction);

#endif
