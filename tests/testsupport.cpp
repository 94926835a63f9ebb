/*
 * Runs a widget test inside the full application object, over a temporary settings folder and a
 * history folder that last until the test returns.
 */
#include "testsupport.h"

#include "application.h"
#include "historyfolder.h"
#include "threadhandover.h"

int runMorphaneTest(int argc, char *argv[], QObject *testObject)
{
    // An empty variable counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    Application app(argc, argv);
    TestEnvironment::nameApplication();
    ThreadHandOver::install();
    // The undo history's folder, as the program makes it.
    HistoryFolder history;
    return QTest::qExec(testObject, argc, argv);
}
