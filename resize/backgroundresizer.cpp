/*
 * Carves resize jobs on a low-priority thread and keeps the latest result until it is taken.
 * request() records a job under mutex with a fresh serial and posts it; work() carves it and
 * stores the image only if that serial is still the latest. latestDone and result are read
 * together: not done means waiting or carving, done with an image means ready, done with a null
 * image means failed, stopped or already taken. takeResult() sleeps on done, which work() and
 * stop() notify.
 */
#include "backgroundresizer.h"

#include "carverbuffers.h"
#include "liquidresizer.h"

#include <chrono>
#include <memory>

#include <unistd.h>

namespace {

// Measured at the peak of a 12-megapixel resize, the source image included.
constexpr qint64 bytesPerPixel = 60;

} // namespace

BackgroundResizer::BackgroundResizer(QObject *parent)
    : LatestRequestWorker(QThread::LowestPriority, parent)
{
}

BackgroundResizer::~BackgroundResizer()
{
    // This class's members are destroyed once this body returns, and work() uses them, so the
    // thread has to be joined here.
    quitAndJoin();
}

qint64 BackgroundResizer::bytesNeeded(const QSize &imageSize, const QSize &target)
{
    // Each side takes its own maximum: 4000 x 3000 to 5000 x 2000 counts as 5000 x 3000, or
    // 900,000,000 bytes. The 64-bit constant comes first, so the whole product is computed in 64
    // bits.
    return bytesPerPixel * qMax(imageSize.width(), target.width())
           * qMax(imageSize.height(), target.height());
}

qint64 BackgroundResizer::defaultBudget()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell, which makes the budget 0.
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 4 : 0;
}

void BackgroundResizer::request(const Job &job)
{
    const std::lock_guard<std::mutex> locker(mutex);
    if (job.image.cacheKey() == latestImage && job.target == latestTarget
        && job.options == latestOptions)
        return;
    jobCancel.request();
    latestImage = job.image.cacheKey();
    latestTarget = job.target;
    latestOptions = job.options;
    ++latestSerial;
    latestDone = false;
    result = QImage();
    post({job, latestSerial});
}

void BackgroundResizer::stop()
{
    const std::lock_guard<std::mutex> locker(mutex);
    jobCancel.request();
    dropWaiting();
    latestImage = 0;
    latestTarget = QSize();
    // Makes a carving still under way stale, so work() drops its image even if it finished before
    // seeing the cancel.
    ++latestSerial;
    latestDone = true;
    result = QImage();
    done.notify_all();
}

bool BackgroundResizer::serves(const QImage &image, const QSize &target,
                               const CarvingOptions &options) const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return latestImage == image.cacheKey() && latestTarget == target && latestOptions == options
           && (!latestDone || !result.isNull());
}

int BackgroundResizer::percentDone() const
{
    return percent;
}

QImage *BackgroundResizer::takeResult(const CarvingCancel &cancel)
{
    std::unique_lock<std::mutex> locker(mutex);
    // The wait releases mutex, so a newer request may come in meanwhile; the loop then waits for
    // that job instead.
    while (!latestDone) {
        if (cancel.isRequested()) {
            jobCancel.request();
            return nullptr;
        }
        // The cancel raises a flag only: look at it now and then.
        done.wait_for(locker, std::chrono::milliseconds(50));
    }
    if (result.isNull())
        return nullptr;
    auto *taken = new QImage(std::move(result));
    result = QImage();
    return taken;
}

void BackgroundResizer::work(BackgroundResize resize)
{
    // What the preview and the jobs before let go, before the largest carver.
    returnFreedCarverMemory();
    percent = 0;
    const CarvingProgress report = [this](double fraction) {
        percent = int(fraction * 100.0);
        emit progress(percent);
    };
    const Job &job = resize.job;
    // Beside the document and the preview's carvers: the leaner carving.
    const std::unique_ptr<QImage> carved(
        LiquidResizer(job.image, job.marks.important, job.marks.unimportant,
                      job.marks.importantBounds, job.options)
            .withoutReadingCache()
            .resize(job.target, report, jobCancel));
    // Copied now because job refers into resize.job, which is emptied next.
    const QSize target = job.target;
    // Lets go of the document's images.
    resize.job = Job();

    QImage image;
    {
        const std::lock_guard<std::mutex> locker(mutex);
        // A newer job, or a stop, has made this one stale.
        if (resize.serial != latestSerial)
            return;
        // A failed carving leaves result null but still counts as done, so takeResult() returns
        // null instead of waiting on.
        if (carved && !jobCancel.isRequested())
            result = *carved;
        latestDone = true;
        image = result;
        done.notify_all();
    }
    // Emitted after the lock is released, so a directly connected slot can call back into this
    // class without deadlock.
    if (!image.isNull())
        emit resized(target, image);
}
