#ifndef PREVIEWWORKER_H
#define PREVIEWWORKER_H

#include "carvingworker.h"
#include "previewcarver.h"
#include "previewframe.h"
#include "previewpass.h"
#include "previewrequest.h"

// The thread that carves the live preview. Its PreviewCarver keeps the
// carvers between requests; a pass in progress that the newest request has
// no use for is cancelled. Each finished frame reaches the GUI thread
// through the queued previewReady, unless a newer request is already
// waiting. The GUI thread never waits for it but to join it when it is
// destroyed.
class PreviewWorker : public CarvingWorker
{
    Q_OBJECT

public:
    explicit PreviewWorker(QObject *parent = nullptr);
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

private:
    void takeRequest() override;
    void carve() override;
    void announce(const PreviewPass &pass);

    // Under mutex: what waits, and the pass in progress, for a new request
    // to judge.
    PreviewRequest pending;
    bool hasPending = false;
    bool dropCarvers = false;
    PreviewPass running;
    bool passRunning = false;

    // The thread's own.
    PreviewCarver previewCarver;
    PreviewRequest job;
    bool hasJob = false;
    bool clearing = false;
};

#endif
