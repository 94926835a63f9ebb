#include "faceworker.h"

#include "headregions.h"

FaceWorker::FaceWorker(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<QVector<QPolygon>>();
}

FaceWorker::~FaceWorker()
{
    wait();
}

void FaceWorker::start(const QImage &image)
{
    // The thread of a search that has just delivered its result may not have
    // ended yet.
    wait();
    this->image = image;
    QThread::start();
}

void FaceWorker::run()
{
    const QVector<QPolygon> heads = findHeadRegions(image);
    // Lets go of the document's image.
    image = QImage();
    emit headsFound(heads);
}
