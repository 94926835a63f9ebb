/*
 * Selects the offscreen platform, then runs the test under QGuiApplication.
 */
#include "guitestsupport.h"

#include <QGuiApplication>

int runGuiTest(int argc, char *argv[], QObject *testObject)
{
    useOffscreenPlatform();
    return runTestIn<QGuiApplication>(argc, argv, testObject);
}
