#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QtTest>

// Runs a QtTest class inside the application object that uses the offscreen platform,
// the embedded resources and a settings store of its own in a temporary
// folder, so that no test reads or writes the user's real settings.
int runMorphaneTest(int argc, char *argv[], QObject *testObject);

// The descriptors the process holds open right now.
int openDescriptorCount();

#define MORPHANE_TEST_MAIN(TestClass) \
    int main(int argc, char *argv[]) \
    { \
        TestClass test; \
        return runMorphaneTest(argc, argv, &test); \
    }

#endif
