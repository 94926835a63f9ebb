#include "canvastestsupport.h"

#include "historyfolder.h"

#include <QApplication>

int runCanvasTest(int argc, char *argv[], QObject *testObject)
{
    useOffscreenPlatform();
    return runTestIn<QApplication, HistoryFolder>(argc, argv, testObject);
}
