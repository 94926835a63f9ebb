#ifndef JOBPROGRESS_H
#define JOBPROGRESS_H

#include <QString>

#include <atomic>

// How far a job's carving has come, and how it ended; written by the job's
// thread, read by any.
class JobProgress
{
public:
    // Skipped: its output existed, and --skip-existing left it.
    enum Outcome { Pending, Running, Done, Failed, Interrupted, Skipped };

    // passes: the dimensions the carving changes (the carver reports each
    // from 0 toward 1 in turn).
    void start(int passes);
    void report(double fraction);
    // message: the reason of a failure, or what the user should know of a
    // picture that was done (empty when there is nothing to tell).
    void finish(Outcome outcome, const QString &message = QString());
    int percent() const { return percentDone; }
    Outcome outcome() const { return state; }
    // Once the outcome is Failed or Done.
    QString message() const { return said; }

private:
    std::atomic<int> percentDone{0};
    std::atomic<Outcome> state{Pending};
    int passCount = 1;
    int pass = 0;
    double lastFraction = 0.0;
    QString said;
};

#endif
