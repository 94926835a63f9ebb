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
        QMutexLocker locker(&mutex);
        stopping = true;
        changed.wakeAll();
    }
    wait();
}

void RecoveryWriter::keep(const RecoveryState &state)
{
    QMutexLocker locker(&mutex);
    waiting = state;
    changed.wakeAll();
}

void RecoveryWriter::discard()
{
    QMutexLocker locker(&mutex);
    waiting.reset();
    clearWaiting = true;
    changed.wakeAll();
}

void RecoveryWriter::waitUntilWritten()
{
    QMutexLocker locker(&mutex);
    while (busy || waiting || clearWaiting)
        changed.wait(&mutex);
}

void RecoveryWriter::run()
{
    QMutexLocker locker(&mutex);
    for (;;) {
        while (!stopping && !waiting && !clearWaiting)
            changed.wait(&mutex);
        if (stopping)
            return;
        const bool clearing = clearWaiting;
        std::optional<RecoveryState> state = std::move(waiting);
        waiting.reset();
        clearWaiting = false;
        busy = true;
        locker.unlock();
        if (clearing)
            folder.clear();
        if (state)
            folder.write(*state);
        locker.relock();
        busy = false;
        changed.wakeAll();
    }
}
