/*
 * Passes document states to a worker thread that writes or removes the recovery files.
 */
#include "recoverywriter.h"

#include "historyfolder.h"

RecoveryWriter::RecoveryWriter(const HistoryFolder &history, QObject *parent)
    : LatestRequestWorker(QThread::LowPriority, parent)
    , enabled(history.isValid())
    , folder(history.recoveryPath(), history.guard())
{
}

RecoveryWriter::~RecoveryWriter()
{
    // The thread must end while folder still exists, since work uses it.
    quitAndJoin();
}

void RecoveryWriter::keep(const RecoveryState &state)
{
    if (!enabled)
        return;
    // Held across the look at the waiting request and the post, so that both see the same one.
    const std::lock_guard<std::mutex> locker(mutex);
    RecoveryWrite write;
    write.state = state;
    // A removal not carried out yet still comes first.
    write.clear = waitingRequest() && waitingRequest()->clear;
    post(write);
}

void RecoveryWriter::discard()
{
    if (!enabled)
        return;
    const std::lock_guard<std::mutex> locker(mutex);
    RecoveryWrite write;
    write.clear = true;
    post(write);
}

void RecoveryWriter::waitUntilWritten()
{
    waitUntilIdle();
}

void RecoveryWriter::work(RecoveryWrite write)
{
    if (write.clear) {
        const DeletionGuard::Result removal = folder.clear();
        // A failed removal is only reported; a state that came with it is still written.
        if (!removal.isDone())
            qWarning("The recovery files are left in place: %s", qPrintable(removal.reason()));
    }
    if (write.state)
        folder.write(*write.state);
}
