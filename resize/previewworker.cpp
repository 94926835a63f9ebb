#include "previewworker.h"

PreviewWorker::PreviewWorker(QObject *parent)
    : CarvingWorker(QThread::LowPriority, parent)
{
    qRegisterMetaType<PreviewFrame>();
}

PreviewWorker::~PreviewWorker()
{
    quitAndJoin();
}

void PreviewWorker::request(const PreviewRequest &request)
{
    const std::lock_guard<std::mutex> locker(mutex);
    pending = request;
    hasPending = true;
    if (passRunning && !running.servesNext(request.carvedTarget()))
        carvingCancel.request();
    requestPosted();
}

void PreviewWorker::stop()
{
    const std::lock_guard<std::mutex> locker(mutex);
    // Lets go of the document's images too.
    pending = PreviewRequest();
    hasPending = false;
    dropCarvers = true;
    carvingCancel.request();
    requestPosted();
}

void PreviewWorker::takeRequest()
{
    clearing = dropCarvers;
    dropCarvers = false;
    hasJob = hasPending;
    job = pending;
    pending = PreviewRequest();
    hasPending = false;
}

void PreviewWorker::announce(const PreviewPass &pass)
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        running = pass;
        passRunning = true;
        if (dropCarvers || isQuitting() || (hasPending && !pass.servesNext(pending.carvedTarget())))
            carvingCancel.request();
    }
    if (pass.fresh)
        emit carverCreated();
}

void PreviewWorker::carve()
{
    if (clearing)
        previewCarver.clear();
    if (!hasJob)
        return;
    const auto announce = [this](const PreviewPass &pass) { this->announce(pass); };
    const PreviewFrame frame = previewCarver.render(job, carvingCancel, announce);
    job = PreviewRequest();
    {
        const std::lock_guard<std::mutex> locker(mutex);
        passRunning = false;
        // A cancelled carve has no frame, and a newer request makes this
        // one stale.
        if (carvingCancel.isRequested() || requestWaiting() || isQuitting())
            return;
    }
    emit previewReady(frame);
}
