#include "resizebatch.h"

#include <QRecursiveMutex>
#include <QRunnable>
#include <QThreadPool>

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
    : jobs(jobs), runner(settings, cancel), progresses(new JobProgress[jobs.size()])
{
}

void ResizeBatch::run(int jobsAtOnce, const std::function<void()> &tick)
{
    setUpXmpToolkit();
    QThreadPool pool;
    pool.setMaxThreadCount(jobsAtOnce);
    for (int index = 0; index < jobs.size(); ++index) {
        pool.start(QRunnable::create([this, index] {
            QString error;
            const JobProgress::Outcome outcome = runner.run(jobs.at(index), progresses[index], error);
            progresses[index].finish(outcome, error);
        }));
    }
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
