#ifndef REMOVALWORKER_H
#define REMOVALWORKER_H

#include "carverlink.h"
#include "removaljob.h"
#include "removalresult.h"

#include <QThread>

#include <atomic>

// The thread that carves the marked content away. It takes its job by value
// before it starts, owns the carvers of the run and hands the result back
// through the queued removalFinished; progress goes out the same way. Other
// threads only ask it to stop.
class RemovalWorker : public QThread
{
    Q_OBJECT

public:
    explicit RemovalWorker(QObject *parent = nullptr);
    // Cancels a run and joins the thread.
    ~RemovalWorker() override;

    // Starts a run of job once the previous run, if any, has ended.
    void start(const RemovalJob &job);
    // Any thread; a run that is done or not begun yet is not affected.
    void cancel();

signals:
    // The completed part of the run in percent, 0 to 99.
    void progress(int percent);
    void removalFinished(const RemovalResult &result);

protected:
    void run() override;

private:
    RemovalJob job;
    // Only the worker thread calls into its carver; other threads raise the
    // flag through the link.
    LqrCarver *carver = nullptr;
    std::atomic<bool> cancelRequested{false};
    CarverLink link{carver, cancelRequested};
};

#endif
