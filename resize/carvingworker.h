#ifndef CARVINGWORKER_H
#define CARVINGWORKER_H

#include "carvingcancel.h"

#include <QThread>

#include <climits>
#include <condition_variable>
#include <mutex>

// The shape every carving thread of the program shares, after Qt's
// Mandelbrot example: requests come by value from any thread and the latest
// one wins (a request not begun yet is replaced by a newer one); the thread
// owns its carvers and alone calls into them; other threads only raise its
// cancel; results leave through the queued signals of the class built on
// it; destroying it cancels what it carves and joins the thread.
//
// A derived class keeps its waiting request under mutex, calls
// requestPosted() once it has stored one, and carves on the thread in
// carve() what takeRequest() took.
class CarvingWorker : public QThread
{
    Q_OBJECT

public:
    // Cancels what it carves and joins the thread.
    ~CarvingWorker() override;

    // Any thread: stops the carving in progress between two seams, and the
    // request waiting, if any, as soon as it begins. A later request is not
    // affected.
    void cancel();
    // Whether it neither carves nor has a request waiting.
    bool isIdle() const;
    // Waits until it is idle; false when msecs passed first.
    bool waitUntilIdle(unsigned long msecs = ULONG_MAX);

protected:
    CarvingWorker(QThread::Priority priority, QObject *parent);

    // With mutex held, once the derived class has stored a request: wakes
    // the thread, starting it on first use.
    void requestPosted();
    // With mutex held: whether a request waits, and whether the worker is
    // being destroyed.
    bool requestWaiting() const;
    bool isQuitting() const;
    // Derived destructors call it first, since the thread uses their members.
    void quitAndJoin();

    // On the thread, with mutex held: moves the waiting request into the
    // one carve() works on.
    virtual void takeRequest() = 0;
    // On the thread, without the lock: carves what takeRequest() took,
    // stopping when carvingCancel says so.
    virtual void carve() = 0;

    // Guards the derived class's requests and the state below. The standard
    // library's locks rather than Qt's: ThreadSanitizer sees through them.
    mutable std::mutex mutex;
    // Raised for the carving in progress; reset when the next one begins.
    CarvingCancel carvingCancel;

private:
    void run() override;

    const QThread::Priority priority;
    std::condition_variable wake;
    std::condition_variable idle;
    bool waiting = false;
    bool carving = false;
    bool cancelWaiting = false;
    bool quitting = false;
};

#endif
