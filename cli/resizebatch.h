#ifndef RESIZEBATCH_H
#define RESIZEBATCH_H

#include "carvingjobrunner.h"

#include <QList>
#include <QThreadPool>

#include <functional>
#include <memory>

// The jobs of a command-line resize, run several at once, each on a thread
// of its own with a carver of its own. One failing job does not stop the
// others; a raised cancel stops them all.
class ResizeBatch
{
public:
    // How long the jobs are given to stop once the cancel is raised: a
    // carving stops at its next seam well within it.
    static constexpr int stopGrace = 300; // ms

    ResizeBatch(const QList<CarvingJob> &jobs, const CarvingJobSettings &settings,
                const CarvingCancel &cancel);

    // Runs every job, at most jobsAtOnce at a time, and calls tick on this
    // thread about ten times a second until all have ended, and once after.
    // Once the cancel is raised, the jobs not started never start, and the
    // running ones get stopGrace to stop. False when one has not stopped by
    // then (blocked in a read of a slow disk, say): it still runs and uses
    // the batch, so the process must end without waiting for it and without
    // destroying the batch.
    bool run(int jobsAtOnce, const std::function<void()> &tick);

    int size() const { return jobs.size(); }
    const CarvingJob &job(int index) const { return jobs.at(index); }
    const JobProgress &progress(int index) const { return progresses[index]; }
    // Jobs that ended so.
    int count(JobProgress::Outcome outcome) const;

private:
    const QList<CarvingJob> jobs;
    const CarvingCancel &cancel;
    const CarvingJobRunner runner;
    const std::unique_ptr<JobProgress[]> progresses;
    // Last, so that it waits for the jobs before what they use goes.
    QThreadPool pool;
};

#endif
