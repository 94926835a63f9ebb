#include "previewworker.h"

PreviewWorker::PreviewWorker(QObject *parent)
    : LatestRequestWorker(QThread::LowPriority, parent)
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
    PreviewJob job;
    job.request = request;
    // A stop not carried out yet still has its carvers dropped.
    job.dropCarvers = waitingRequest() && waitingRequest()->dropCarvers;
    post(job);
    if (passRunning && outdates(running))
        jobCancel.request();
}

void PreviewWorker::stop()
{
    const std::lock_guard<std::mutex> locker(mutex);
    // Lets go of the document's images too.
    PreviewJob job;
    job.dropCarvers = true;
    post(job);
    jobCancel.request();
}

bool PreviewWorker::outdates(const PreviewPass &pass) const
{
    const PreviewJob *next = waitingRequest();
    return next
           && (next->dropCarvers
               || (next->request && !pass.servesNext(next->request->carvedTarget())));
}

void PreviewWorker::announce(const PreviewPass &pass)
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        running = pass;
        passRunning = true;
        if (isQuitting() || outdates(pass))
            jobCancel.request();
    }
    if (pass.fresh)
        emit carverCreated();
}

bool PreviewWorker::passEnded()
{
    const std::lock_guard<std::mutex> locker(mutex);
    passRunning = false;
    // A cancelled carve has no frame, and a newer request makes this one
    // stale.
    return !jobCancel.isRequested() && !waitingRequest() && !isQuitting();
}

void PreviewWorker::work(PreviewJob job)
{
    if (job.dropCarvers)
        previewCarver.clear();
    if (!job.request)
        return;
    const auto announce = [this](const PreviewPass &pass) { this->announce(pass); };
    const PreviewFrame sketch = previewCarver.sketch(*job.request, jobCancel, announce);
    if (!sketch.picture.isNull()) {
        if (!passEnded())
            return;
        emit previewSketched(sketch);
    }
    const PreviewFrame frame = previewCarver.render(*job.request, jobCancel, announce);
    job = PreviewJob();
    if (passEnded())
        emit previewReady(frame);
}
