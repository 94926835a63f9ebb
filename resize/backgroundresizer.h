#ifndef BACKGROUNDRESIZER_H
#define BACKGROUNDRESIZER_H

#include "carvingoptions.h"
#include "latestrequestworker.h"
#include "marklayers.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <condition_variable>

// What a resize reads from the document, with the number that tells it from
// the jobs before and after it.
struct BackgroundResize
{
    // Taken by value: the images are shallow copies, which stay as they were
    // should the document change.
    struct Job
    {
        QImage image;
        MarkLayers marks;
        QSize target;
        CarvingOptions options;
    };

    Job job;
    quint64 serial = 0;
};

// The thread that resizes the document at full size while the resize
// dialog is open, so that the result is ready, or under way, when the user
// presses OK. It carves exactly as a plain resize does (LiquidResizer, one
// carver for the width and then the height), so that a result it hands over
// is the plain resize's, pixel for pixel: a carver that found seams for one
// size is never read out for another, since the engine alternates the side
// it favours between seams of equal energy according to how many seams it
// is asked for. It runs below the preview's priority.
class BackgroundResizer : public LatestRequestWorker<BackgroundResize>
{
    Q_OBJECT

public:
    using Job = BackgroundResize::Job;

    explicit BackgroundResizer(QObject *parent = nullptr);
    ~BackgroundResizer() override;

    // About the most memory a resize of an image of imageSize to target
    // takes at once: what the carver's maps and buffers take a pixel, by
    // measurement, over the larger of the two sizes.
    static qint64 bytesNeeded(const QSize &imageSize, const QSize &target);
    // A quarter of the machine's memory.
    static qint64 defaultBudget();

    // Any thread: carves job, unless the latest job is the same; a carving
    // of another job is cancelled and its result dropped.
    void request(const Job &job);
    // Cancels the carving and lets go of the job and its result.
    void stop();
    // Whether the latest job resizes image to target with options: carved,
    // carving or about to carve.
    bool serves(const QImage &image, const QSize &target,
                const CarvingOptions &options = CarvingOptions()) const;
    // The completed percent of the pass in progress, as progress reports it.
    int percentDone() const;
    // Any thread but its own: waits until the latest job is done and hands
    // its result over, or returns null at once when cancel is raised, which
    // stops the carving too. Null when the carving failed as well.
    QImage *takeResult(const CarvingCancel &cancel);

signals:
    // The completed percent of the pass in progress (width, then height).
    void progress(int percent);
    // The latest job is carved: image is its result, of size target.
    void resized(const QSize &target, const QImage &image);

private:
    void work(BackgroundResize resize) override;

    // Under mutex: the latest job and its result.
    qint64 latestImage = 0;
    QSize latestTarget;
    CarvingOptions latestOptions;
    quint64 latestSerial = 0;
    bool latestDone = true;
    QImage result;
    std::condition_variable done;

    // The thread's own, read by any.
    std::atomic<int> percent{0};
};

#endif
