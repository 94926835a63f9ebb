#include "removalworker.h"

#include "objectremover.h"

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
    const auto reportProgress = [this](gdouble fraction) {
        emit progress(int(fraction * 100.0));
        return LQR_OK;
    };
    const RemovalResult result =
        ObjectRemover(job.image, job.importantLayer, job.unimportantLayer)
            .remove(job.direction, job.restoreSize, reportProgress, link);
    // Lets go of the document's images.
    job = RemovalJob();
    emit removalFinished(result);
}
