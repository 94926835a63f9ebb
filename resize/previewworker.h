#ifndef PREVIEWWORKER_H
#define PREVIEWWORKER_H

#include "latestrequestworker.h"
#include "previewcarver.h"
#include "previewframe.h"
#include "previewpass.h"
#include "previewrequest.h"

#include <optional>

// What the preview thread does next: first let go of its carvers, when the
// document they carved is gone, then render the request, if any.
struct PreviewJob
{
    std::optional<PreviewRequest> request;
    bool dropCarvers = false;
};

// The thread that carves the live preview. Its PreviewCarver keeps the
// carvers between requests; a pass in progress that the newest request has
// no use for is cancelled. Each finished frame reaches the GUI thread
// through the queued previewReady, unless a newer request is already
// waiting; a sketch that comes sooner goes before it through
// previewSketched, on the same terms. The GUI thread never waits for it but to join it when it is
// destroyed.
class PreviewWorker : public LatestRequestWorker<PreviewJob>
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
    // A sketch of the frame for a request, shown until the frame comes.
    void previewSketched(const PreviewFrame &frame);
    // A new carver was made: the seams found so far could not serve a request.
    void carverCreated();

private:
    void work(PreviewJob job) override;
    // Renders request: its sketch, when there is one, then its frame.
    void show(const PreviewRequest &request);
    void announce(const PreviewPass &pass);
    // Under mutex: whether the waiting job makes the pass in progress
    // useless.
    bool outdates(const PreviewPass &pass) const;
    // Ends the pass in progress; whether its frame is still wanted.
    bool passEnded();
    // Whether no newer request, stop or quit came within the sketch's delay.
    bool quietAfterSketch();

    // Under mutex: the pass in progress, for a new request to judge.
    PreviewPass running;
    bool passRunning = false;
    // Whether the request in progress has shown its sketch.
    bool sketchShown = false;

    // The thread's own.
    PreviewCarver previewCarver;
    // Whether the job in progress let go of carvers: dropped them, or made
    // a new one in the place of one.
    bool carverReplaced = false;
};

#endif
