#ifndef TESTENVIRONMENT_H
#define TESTENVIRONMENT_H

#include "threadhandover.h"

#include <QTemporaryDir>
#include <QtTest>

#include <tuple>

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

// Runs a QtTest class inside an application object of type App, in the
// test environment; the objects of the types Alongside (such as the undo
// history's folder) are made after the application is named and live until
// the run ends.
template <typename App, typename... Alongside>
int runTestIn(int argc, char *argv[], QObject *testObject)
{
    TestEnvironment environment;
    App app(argc, argv);
    TestEnvironment::nameApplication();
    ThreadHandOver::install();
    [[maybe_unused]] std::tuple<Alongside...> alongside;
    return QTest::qExec(testObject, argc, argv);
}

// Runs a QtTest class of window-free code inside a core application: no
// display, no widgets, so a test that needed either could not run at all.
int runWindowFreeTest(int argc, char *argv[], QObject *testObject);

// Tests of pictures and widgets run on the offscreen platform unless another
// is asked for.
void useOffscreenPlatform();

// The descriptors the process holds open right now.
int openDescriptorCount();

// Highest resident memory of the process so far, in MiB.
long peakMemoryMiB();

// The main function of a test program: runner is runWindowFreeTest,
// runGuiTest, runWidgetTest, runCanvasTest or runMorphaneTest.
#define MORPHANE_TEST_MAIN_WITH(runner, TestClass) \
    int main(int argc, char *argv[]) \
    { \
        TestClass test; \
        return runner(argc, argv, &test); \
    }

#define MORPHANE_WINDOW_FREE_TEST_MAIN(TestClass) MORPHANE_TEST_MAIN_WITH(runWindowFreeTest, TestClass)

#endif
