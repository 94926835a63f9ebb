#include "application.h"
#include "historyfolder.h"
#include "librarymessages.h"
#include "mainwindow.h"
#include "morphanecommandline.h"
#include "storedsettings.h"
#include "stylesheet.h"

#include <QTranslator>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// The first command-line argument as the platform passes file names, or an
// empty string when there is none.
QString firstArgument()
{
#ifdef Q_OS_WIN
    // The wide command line keeps names outside the local code page intact.
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const QString argument = count > 1 ? QString::fromWCharArray(arguments[1]) : QString();
    LocalFree(arguments);
    return argument;
#else
    // Qt decodes the arguments with the locale's file-name encoding.
    return QCoreApplication::arguments().value(1);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(morphane);
    if (answerInformationRequest(argc, argv, QStringLiteral(MORPHANE_VERSION)))
        return 0;

    Application app(argc, argv);
    // What the libraries say stays off the terminal. Installed once the
    // platform is up: a display that cannot be reached still says why.
    LibraryMessages::install(false);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    // Wayland and the desktop's task list match the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ombrel.Morphane"));

    QTranslator translator;
    QTranslator qtTranslator;
    installTranslations(translator, qtTranslator);

    // The undo history and the recovery files of this run; removed at a
    // clean exit, after the window and its history.
    HistoryFolder history;

    auto *window = new MainWindow;
    app.mainWindow = window;
    // After the window: set before it, the sheet made the window's disabled
    // tool buttons look enabled whenever a dialog was open.
    applyStyleSheet(window);
    window->start(firstArgument());

    const int status = app.exec();
    delete app.mainWindow.data();
    return status;
}
