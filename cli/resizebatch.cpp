#include "resizebatch.h"

#include <QElapsedTimer>
#include <QRecursiveMutex>
#include <QRunnable>

#include <exiv2/xmp_exiv2.hpp>

namespace {

// Exiv2 sets its XMP toolkit up on first use, which is not safe on several
// threads at once, and registers the namespaces a file brings under the
// lock it was set up with.
void setUpXmpToolkit()
{
    static QRecursiveMutex registration;
    static const bool done = Exiv2::XmpParser::initialize(
        [](void *mutex, bool lock) {
            if (lock)
                static_cast<QRecursiveMutex *>(mutex)->lock();
            else
                static_cast<QRecursiveMutex *>(mutex)->unlock();
        },
        &registration);
    Q_UNUSED(done)
}

} // namespace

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
    setUpXmpToolkit();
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
        if (cancel.isRequested() && !sinceCancel.isValid()) {
            // The jobs not started yet never start.
            pool.clear();
            sinceCancel.start();
        }
        int wait = tickInterval;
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
