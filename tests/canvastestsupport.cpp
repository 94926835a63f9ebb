/*
 * Runs canvas tests offscreen, guarded against unanswered modal dialogs.
 */
#include "canvastestsupport.h"

#include "dialogwatchdog.h"
#include "historyfolder.h"

#include <QApplication>

int runCanvasTest(int argc, char *argv[], QObject *testObject)
{
    // Comes first because QApplication fixes its platform on construction.
    useOffscreenPlatform();
    return runTestIn<QApplication, HistoryFolder, DialogWatchdog>(argc, argv, testObject);
}
