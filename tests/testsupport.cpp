#include "testsupport.h"

#include "application.h"
#include "historyfolder.h"

int runMorphaneTest(int argc, char *argv[], QObject *testObject)
{
    useOffscreenPlatform();
    return runTestIn<Application, HistoryFolder>(argc, argv, testObject);
}
