/*
 * Passes states from the calling thread to a worker thread through one mutex and one condition
 * variable. keep() and discard() leave their requests in waiting and clearWaiting; run() takes
 * them under the lock and does the file work unlocked, with busy set. Wakeups for both sides share
 * the condition, so each waiter tests its own state in a loop.
 */
#include "recoverywriter.h"

RecoveryWriter::RecoveryWriter(const QString &folder, QObject *parent)
    : QThread(parent)
    , folder(folder)
{
    start(QThread::LowPriority);
}

RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        stopping = true;
        changed.notify_all();
    }
    // The thread uses the members, so it must have ended before they are destroyed.
    wait();
}

void RecoveryWriter::keep(const RecoveryState &state)
{
    const std::lock_guard<std::mutex> locker(mutex);
    waiting = state;
    changed.notify_all();
}

void RecoveryWriter::discard()
{
    const std::lock_guard<std::mutex> locker(mutex);
    waiting.reset();
    clearWaiting = true;
    changed.notify_all();
}

void RecoveryWriter::waitUntilWritten()
{
    std::unique_lock<std::mutex> locker(mutex);
    while (busy || waiting || clearWaiting)
        changed.wait(locker);
}

void RecoveryWriter::run()
{
    std::unique_lock<std::mutex> locker(mutex);
    for (;;) {
        while (!stopping && !waiting && !clearWaiting)
            changed.wait(locker);
        // Stopping goes before waiting work: call waitUntilWritten() before destruction if the
        // last state has to reach the disk.
        if (stopping)
            return;
        const bool clearing = clearWaiting;
        std::optional<RecoveryState> state = std::move(waiting);
        // An optional that was moved from still counts as filled; without the reset the loop would
        // take an emptied state next.
        waiting.reset();
        clearWaiting = false;
        busy = true;
        locker.unlock();
        // Clearing comes first: discard() drops what waited before it, so a state found together
        // with clearWaiting was handed over later and must survive.
        if (clearing)
            folder.clear();
        if (state)
            folder.write(*state);
        locker.lock();
        busy = false;
        changed.notify_all();
    }
}
