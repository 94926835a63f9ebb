/*
 * Answers an information request before any application object exists; otherwise sets up names,
 * translations and the main window, opens a file given as argument and runs the event loop.
 */
#include "application.h"
#include "mainwindow.h"
#include "morphanecommandline.h"
#include "startup.h"
#include "storedsettings.h"

#include <QTranslator>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(morphane);
    if (answerInformationRequest(argc, argv, QStringLiteral(MORPHANE_VERSION)))
        return 0;

    Application app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    // Wayland and the desktop's task list match the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ombrel.Morphane"));

    // Declared here so that they live until the event loop ends: the application does not own an
    // installed translator.
    QTranslator translator;
    QTranslator qtTranslator;
    installTranslations(translator, qtTranslator);

    auto *window = new MainWindow;
    app.mainWindow = window;
    app.setStyleSheet(styleSheet());
    window->showMaximized();

    const QString path = firstArgument();
    if (!path.isEmpty())
        window->loadFile(path);

    return app.exec();
}
