#ifndef FACEWORKER_H
#define FACEWORKER_H

#include "latestrequestworker.h"

#include <QImage>
#include <QPolygon>
#include <QVector>

// A picture to look for faces in, numbered so that its result tells whether
// it is still wanted.
struct FaceSearch
{
    QImage image;
    quint64 serial = 0;
};

// The thread that looks for the faces in a picture. It takes the picture by
// value and hands the head regions back through headsFound, on the thread
// the worker belongs to. The detector cannot be stopped half-way: a search
// that is cancelled, or replaced by a newer one, runs to its end, and its
// result is never delivered.
class FaceWorker : public LatestRequestWorker<FaceSearch>
{
    Q_OBJECT

public:
    explicit FaceWorker(QObject *parent = nullptr);
    // Waits for the search in progress to end and joins the thread.
    ~FaceWorker() override;

    // Searches image once the search in progress, if any, has ended; a
    // search waiting is replaced. Only the latest search delivers.
    void start(const QImage &image);
    // Any thread: no search asked for so far delivers its result; a search
    // waiting is not begun.
    void cancel();

signals:
    void headsFound(const QVector<QPolygon> &heads);
    // From the thread: the result of search serial.
    void searched(quint64 serial, const QVector<QPolygon> &heads, QPrivateSignal);

private:
    void work(FaceSearch search) override;
    // On the worker's own thread: hands the result on, unless it is no
    // longer wanted.
    void deliver(quint64 serial, const QVector<QPolygon> &heads);

    // Under mutex.
    quint64 latestSerial = 0;
    quint64 cancelledUpTo = 0;
};

#endif
