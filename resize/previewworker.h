#ifndef PREVIEWWORKER_H
#define PREVIEWWORKER_H

#include "carverlink.h"
#include "previewcarve.h"
#include "previewframe.h"
#include "previewrequest.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// The thread that carves the live preview. It owns its carvers (a
// PreviewCarver that lives in run()), takes requests by value and carves
// only the latest one not yet begun; a carve in progress that the newest
// request has no use for is cancelled. Each finished frame reaches the GUI
// thread through the queued previewReady, unless a newer request is already
// waiting. The GUI thread never waits for it but to join it when it is
// destroyed.
class PreviewWorker : public QThread
{
    Q_OBJECT

public:
    explicit PreviewWorker(QObject *parent = nullptr);
    // Cancels what it carves and joins the thread.
    ~PreviewWorker() override;

    // Any thread; starts the thread on first use.
    void request(const PreviewRequest &request);
    // Drops a waiting request, cancels a carve in progress and lets go of
    // the proxy and the carvers.
    void stop();

signals:
    // The frame for a request, or a null picture when the carving failed.
    void previewReady(const PreviewFrame &frame);
    // A new carver was made: the seams found so far could not serve a request.
    void carverCreated();

protected:
    void run() override;

private:
    void announce(const PreviewCarve &carve);

    QMutex mutex;
    QWaitCondition wake;
    PreviewRequest pending;
    bool hasPending = false;
    bool dropCarvers = false;
    bool quitting = false;
    // The carve in progress, for a new request to judge.
    PreviewCarve running;
    bool carving = false;

    // Only the worker thread calls into its carver; other threads raise the
    // flag through the link.
    LqrCarver *carver = nullptr;
    std::atomic<bool> cancelRequested{false};
    CarverLink link{carver, cancelRequested};
};

#endif
