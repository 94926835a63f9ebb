#include "testsupport.h"

#include "application.h"
#include "historyfolder.h"

#include <QDir>
#include <QTemporaryDir>

int runMorphaneTest(int argc, char *argv[], QObject *testObject)
{
    Q_INIT_RESOURCE(morphane);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());

    Application app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    // The undo history's folder, as the program makes it.
    HistoryFolder history;
    return QTest::qExec(testObject, argc, argv);
}

int openDescriptorCount()
{
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}
