#include "application.h"
#include "historyfolder.h"
#include "mainwindow.h"
#include "startup.h"
#include "storedsettings.h"

#include <QSettings>
#include <QTranslator>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(morphane);

    Application app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");

    QTranslator translator;
    if (loadTranslation(translator, storedLocaleName()))
        QCoreApplication::installTranslator(&translator);

    // The undo history and the recovery files of this run; removed at a
    // clean exit, after the window and its history.
    HistoryFolder history;

    auto *window = new MainWindow;
    app.mainWindow = window;
    app.setStyleSheet(styleSheet());
    window->showMaximized();
    window->offerRecovery();

    const QString path = firstArgument();
    if (!path.isEmpty())
        window->loadFile(path);

    const int status = app.exec();
    delete app.mainWindow.data();
    return status;
}
