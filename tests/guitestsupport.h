#ifndef GUITESTSUPPORT_H
#define GUITESTSUPPORT_H

#include "testenvironment.h"

// Runs a QtTest class that paints and reads pictures, with fonts, but shows
// no widget, inside a Qt Gui application.
int runGuiTest(int argc, char *argv[], QObject *testObject);

#define MORPHANE_GUI_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runGuiTest, TestClass)

#endif
