#ifndef RESIZEBATCH_H
#define RESIZEBATCH_H

#include "carvingjobrunner.h"

#include <QList>

#include <functional>
#include <memory>

// The jobs of a command-line resize, run several at once, each on a thread
// of its own with a carver of its own. One failing job does not stop the
// others; a raised cancel stops them all.
class ResizeBatch
{
public:
    ResizeBatch(const QList<CarvingJob> &jobs, const CarvingJobSettings &settings,
                const CarvingCancel &cancel);

    // Runs every job, at most jobsAtOnce at a time, and calls tick on this
    // thread about ten times a second until all have ended, and once after.
    void run(int jobsAtOnce, const std::function<void()> &tick);

    int size() const { return jobs.size(); }
    const CarvingJob &job(int index) const { return jobs.at(index); }
    const JobProgress &progress(int index) const { return progresses[index]; }
    // Jobs that ended so.
    int count(JobProgress::Outcome outcome) const;

private:
    const QList<CarvingJob> jobs;
    const CarvingJobRunner runner;
    const std::unique_ptr<JobProgress[]> progresses;
};

#endif
