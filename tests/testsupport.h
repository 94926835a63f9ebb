#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "testenvironment.h"

// Runs a QtTest class that drives widgets inside the application object,
// on the offscreen platform unless another is asked for.
int runMorphaneTest(int argc, char *argv[], QObject *testObject);

#define MORPHANE_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runMorphaneTest, TestClass)

#endif
