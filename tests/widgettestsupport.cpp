#include "widgettestsupport.h"

#include <QApplication>

int runWidgetTest(int argc, char *argv[], QObject *testObject)
{
    useOffscreenPlatform();
    return runTestIn<QApplication>(argc, argv, testObject);
}
