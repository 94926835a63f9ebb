#ifndef MORPHANECOMMANDLINE_H
#define MORPHANECOMMANDLINE_H

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

// The command line of the window program: a picture to open, or a request
// for the help or the version, which are answered on the terminal.
class MorphaneCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(MorphaneCommandLine)

public:
    enum Request { Open, Help, Version };

    MorphaneCommandLine();

    // arguments include the program name. Anything that is not a request
    // for help or version opens the window as before: its first argument is
    // a picture, even one whose name starts with "-".
    Request parse(const QStringList &arguments);

    QString helpText() const;

private:
    QCommandLineParser parser;
    const QCommandLineOption helpOption;
    const QCommandLineOption versionOption;
};

// Answers --help and --version before any window exists, so that they work
// without a display. Returns true when it answered and the program ends.
bool answerInformationRequest(int argc, char *argv[], const QString &version);

#endif
