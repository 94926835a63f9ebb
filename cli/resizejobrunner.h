#ifndef RESIZEJOBRUNNER_H
#define RESIZEJOBRUNNER_H

#include "carvingcancel.h"
#include "jobprogress.h"
#include "resizejob.h"

#include <QCoreApplication>

struct MarkLayers;

// Runs the job of one picture: reads it upright, marks it, carves it and
// writes it with its metadata, exactly as the application opens, resizes
// (or removes what is marked) and saves a document. Needs no window; runs on any thread.
class ResizeJobRunner
{
    Q_DECLARE_TR_FUNCTIONS(ResizeJobRunner)

public:
    // cancel stops the carving and abandons the write; it may be raised
    // from any thread or from a signal handler.
    ResizeJobRunner(const ResizeJobSettings &settings, const CarvingCancel &cancel);

    // Runs the job, reporting to progress; on failure sets error to the
    // reason, in the words the application uses.
    JobProgress::Outcome run(const ResizeJob &job, JobProgress &progress, QString &error) const;

private:
    // The carving of run: sets result, or error on failure.
    // Takes the picture and its marks over, to let go of them while it carves.
    JobProgress::Outcome resize(QImage image, MarkLayers marks,
                                JobProgress &progress, QImage &result, QString &error) const;
    JobProgress::Outcome removeMarked(const QImage &image, const MarkLayers &marks,
                                      JobProgress &progress, QImage &result,
                                      QString &error) const;
    bool readMarks(const ResizeJob &job, const QSize &size, MarkLayers &marks,
                   QString &error) const;

    const ResizeJobSettings settings;
    const CarvingCancel &cancel;
};

#endif
