#ifndef CANVASTESTSUPPORT_H
#define CANVASTESTSUPPORT_H

#include "testenvironment.h"

// Runs a QtTest class of the canvas without the window: a widget
// application and the undo history's folder, as the program makes them.
int runCanvasTest(int argc, char *argv[], QObject *testObject);

#define MORPHANE_CANVAS_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runCanvasTest, TestClass)

#endif
