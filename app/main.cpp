#include "application.h"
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

    auto *window = new MainWindow;
    app.mainWindow = window;
    app.setStyleSheet(styleSheet());
    window->showMaximized();

    const QString path = firstArgument();
    if (!path.isEmpty())
        window->loadFile(path);

    return app.exec();
}
