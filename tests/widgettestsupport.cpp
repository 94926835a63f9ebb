/*
 * Selects the offscreen platform before the QApplication exists, since Qt reads it then.
 */
#include "widgettestsupport.h"

#include "dialogwatchdog.h"

#include <QApplication>

int runWidgetTest(int argc, char *argv[], QObject *testObject)
{
    useOffscreenPlatform();
    return runTestIn<QApplication, DialogWatchdog>(argc, argv, testObject);
}
