/*
 * Runs the jobs on a thread pool of its own and counts how they ended. A job and its progress
 * share an index, and each task reports to the entry of its own index, while the calling thread
 * keeps calling tick.
 */
#include "resizebatch.h"

#include <QRunnable>
#include <QThreadPool>

ResizeBatch::ResizeBatch(const QList<ResizeJob> &jobs, const ResizeJobSettings &settings,
                         std::atomic<bool> &cancel)
    : jobs(jobs), runner(settings, cancel), progresses(new JobProgress[jobs.size()])
{
}

void ResizeBatch::run(int jobsAtOnce, const std::function<void()> &tick)
{
    QThreadPool pool;
    pool.setMaxThreadCount(jobsAtOnce);
    for (int index = 0; index < jobs.size(); ++index) {
        // The task may use this object because run() does not return before the pool is done.
        pool.start(QRunnable::create([this, index] {
            QString error;
            const JobProgress::Outcome outcome = runner.run(jobs.at(index), progresses[index], error);
            progresses[index].finish(outcome, error);
        }));
    }
    // Each wait ends after 100 ms at most: a run of 250 ms ticks twice here and once more below,
    // for the final state.
    while (!pool.waitForDone(100))
        tick();
    tick();
}

int ResizeBatch::count(JobProgress::Outcome outcome) const
{
    int matching = 0;
    for (int index = 0; index < jobs.size(); ++index)
        matching += progresses[index].outcome() == outcome;
    return matching;
}
