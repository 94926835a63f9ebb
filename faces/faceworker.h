#ifndef FACEWORKER_H
#define FACEWORKER_H

#include <QImage>
#include <QPolygon>
#include <QThread>
#include <QVector>

// The thread that looks for the faces in a picture. It takes the picture by
// value before it starts and hands the head regions back through the queued
// headsFound. The detector cannot be stopped half-way: whoever cancels a
// search drops its result.
class FaceWorker : public QThread
{
    Q_OBJECT

public:
    explicit FaceWorker(QObject *parent = nullptr);
    // Joins the thread.
    ~FaceWorker() override;

    // Starts a search of image once the previous one, if any, has ended.
    void start(const QImage &image);

signals:
    void headsFound(const QVector<QPolygon> &heads);

protected:
    void run() override;

private:
    QImage image;
};

#endif
