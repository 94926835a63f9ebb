#include "recoverywriter.h"

#include "historyfolder.h"

RecoveryWriter::RecoveryWriter(const HistoryFolder &history, QObject *parent)
    : QThread(parent)
    , enabled(history.isValid())
    , folder(history.recoveryPath(), history.guard())
{
    if (enabled)
        start(QThread::LowPriority);
}

RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        stopping = true;
        changed.notify_all();
    }
    wait();
}

void RecoveryWriter::keep(const RecoveryState &state)
{
    if (!enabled)
        return;
    const std::lock_guard<std::mutex> locker(mutex);
    waiting = state;
    changed.notify_all();
}

void RecoveryWriter::discard()
{
    if (!enabled)
        return;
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
        if (stopping)
            return;
        const bool clearing = clearWaiting;
        std::optional<RecoveryState> state = std::move(waiting);
        waiting.reset();
        clearWaiting = false;
        busy = true;
        locker.unlock();
        if (clearing) {
            const DeletionGuard::Result removal = folder.clear();
            if (!removal.isDone())
                qWarning("The recovery files are left in place: %s", qPrintable(removal.reason()));
        }
        if (state)
            folder.write(*state);
        locker.lock();
        busy = false;
        changed.notify_all();
    }
}
