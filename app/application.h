#ifndef APPLICATION_H
#define APPLICATION_H

#include <QApplication>

class MainWindow;

// Routes the platform's file-open events to the main window.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    MainWindow *mainWindow = nullptr;

protected:
    bool event(QEvent *event) override;
};

#endif
