#ifndef WIDGETTESTSUPPORT_H
#define WIDGETTESTSUPPORT_H

#include "testenvironment.h"

// Runs a QtTest class of plain widgets, none of the canvas or the window,
// inside a widget application.
int runWidgetTest(int argc, char *argv[], QObject *testObject);

#define MORPHANE_WIDGET_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runWidgetTest, TestClass)

#endif
