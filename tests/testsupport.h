#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "testenvironment.h"

// Runs a QtTest class that drives the main window and its dialogs inside
// the program's own application object, with the undo history's folder as
// the program makes it.
int runMorphaneTest(int argc, char *argv[], QObject *testObject);

#define MORPHANE_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runMorphaneTest, TestClass)

#endif
