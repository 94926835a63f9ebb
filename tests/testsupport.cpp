/*
 * Runs window tests, choosing the platform before runTestIn constructs the application that reads
 * it.
 */
#include "testsupport.h"

#include "application.h"
#include "dialogwatchdog.h"
#include "historyfolder.h"

int runMorphaneTest(int argc, char *argv[], QObject *testObject)
{
    useOffscreenPlatform();
    return runTestIn<Application, HistoryFolder, DialogWatchdog>(argc, argv, testObject);
}
