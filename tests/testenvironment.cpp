/*
 * Redirects settings, data and cache into a temporary folder and picks the platform through
 * environment variables, which must be set before the application object exists.
 */
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/resource.h>

TestEnvironment::TestEnvironment()
{
    Q_INIT_RESOURCE(morphane);
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
}

void TestEnvironment::nameApplication()
{
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
}

int runWindowFreeTest(int argc, char *argv[], QObject *testObject)
{
    return runTestIn<QCoreApplication>(argc, argv, testObject);
}

void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int openDescriptorCount()
{
    // Links to sockets and pipes lead to no real path, so only QDir::System lists them.
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

long peakMemoryMiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB, so 204800 gives 200.
    return usage.ru_maxrss / 1024;
}
