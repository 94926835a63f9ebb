#ifndef CARVINGJOBRUNNER_H
#define CARVINGJOBRUNNER_H

#include "carvingcancel.h"
#include "jobprogress.h"
#include "carvingjob.h"

#include <QCoreApplication>

struct MarkLayers;

// Runs the job of one picture: reads it upright, marks it, carves it and
// writes it with its metadata, exactly as the application opens, resizes
// (or removes what is marked) and saves a document. Needs no window; runs on any thread.
class CarvingJobRunner
{
    Q_DECLARE_TR_FUNCTIONS(CarvingJobRunner)

public:
    // cancel stops the carving and abandons the write; it may be raised
    // from any thread or from a signal handler.
    CarvingJobRunner(const CarvingJobSettings &settings, const CarvingCancel &cancel);

    // Runs the job, reporting to progress; on failure sets message to the
    // reason, in the words the application uses, and when done to what the
    // user should know of the output (the transparent parts filled with
    // white), if anything.
    JobProgress::Outcome run(const CarvingJob &job, JobProgress &progress,
                             QString &message) const;

private:
    // The carving of run: sets result, or error on failure.
    // Takes the picture and its marks over, to let go of them while it carves.
    JobProgress::Outcome resize(QImage image, MarkLayers marks,
                                JobProgress &progress, QImage &result, QString &error) const;
    JobProgress::Outcome removeMarked(const QImage &image, const MarkLayers &marks,
                                      JobProgress &progress, QImage &result,
                                      QString &error) const;
    bool readMarks(const CarvingJob &job, const QImage &image, MarkLayers &marks,
                   QString &error) const;

    const CarvingJobSettings settings;
    const CarvingCancel &cancel;
};

#endif
