/*
 * Takes one picture from its input path to its output path and puts what went wrong into words for
 * that picture's line. run() looks at the cancel and the output first, then reads, marks, carves
 * and writes, and a step that fails ends the job before the later ones. The layers built by
 * readMarks go to either resize or removeMarked, which hand back an image or an error. The methods
 * are const and work on the settings, the cancel and what the caller passes in, so one runner
 * serves several threads at once.
 */
#include "carvingjobrunner.h"

#include "filemessages.h"
#include "headregions.h"
#include "imagefile.h"
#include "librarymessages.h"
#include "liquidresizer.h"
#include "marksfile.h"
#include "metadata.h"
#include "objectremover.h"
#include "orientation.h"
#include "removalmessages.h"
#include "targetrange.h"
#include "transparency.h"

#include <QFileInfo>

#include <memory>

namespace {

// What the carving of a job reports, for the job's line.
CarvingProgress reportingTo(JobProgress &progress)
{
    // Holds a reference, not a copy: the progress must outlive the carving that calls this.
    return [&progress](double fraction) { progress.report(fraction); };
}

QString fileMessage(const char *text, const QString &path)
{
    // Looked up in the MainWindow context, so the text must be a source string there; translate
    // returns it untranslated otherwise. It also needs a %1 for the path.
    return QCoreApplication::translate("MainWindow", text).arg(path);
}

// A mask's reason for refusal, in the application's words where it has
// them. The line names the picture: the mask's name goes into the reason.
QString marksMessage(MarksFileStatus status, const QString &path)
{
    if (status == MarksFileStatus::WrongSize)
        return FileMessages::marksDoNotFit(path);
    if (status == MarksFileStatus::NotRegular)
        return FileMessages::cannotReadFile(path, ImageFileStatus::NotRegular, QStringLiteral(" "));
    // Asks the file system afresh instead of the status, so a mask deleted since the read is told
    // as missing too.
    if (!QFileInfo::exists(path))
        return CarvingJobRunner::tr("No such file: %1.").arg(path);
    // Whatever status is left ends here, Read included: ask only after a read that failed.
    return fileMessage(FileMessages::cannotRead, path);
}

// Why a picture that was not read could not be, for its line.
QString readFailure(ImageFileStatus read)
{
    switch (read) {
    case ImageFileStatus::Missing:
        return CarvingJobRunner::tr("No such file.");
    case ImageFileStatus::NotRegular:
        return FileMessages::readFailure(read);
    default:
        break;
    }
    // The other reasons follow the general sentence; where there is none, the sentence stands by
    // itself.
    QString text = CarvingJobRunner::tr("Cannot read the file.");
    const QString reason = FileMessages::readFailure(read);
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    return text;
}

// The grey mask at path painted into layer in colour, where it is white.
bool addGreyMask(const QString &path, QRgb colour, QImage &layer, QString &error)
{
    // A mask that was not given is a success and leaves the layer as it is.
    if (path.isEmpty())
        return true;
    QImage mask;
    const MarksFileStatus status = readGreyMask(path, layer.size(), colour, mask);
    if (status != MarksFileStatus::Read) {
        error = marksMessage(status, path);
        return false;
    }
    // Both images are walked as 32-bit pixels, and the mask was asked for at the layer's size, so
    // x and y mean the same pixel in both.
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        QRgb *to = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            // A zero pixel is passed over, so a mask adds to what a marks file put in the layer
            // and clears nothing.
            if (from[x])
                to[x] = from[x];
        }
    }
    return true;
}

} // namespace

// The settings are copied, the cancel is only referred to: it must outlive the runner.
CarvingJobRunner::CarvingJobRunner(const CarvingJobSettings &settings, const CarvingCancel &cancel)
    : settings(settings), cancel(cancel)
{
}

JobProgress::Outcome CarvingJobRunner::run(const CarvingJob &job, JobProgress &progress,
                                          QString &message) const
{
    // Comes before the look at the output, so a job begun after the cancel counts as interrupted,
    // not as skipped or failed.
    if (cancel.isRequested())
        return JobProgress::Interrupted;
    const QFileInfo output(job.output);
    // Outputs are only ever committed whole: one that exists is complete,
    // and a run started again after an interruption has no more to do.
    // A folder or a device of that name is no output.
    if (settings.skipExisting && output.isFile())
        return JobProgress::Skipped;
    if (!settings.overwrite && output.exists()) {
        message = tr("%1 exists already; --overwrite replaces it, --skip-existing skips it.")
                      .arg(job.output);
        return JobProgress::Failed;
    }
    // What the libraries say from here on is of this picture.
    const LibraryMessages::Picture picture(job.input);

    // Filled by the read and handed on to the write; the carving in between is not given it.
    PictureMetadata metadata;
    ImageFileStatus read = ImageFileStatus::Unreadable;
    QImage image = readUprightImage(job.input, metadata, &read);
    // The line names the picture already.
    if (image.isNull()) {
        message = readFailure(read);
        return JobProgress::Failed;
    }
    MarkLayers marks;
    if (!readMarks(job, image, marks, message))
        return JobProgress::Failed;

    // A resize takes image and marks over, so nothing after the carving may use them, only result.
    QImage result;
    const JobProgress::Outcome carved =
        settings.remove ? removeMarked(image, marks, progress, result, message)
                        : resize(std::move(image), std::move(marks), progress, result, message);
    if (carved != JobProgress::Done)
        return carved;

    // Nothing is written once the run is interrupted, not even a whole file.
    const auto keep = [this] { return !cancel.isRequested(); };
    QString reason;
    // A write that fails while the cancel is raised counts as interrupted, whatever reason it
    // gave.
    if (!writePicture(result, job.output, settings.quality, metadata, reason, keep)) {
        if (cancel.isRequested())
            return JobProgress::Interrupted;
        // The picture's line holds the reason too.
        message = fileMessage(FileMessages::cannotWrite, job.output);
        if (!reason.isEmpty())
            message += QLatin1Char(' ') + reason;
        return JobProgress::Failed;
    }
    // Asked only after the write succeeded: this is a note on a picture done, and must not replace
    // the reason of a failure.
    if (fillsTransparency(result, formatOfSuffix(job.output)))
        message = tr("The transparent parts were filled with white.");
    return JobProgress::Done;
}

