#include "testsupport.h"

#include "application.h"

int runMorphaneTest(int argc, char *argv[], QObject *testObject)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    Application app(argc, argv);
    TestEnvironment::nameApplication();
    return QTest::qExec(testObject, argc, argv);
}
