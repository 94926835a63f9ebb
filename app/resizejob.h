#ifndef RESIZEJOB_H
#define RESIZEJOB_H

#include "targetsize.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>

struct MarkLayers;

// One picture of a command-line resize: read it upright, mark it, carve it
// and write it with its metadata, exactly as the application opens, resizes
// and saves a document. Needs no window; runs on any thread.
struct ResizeJob
{
    QString input;
    QString output;
    // Empty when not used.
    QString marks;
    QString keepMask;
    QString discardMask;
};

// What all jobs of a run share.
struct ResizeJobSettings
{
    TargetSize size;
    int quality = 85;
    bool overwrite = false;
};

// How far a job's carving has come, and how it ended; written by the job's
// thread, read by any.
class JobProgress
{
public:
    enum Outcome { Pending, Running, Done, Failed, Interrupted };

    // passes: the dimensions the carving changes (the carver reports each
    // from 0 toward 1 in turn).
    void start(int passes);
    void report(double fraction);
    // error: the reason of a failure.
    void finish(Outcome outcome, const QString &error = QString());
    int percent() const { return percentDone; }
    Outcome outcome() const { return state; }
    // Once the outcome is Failed.
    QString error() const { return failure; }

private:
    std::atomic<int> percentDone{0};
    std::atomic<Outcome> state{Pending};
    int passCount = 1;
    int pass = 0;
    double lastFraction = 0.0;
    QString failure;
};

class ResizeJobRunner
{
    Q_DECLARE_TR_FUNCTIONS(ResizeJobRunner)

public:
    // cancel stops the carving and abandons the write; it may be raised
    // from any thread or from a signal handler.
    ResizeJobRunner(const ResizeJobSettings &settings, std::atomic<bool> &cancel);

    // Runs the job, reporting to progress; on failure sets error to the
    // reason, in the words the application uses.
    JobProgress::Outcome run(const ResizeJob &job, JobProgress &progress, QString &error) const;

private:
    bool readMarks(const ResizeJob &job, const QSize &size, MarkLayers &marks,
                   QString &error) const;

    const ResizeJobSettings settings;
    std::atomic<bool> &cancel;
};

#endif
