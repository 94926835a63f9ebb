/*
 * Runs the jobs on a thread pool while the calling thread waits in short steps and ticks between
 * them. Each job writes only its own JobProgress, whose atomic outcome and percentage the ticks
 * and count() can read without a lock. A raised cancel empties the queue and bounds the wait.
 */
#include "resizebatch.h"

#include "exiv2access.h"

#include <QElapsedTimer>
#include <QRunnable>

ResizeBatch::ResizeBatch(const QList<CarvingJob> &jobs, const CarvingJobSettings &settings,
                         const CarvingCancel &cancel)
    : jobs(jobs),
      cancel(cancel),
      runner(settings, cancel),
      progresses(new JobProgress[jobs.size()])
{
}

bool ResizeBatch::run(int jobsAtOnce, const std::function<void()> &tick)
{
    // Metadata are read and written on the pool's threads at once.
    prepareExiv2();
    pool.setMaxThreadCount(jobsAtOnce);
    for (int index = 0; index < jobs.size(); ++index) {
        pool.start(QRunnable::create([this, index] {
            QString message;
            const JobProgress::Outcome outcome =
                runner.run(jobs.at(index), progresses[index], message);
            progresses[index].finish(outcome, message);
        }));
    }
    constexpr int tickInterval = 100; // ms
    QElapsedTimer sinceCancel;
    for (;;) {
        // The timer's validity doubles as the flag that the cancel was seen, so the grace is
        // started once.
        if (cancel.isRequested() && !sinceCancel.isValid()) {
            // The jobs not started yet never start.
            pool.clear();
            sinceCancel.start();
        }
        int wait = tickInterval;
        // With 250 of the 300 ms gone the wait is 50 ms, so the last step ends with the grace.
        if (sinceCancel.isValid())
            wait = int(qBound<qint64>(0, stopGrace - sinceCancel.elapsed(), tickInterval));
        const bool ended = pool.waitForDone(wait);
        tick();
        if (ended)
            return true;
        if (sinceCancel.isValid() && sinceCancel.elapsed() >= stopGrace)
            return false;
    }
}

int ResizeBatch::count(JobProgress::Outcome outcome) const
{
    int matching = 0;
    for (int index = 0; index < jobs.size(); ++index)
        matching += progresses[index].outcome() == outcome;
    return matching;
}
