#include "removalworker.h"

#include "objectremover.h"

namespace {

// The worker whose run is on this thread: the carver's progress hook takes
// no user data.
thread_local RemovalWorker *reporting = nullptr;

LqrRetVal reportProgress(gdouble fraction)
{
    emit reporting->progress(int(fraction * 100.0));
    return LQR_OK;
}

} // namespace

RemovalWorker::RemovalWorker(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<RemovalResult>();
}

RemovalWorker::~RemovalWorker()
{
    cancel();
    wait();
}

void RemovalWorker::start(const RemovalJob &job)
{
    // The thread of a run that has just delivered its result may not have
    // ended yet.
    wait();
    this->job = job;
    cancelRequested = false;
    QThread::start();
}

void RemovalWorker::cancel()
{
    link.requestCancel();
}

void RemovalWorker::run()
{
    reporting = this;
    const RemovalResult result =
        ObjectRemover(job.image, job.importantLayer, job.unimportantLayer)
            .remove(job.direction, job.restoreSize, reportProgress, link);
    reporting = nullptr;
    // Lets go of the document's images.
    job = RemovalJob();
    emit removalFinished(result);
}
