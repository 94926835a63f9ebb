#include "carvingworker.h"

#include <QDeadlineTimer>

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
        const QMutexLocker locker(&mutex);
        quitting = true;
        carvingCancel.request();
        wake.wakeOne();
    }
    wait();
}

void CarvingWorker::cancel()
{
    const QMutexLocker locker(&mutex);
    carvingCancel.request();
    cancelWaiting = waiting;
}

bool CarvingWorker::isIdle() const
{
    const QMutexLocker locker(&mutex);
    return !waiting && !carving;
}

bool CarvingWorker::waitUntilIdle(unsigned long msecs)
{
    const QDeadlineTimer deadline = msecs == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                       : QDeadlineTimer(qint64(msecs));
    const QMutexLocker locker(&mutex);
    while (waiting || carving) {
        if (!idle.wait(&mutex, deadline))
            return false;
    }
    return true;
}

void CarvingWorker::requestPosted()
{
    waiting = true;
    cancelWaiting = false;
    if (isRunning())
        wake.wakeOne();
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
            QMutexLocker locker(&mutex);
            carving = false;
            if (!waiting)
                idle.wakeAll();
            while (!quitting && !waiting)
                wake.wait(&mutex);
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
