#include "removalworker.h"

#include "objectremover.h"

RemovalWorker::RemovalWorker(QObject *parent)
    : CarvingWorker(QThread::InheritPriority, parent)
{
    qRegisterMetaType<RemovalResult>();
}

RemovalWorker::~RemovalWorker()
{
    quitAndJoin();
}

void RemovalWorker::start(const RemovalJob &job)
{
    const std::lock_guard<std::mutex> locker(mutex);
    pending = job;
    requestPosted();
}

void RemovalWorker::takeRequest()
{
    job = pending;
    pending = RemovalJob();
}

void RemovalWorker::carve()
{
    const auto reportProgress = [this](gdouble fraction) {
        emit progress(int(fraction * 100.0));
        return LQR_OK;
    };
    const RemovalResult result =
        ObjectRemover(job.image, job.marks.important, job.marks.unimportant, job.options)
            .remove(job.direction, job.restoreSize, reportProgress, carvingCancel);
    // Lets go of the document's images.
    job = RemovalJob();
    emit removalFinished(result);
}
