#ifndef WORKERTHREAD_H
#define WORKERTHREAD_H

#include "carvingcancel.h"

#include <QThread>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>

template <typename Request>
class LatestRequestWorker;

// The loop every worker thread of ours runs, after Qt's Mandelbrot example:
// it sleeps until a request waits, takes it and works on it, then sleeps
// again. It starts on the first request; a cancel stops the job in progress
// and the one waiting, not a later one; destroying it cancels and joins.
// The request itself lives in LatestRequestWorker, the only class built on
// this one.
class WorkerThread : public QThread
{
    Q_OBJECT

public:
    // Cancels what it works on and joins the thread.
    ~WorkerThread() override;

    // Any thread: raises jobCancel for the job in progress, and for the job
    // waiting, if any, as soon as it begins. A later request is not
    // affected.
    void cancel();
    // Whether it neither works nor has a request waiting.
    bool isIdle() const;
    // Waits until it is idle; false when msecs passed first.
    bool waitUntilIdle(unsigned long msecs = ULONG_MAX);

protected:
    WorkerThread(QThread::Priority priority, QObject *parent);

    // With mutex held: whether the worker is being destroyed.
    bool isQuitting() const;
    // On the thread, without the lock: waits up to timeout for a new
    // request, a cancel or the quit; whether one came.
    bool waitForNews(std::chrono::milliseconds timeout);
    // Derived destructors call it first, since the thread uses their members.
    void quitAndJoin();

    // Guards the requests and the state below. The standard library's locks
    // rather than Qt's: ThreadSanitizer sees through them.
    mutable std::mutex mutex;
    // Raised for the job in progress; reset when the next one begins.
    CarvingCancel jobCancel;

private:
    template <typename Request>
    friend class LatestRequestWorker;

    // With mutex held: a request waits now, or no longer.
    void requestPosted();
    void requestDropped();
    // On the thread, with mutex held: moves the waiting request into the
    // one runRequest() works on.
    virtual void takeRequest() = 0;
    // On the thread, without the lock.
    virtual void runRequest() = 0;

    void run() override;
    // The thread ends only when the worker is destroyed: waiting for it
    // anywhere else would never return.
    using QThread::wait;

    const QThread::Priority priority;
    std::condition_variable wake;
    std::condition_variable idle;
    bool waiting = false;
    bool working = false;
    bool cancelWaiting = false;
    bool quitting = false;
};

#endif
