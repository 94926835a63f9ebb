/*
 * Recognizes requests for help or version and answers them on standard output.
 * answerInformationRequest() parses the arguments twice: first to decide whether there is a
 * request at all, then, with an application object and translations in place, to produce the text.
 * For an ordinary start it returns false before creating an application object, which leaves that
 * to the caller.
 */
#include "morphanecommandline.h"

#include "storedsettings.h"

#include <QTranslator>

#include <cstdio>

MorphaneCommandLine::MorphaneCommandLine()
    : helpOption({"h", "help"}, tr("Show this help.")),
      versionOption("version", tr("Show the version."))
{
    parser.setApplicationDescription(
        tr("Resizes pictures by seam carving: paint what must survive and what may go, "
           "then choose the new size."));
    parser.addPositionalArgument("FILE", tr("A picture to open."), "[FILE]");
    parser.addOptions({helpOption, versionOption});
}

MorphaneCommandLine::Request MorphaneCommandLine::parse(const QStringList &arguments)
{
    // QCommandLineParser::parse() reports an unknown option by returning false instead of ending
    // the program, so a picture named "-a.png" leads to Open.
    if (!parser.parse(arguments))
        return Open;
    // Help wins when both options are given.
    if (parser.isSet(helpOption))
        return Help;
    if (parser.isSet(versionOption))
        return Version;
    return Open;
}

QString MorphaneCommandLine::helpText() const
{
    return parser.helpText();
}

bool answerInformationRequest(int argc, char *argv[], const QString &version)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // This temporary object exists before the translations, so nothing but its verdict is used.
    if (MorphaneCommandLine().parse(arguments) == MorphaneCommandLine::Open)
        return false;

    // The texts are translated, which needs the application object and the
    // settings store; no window system is touched.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    QTranslator translator;
    QTranslator qtTranslator;
    installTranslations(translator, qtTranslator);

    // Built anew because the constructor fetches the option texts through tr(), which needs the
    // translators installed by then.
    MorphaneCommandLine commandLine;
    const QString text = commandLine.parse(arguments) == MorphaneCommandLine::Help
        ? commandLine.helpText()
        : QStringLiteral("morphane %1\n").arg(version);
    fputs(text.toLocal8Bit().constData(), stdout);
    return true;
}
