/*
 * Callers and the thread meet in a few flags under one mutex. Posting a request sets waiting and
 * starts or wakes the loop in run(), which trades waiting for working, takes the request under the
 * lock and runs it unlocked. Idle means both flags are false.
 */
#include "workerthread.h"

#include <chrono>

WorkerThread::WorkerThread(QThread::Priority priority, QObject *parent)
    : QThread(parent), priority(priority)
{
}

WorkerThread::~WorkerThread()
{
    quitAndJoin();
}

void WorkerThread::quitAndJoin()
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        quitting = true;
        jobCancel.request();
        wake.notify_one();
    }
    // Joined after the lock is released, since run() needs the mutex to see quitting and return.
    QThread::wait();
}

void WorkerThread::cancel()
{
    const std::lock_guard<std::mutex> locker(mutex);
    jobCancel.request();
    // With job A running and B waiting, this makes run() raise jobCancel again after the reset
    // that precedes B.
    cancelWaiting = waiting;
    wake.notify_one();
}

bool WorkerThread::isIdle() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return !waiting && !working;
}

bool WorkerThread::waitUntilIdle(unsigned long msecs)
{
    std::unique_lock<std::mutex> locker(mutex);
    const auto isIdleNow = [this] { return !waiting && !working; };
    // Kept out of wait_for(), where adding so long a span to the current time could overflow.
    if (msecs == ULONG_MAX) {
        idle.wait(locker, isIdleNow);
        return true;
    }
    return idle.wait_for(locker, std::chrono::milliseconds(msecs), isIdleNow);
}

bool WorkerThread::isQuitting() const
{
    return quitting;
}

bool WorkerThread::waitForNews(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> locker(mutex);
    // A cancel stays raised until the next job begins, so later calls in the same job return true
    // at once.
    return wake.wait_for(locker, timeout,
                         [this] { return waiting || quitting || jobCancel.isRequested(); });
}

void WorkerThread::requestPosted()
{
    waiting = true;
    cancelWaiting = false;
    if (isRunning())
        wake.notify_one();
    else
        start(priority);
}

void WorkerThread::requestDropped()
{
    waiting = false;
    cancelWaiting = false;
    // During a job, run() does the notifying once the job ends.
    if (!working)
        idle.notify_all();
}

void WorkerThread::run()
{
    forever {
        {
            std::unique_lock<std::mutex> locker(mutex);
            working = false;
            if (!waiting)
                idle.notify_all();
            wake.wait(locker, [this] { return quitting || waiting; });
            if (quitting)
                return;
            waiting = false;
            working = true;
            // A cancel stops what was asked before it, not what comes after.
            jobCancel.reset();
            if (cancelWaiting)
                jobCancel.request();
            cancelWaiting = false;
            takeRequest();
        }
        runRequest();
    }
}
