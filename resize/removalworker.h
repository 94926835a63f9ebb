#ifndef REMOVALWORKER_H
#define REMOVALWORKER_H

#include "latestrequestworker.h"
#include "removaljob.h"
#include "removalresult.h"

// The thread that carves the marked content away. It takes its job by value,
// makes the carvers of the run and hands the result back through the queued
// removalFinished, a cancelled run too; progress goes out the same way.
class RemovalWorker : public LatestRequestWorker<RemovalJob>
{
    Q_OBJECT

public:
    explicit RemovalWorker(QObject *parent = nullptr);
    ~RemovalWorker() override;

    // Runs job once the run before, if any, has ended.
    void start(const RemovalJob &job);

signals:
    // The completed part of the run in percent, 0 to 99.
    void progress(int percent);
    void removalFinished(const RemovalResult &result);

private:
    void work(RemovalJob job) override;
};

#endif
