#include "previewworker.h"

#include "carverbuffers.h"

#include <chrono>

namespace {

// How long a sketch shows before its frame is carved: a user stepping the
// width asks for the next size sooner, and a carving begun cannot stop until
// its first seam.
constexpr std::chrono::milliseconds sketchDelay(150);

} // namespace

PreviewWorker::PreviewWorker(QObject *parent)
    : LatestRequestWorker(QThread::LowPriority, parent)
{
    qRegisterMetaType<PreviewFrame>();
}

PreviewWorker::~PreviewWorker()
{
    // The thread uses this class's members and overrides, so it must end before they are
    // destroyed.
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
    if (!next)
        return false;
    if (next->dropCarvers || !next->request)
        return true;
    const QSize target = next->request->carvedTarget();
    // Once its sketch shows, a frame yields to a newer request at the same
    // height, which a sketch serves too: the user is still stepping.
    return !pass.servesNext(target)
           || (sketchShown && !pass.sketch && target.height() == pass.target.height()
               && target.width() != pass.target.width());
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
    if (pass.fresh) {
        carverReplaced = true;
        emit carverCreated();
    }
}

bool PreviewWorker::passEnded()
{
    const std::lock_guard<std::mutex> locker(mutex);
    passRunning = false;
    // A cancelled carve has no frame, and a newer request makes this one
    // stale.
    return !jobCancel.isRequested() && !waitingRequest() && !isQuitting();
}

bool PreviewWorker::quietAfterSketch()
{
    return !waitForNews(sketchDelay);
}

void PreviewWorker::work(PreviewJob job)
{
    if (job.dropCarvers) {
        previewCarver.clear();
        carverReplaced = true;
    }
    if (job.request)
        show(*job.request);
    // Once a job, for the carvers it let go.
    if (carverReplaced)
        returnFreedCarverMemory();
    carverReplaced = false;
}

void PreviewWorker::show(const PreviewRequest &request)
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        sketchShown = false;
    }
    const auto announce = [this](const PreviewPass &pass) { this->announce(pass); };
    const PreviewFrame sketch = previewCarver.sketch(request, jobCancel, announce);
    if (!sketch.picture.isNull()) {
        if (!passEnded())
            return;
        {
            const std::lock_guard<std::mutex> locker(mutex);
            sketchShown = true;
        }
        emit previewSketched(sketch);
        if (!quietAfterSketch())
            return;
    }
    const PreviewFrame frame = previewCarver.render(request, jobCancel, announce);
    if (!passEnded())
        return;
    emit previewReady(frame);
    // While the thread would wait anyway.
    previewCarver.prepareSketches(request, jobCancel, announce);
    passEnded();
}