// Juggles three sizes: the target asked for, the size the seams carve to, and the smallest the
// marks allow at that carved width.
JobProgress::Outcome CarvingJobRunner::resize(QImage image, MarkLayers marks,
                                             JobProgress &progress, QImage &result,
                                             QString &error) const
{
    const QSize target = settings.size.resolve(image.size());
    const TargetRange range = TargetRange::fromMarks(image.size(), marks.important);
    CarvingOptions options = settings.carving;
    const QSize carved = options.carvedSize(image.size(), target);
    const QSize smallest = range.smallestAt(carved.width());
    // The upper limit is tested on the target, the lower one below on the carved size: a target
    // under the marks' limit can still pass when the scale makes up the difference.
    if (target.width() > range.largest.width() || target.height() > range.largest.height()) {
        error = tr("The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.")
                    .arg(target.width()).arg(target.height())
                    .arg(smallest.width()).arg(smallest.height())
                    .arg(range.largest.width()).arg(range.largest.height());
        return JobProgress::Failed;
    }
    if (!range.contains(carved)) {
        if (!settings.scaleBelowMarks) {
            error = tr("The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale "
                       "carves that far and scales the rest.")
                        .arg(smallest.width()).arg(smallest.height())
                        .arg(target.width()).arg(target.height());
            return JobProgress::Failed;
        }
        options.marksLimit = range;
    }

    // Asked again, since the marks' limit set above can change the answer.
    const QSize carving = options.carvedSize(image.size(), target);
    // One pass for each side the seams change: 800x600 carved to 600x600 is 1, to 600x500 is 2. No
    // carving gives 0, which start() raises to 1. Too low a count would hold the percentage back
    // at the second side.
    progress.start(int(carving.width() != image.width())
                   + int(carving.height() != image.height()));
    LiquidResizer resizer(image, marks.important, marks.unimportant, marks.importantBounds,
                          options);
    // QImage shares its pixels by reference count: held here, they would stay in memory for the
    // whole carving. The sizes needed from image are read before this.
    image = QImage();
    marks = MarkLayers();
    const std::unique_ptr<QImage> resized(
        std::move(resizer).resizeOnce(target, reportingTo(progress), cancel));
    // Null stands for a cancel and for a failure alike; the cancel tells which.
    if (!resized) {
        if (cancel.isRequested())
            return JobProgress::Interrupted;
        error = FileMessages::cannotResize();
        return JobProgress::Failed;
    }
    result = *resized;
    return JobProgress::Done;
}

JobProgress::Outcome CarvingJobRunner::removeMarked(const QImage &image, const MarkLayers &marks,
                                                   JobProgress &progress, QImage &result,
                                                   QString &error) const
{
    // The remover reports its carvings as one whole.
    progress.start(1);
    // Gets the carving settings as they are, without the marks' limit that resize may add.
    const RemovalResult removal = ObjectRemover(image, marks.important, marks.unimportant,
                                                settings.carving)
                                      .remove(settings.direction, settings.restoreSize,
                                              reportingTo(progress), cancel);
    switch (removal.outcome) {
    case RemovalResult::Removed:
        result = removal.image;
        return JobProgress::Done;
    case RemovalResult::Canceled:
        return JobProgress::Interrupted;
    // The other outcomes are failures, worded by removalMessage.
    default:
        error = removalMessage(removal.outcome);
        return JobProgress::Failed;
    }
}

// Fills the layers in a fixed order: empty ones of the picture's size, the marks file, the grey
// masks, the faces. On false they may be half filled, and run drops them.
bool CarvingJobRunner::readMarks(const CarvingJob &job, const QImage &image, MarkLayers &marks,
                                QString &error) const
{
    const QSize size = image.size();
    marks = MarkLayers::empty(size);
    // A QImage whose memory could not be allocated is null, and could not be painted on.
    if (marks.important.isNull() || marks.unimportant.isNull()) {
        error = FileMessages::cannotResize();
        return false;
    }
    if (!job.marks.isEmpty()) {
        const MarksFileStatus status = readMarksFile(job.marks, size, marks);
        if (status != MarksFileStatus::Read) {
            error = marksMessage(status, job.marks);
            return false;
        }
    }
    // Stops at the first mask refused, so error holds that one's reason.
    if (!addGreyMask(job.keepMask, MarkLayers::importantColor, marks.important, error)
        || !addGreyMask(job.discardMask, MarkLayers::unimportantColor, marks.unimportant, error))
        return false;
    // Exactly one of the two calls runs, after the file and the masks are in the layers: a new
    // source of marks belongs above.
    if (settings.protectFaces)
        marks.markImportant(findHeadRegions(image));
    else
        marks.settle();
    return true;
}
