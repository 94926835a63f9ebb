/*
 * Runs face searches on the worker's thread and passes on the latest result if it was not
 * cancelled. start numbers each picture, work emits searched, and the queued connection brings the
 * result to deliver, which checks its serial.
 */
#include "faceworker.h"

#include "headregions.h"

FaceWorker::FaceWorker(QObject *parent)
    : LatestRequestWorker(QThread::InheritPriority, parent)
{
    qRegisterMetaType<QVector<QPolygon>>();
    connect(this, &FaceWorker::searched, this, &FaceWorker::deliver, Qt::QueuedConnection);
}

FaceWorker::~FaceWorker()
{
    // Joined here, while the members that work uses still exist.
    quitAndJoin();
}

void FaceWorker::start(const QImage &image)
{
    const std::lock_guard<std::mutex> locker(mutex);
    post({image, ++latestSerial});
}

void FaceWorker::cancel()
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        // After a cancel at serial 3, result 3 is dropped, while the next start gets 4 and can
        // deliver.
        cancelledUpTo = latestSerial;
    }
    LatestRequestWorker::cancel();
}

void FaceWorker::work(FaceSearch search)
{
    if (jobCancel.isRequested())
        return;
    const QVector<QPolygon> heads = findHeadRegions(search.image);
    // Lets go of the document's image.
    search.image = QImage();
    if (!jobCancel.isRequested())
        emit searched(search.serial, heads, QPrivateSignal());
}

void FaceWorker::deliver(quint64 serial, const QVector<QPolygon> &heads)
{
    {
        const std::lock_guard<std::mutex> locker(mutex);
        if (serial != latestSerial || serial <= cancelledUpTo)
            return;
    }
    // Emitted with the mutex released, as a directly connected slot may call start or cancel,
    // which lock it.
    emit headsFound(heads);
}
