#include "previewworker.h"

#include "previewcarver.h"

PreviewWorker::PreviewWorker(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<PreviewFrame>();
}

PreviewWorker::~PreviewWorker()
{
    {
        const QMutexLocker locker(&mutex);
        quitting = true;
        link.requestCancel();
        wake.wakeOne();
    }
    wait();
}

void PreviewWorker::request(const PreviewRequest &request)
{
    const QMutexLocker locker(&mutex);
    pending = request;
    hasPending = true;
    if (carving && !running.servesNext(request.target))
        link.requestCancel();
    if (isRunning())
        wake.wakeOne();
    else
        start(QThread::LowPriority);
}

void PreviewWorker::stop()
{
    const QMutexLocker locker(&mutex);
    // Lets go of the document's images too.
    pending = PreviewRequest();
    hasPending = false;
    dropCarvers = true;
    link.requestCancel();
    wake.wakeOne();
}

void PreviewWorker::announce(const PreviewCarve &carve)
{
    {
        const QMutexLocker locker(&mutex);
        running = carve;
        carving = true;
        if (dropCarvers || quitting || (hasPending && !carve.servesNext(pending.target)))
            link.requestCancel();
    }
    if (carve.fresh)
        emit carverCreated();
}

void PreviewWorker::run()
{
    PreviewCarver previewCarver;
    const auto announce = [this](const PreviewCarve &carve) { this->announce(carve); };
    forever {
        PreviewRequest job;
        {
            QMutexLocker locker(&mutex);
            while (!quitting && !hasPending && !dropCarvers)
                wake.wait(&mutex);
            if (quitting)
                return;
            if (dropCarvers) {
                dropCarvers = false;
                locker.unlock();
                previewCarver.clear();
                continue;
            }
            job = pending;
            pending = PreviewRequest();
            hasPending = false;
            cancelRequested = false;
        }

        const PreviewFrame frame = previewCarver.render(job, link, announce);

        {
            const QMutexLocker locker(&mutex);
            carving = false;
            // A cancelled carve has no frame, and a newer request makes this
            // one stale.
            if (link.cancelRequested() || hasPending || dropCarvers || quitting)
                continue;
        }
        emit previewReady(frame);
    }
}
