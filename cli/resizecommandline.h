#ifndef RESIZECOMMANDLINE_H
#define RESIZECOMMANDLINE_H

#include "carvingjob.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>

// The command line of morphane-resize: its options, its help, and the jobs
// it asks for, one per input, each with its output and marks.
class ResizeCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(ResizeCommandLine)

public:
    enum Request { Run, Help, Version, UsageError };

    ResizeCommandLine();

    // arguments include the program name. defaultQuality, defaultJobs and
    // defaultEnergy stand where -q, -j or --energy is not given.
    Request parse(const QStringList &arguments, int defaultQuality, int defaultJobs,
                  SeamEnergy defaultEnergy = SeamEnergy::Sobel);

    // After Run.
    const CarvingJobSettings &settings() const { return jobSettings; }
    const QList<CarvingJob> &jobs() const { return plannedJobs; }
    int jobsAtOnce() const { return parallelJobs; }
    // --verbose: the libraries' messages are shown.
    bool verbose() const { return showsMore; }
    // After UsageError.
    QString error() const { return errorText; }

    QString helpText() const;

private:
    bool readValues(int defaultQuality, int defaultJobs, SeamEnergy defaultEnergy);
    bool readCarving();
    bool readCarvingOptions(SeamEnergy defaultEnergy);
    bool planJobs(const QStringList &inputs);
    bool fail(const QString &text);

    QCommandLineParser parser;
    const QCommandLineOption sizeOption;
    const QCommandLineOption amountOption;
    const QCommandLineOption fitOption;
    const QCommandLineOption energyOption;
    const QCommandLineOption removeOption;
    const QCommandLineOption noRestoreOption;
    const QCommandLineOption directionOption;
    const QCommandLineOption marksOption;
    const QCommandLineOption keepOption;
    const QCommandLineOption discardOption;
    const QCommandLineOption protectFacesOption;
    const QCommandLineOption outputOption;
    const QCommandLineOption qualityOption;
    const QCommandLineOption jobsOption;
    const QCommandLineOption overwriteOption;
    const QCommandLineOption skipExistingOption;
    const QCommandLineOption verboseOption;
    const QCommandLineOption helpOption;
    const QCommandLineOption versionOption;

    CarvingJobSettings jobSettings;
    QList<CarvingJob> plannedJobs;
    int parallelJobs = 1;
    bool showsMore = false;
    QString errorText;
};

#endif
