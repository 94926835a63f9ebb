#ifndef RESIZETHREAD_H
#define RESIZETHREAD_H

#include <QThread>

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

#endif
