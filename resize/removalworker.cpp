/*
 * Carves removals away from the caller's thread: start posts a job under the mutex, work runs it
 * and emits the result.
 */
#include "removalworker.h"

#include "objectremover.h"

RemovalWorker::RemovalWorker(QObject *parent)
    : LatestRequestWorker(QThread::InheritPriority, parent)
{
    qRegisterMetaType<RemovalResult>();
}

RemovalWorker::~RemovalWorker()
{
    // Joins before this part of the object is gone, since the thread may still be in work.
    quitAndJoin();
}

void RemovalWorker::start(const RemovalJob &job)
{
    const std::lock_guard<std::mutex> locker(mutex);
    post(job);
}

void RemovalWorker::work(RemovalJob job)
{
    // Truncated, so 0.999 gives 99.
    const auto reportProgress = [this](double fraction) { emit progress(int(fraction * 100.0)); };
    const RemovalResult result =
        ObjectRemover(job.image, job.marks.important, job.marks.unimportant, job.options)
            .remove(job.direction, job.restoreSize, reportProgress, jobCancel);
    // Lets go of the document's images.
    job = RemovalJob();
    emit removalFinished(result);
}
