#ifndef APPLICATION_H
#define APPLICATION_H

#include <QApplication>
#include <QPointer>

class MainWindow;

// Routes the platform's file-open events to the main window.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    // Guarded: the window deletes itself when closed, and the platform may
    // still deliver a file-open event after that.
    QPointer<MainWindow> mainWindow;

protected:
    bool event(QEvent *event) override;
};

#endif
