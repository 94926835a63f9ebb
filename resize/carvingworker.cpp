/*
 * Runs a loop that holds at most one waiting request, its state flags guarded by mutex. Posting
 * sets waiting; the loop swaps that for carving, has takeRequest fetch the request, then calls
 * carve with the lock released, so others can cancel or post meanwhile. Once carve returns, the
 * loop lowers carving and wakes idle waiters if nothing new waits.
 */
#include "carvingworker.h"

#include <chrono>

CarvingWorker::CarvingWorker(QThread::Priority priority, QObject *parent)
    : QThread(parent), priority(priority)
{
}

CarvingWorker::~CarvingWorker()
{
    quitAndJoin();
}

void CarvingWorker::quitAndJoin()
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        quitting = true;
        carvingCancel.request();
        wake.notify_one();
    }
    // Joins outside the lock, because run needs the mutex to see quitting and return.
    wait();
}

void CarvingWorker::cancel()
{
    const std::lock_guard<std::mutex> locker(mutex);
    carvingCancel.request();
    // Remembered separately because run resets carvingCancel before it begins the waiting request.
    cancelWaiting = waiting;
}

bool CarvingWorker::isIdle() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return !waiting && !carving;
}

bool CarvingWorker::waitUntilIdle(unsigned long msecs)
{
    std::unique_lock<std::mutex> locker(mutex);
    const auto isIdleNow = [this] { return !waiting && !carving; };
    // As milliseconds this value need not fit the signed count of std::chrono, so it waits without
    // a limit.
    if (msecs == ULONG_MAX) {
        idle.wait(locker, isIdleNow);
        return true;
    }
    return idle.wait_for(locker, std::chrono::milliseconds(msecs), isIdleNow);
}

void CarvingWorker::requestPosted()
{
    waiting = true;
    cancelWaiting = false;
    if (isRunning())
        wake.notify_one();
    else
        start(priority);
}

bool CarvingWorker::requestWaiting() const
{
    return waiting;
}

bool CarvingWorker::isQuitting() const
{
    return quitting;
}

void CarvingWorker::run()
{
    forever {
        {
            std::unique_lock<std::mutex> locker(mutex);
            carving = false;
            if (!waiting)
                idle.notify_all();
            wake.wait(locker, [this] { return quitting || waiting; });
            if (quitting)
                return;
            waiting = false;
            carving = true;
            // A cancel stops what was asked before it, not what comes after.
            carvingCancel.reset();
            if (cancelWaiting)
                carvingCancel.request();
            cancelWaiting = false;
            takeRequest();
        }
        carve();
    }
}
