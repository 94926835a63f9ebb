#ifndef LATESTREQUESTWORKER_H
#define LATESTREQUESTWORKER_H

#include "workerthread.h"

#include <optional>
#include <utility>

// A worker thread whose requests come by value from any thread, the latest
// one winning: a request not begun yet is replaced by a newer one. The
// thread alone calls work(); other threads only raise its cancel. Results
// leave through the queued signals of the class built on it.
//
// The class built on it locks mutex, calls post() (often after looking at
// waitingRequest(), to carry over what the replaced request still asked
// for), and works on the thread in work(), watching jobCancel.
template <typename Request>
class LatestRequestWorker : public WorkerThread
{
protected:
    using WorkerThread::WorkerThread;

    // With mutex held: request waits, replacing any request waiting; the
    // thread starts on first use.
    void post(Request request)
    {
        next = std::move(request);
        requestPosted();
    }
    // With mutex held: lets go of the waiting request, if any.
    void dropWaiting()
    {
        next.reset();
        requestDropped();
    }
    // With mutex held: the request waiting, or null.
    Request *waitingRequest() { return next ? &*next : nullptr; }
    const Request *waitingRequest() const { return next ? &*next : nullptr; }

    // On the thread, without the lock: does what request asks, stopping
    // when jobCancel says so. It owns the request: letting go of it lets go
    // of the images it holds.
    virtual void work(Request request) = 0;

private:
    void takeRequest() final
    {
        taken = std::move(next);
        next.reset();
    }
    void runRequest() final
    {
        Request request = std::move(*taken);
        taken.reset();
        work(std::move(request));
    }

    // Under mutex: the request waiting.
    std::optional<Request> next;
    // The thread's own.
    std::optional<Request> taken;
};

#endif
