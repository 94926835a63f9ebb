#include "startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

QString picturesFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
}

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

QString styleSheet()
{
    QFile file(QStringLiteral(":/style.css"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
