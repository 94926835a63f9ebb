#ifndef THREADHANDOVER_H
#define THREADHANDOVER_H

#include <QObject>

// ThreadSanitizer cannot see how Qt orders two threads: a worker emits a
// queued signal with its result and the main thread reads the result in the
// slot, or a thread ends and another returns from QThread::wait() and reads
// what it left; the locks between them lie in Qt's uninstrumented code. In
// a ThreadSanitizer build, install() tells it: another thread's emission
// releases, and the main thread acquires before it delivers a queued call
// and when QThread::wait() returns. Only real races are then reported.
// Elsewhere it does nothing.
class ThreadHandOver : public QObject
{
public:
    // Once the application object exists; lives as long as it.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
