#ifndef TESTENVIRONMENT_H
#define TESTENVIRONMENT_H

#include <QTemporaryDir>
#include <QtTest>

// What every test program sets up before its application object: the
// embedded resources and a settings store of its own in a temporary folder,
// so that no test reads or writes the user's real settings. Lives as long
// as the test run.
class TestEnvironment
{
public:
    TestEnvironment();
    // The names the settings store is kept under; call once the
    // application object exists.
    static void nameApplication();

private:
    QTemporaryDir home;
};

// Runs a QtTest class of window-free code inside a core application: no
// display, no widgets, so a test that needed either could not run at all.
int runWindowFreeTest(int argc, char *argv[], QObject *testObject);

// The descriptors the process holds open right now.
int openDescriptorCount();

// Highest resident memory of the process so far, in MiB.
long peakMemoryMiB();

// The main function of a test program: runner is runWindowFreeTest or
// runMorphaneTest.
#define MORPHANE_TEST_MAIN_WITH(runner, TestClass) \
    int main(int argc, char *argv[]) \
    { \
        TestClass test; \
        return runner(argc, argv, &test); \
    }

#define MORPHANE_WINDOW_FREE_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runWindowFreeTest, TestClass)

#endif
