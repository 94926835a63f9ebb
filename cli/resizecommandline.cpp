/*
 * Turns the arguments into a request and, for a run, into the settings its jobs share and one
 * planned job per input. parse() has the parser split the arguments, answers help and version,
 * then reads the values and plans the jobs. A check that fails goes through fail(), which keeps
 * its text and returns false, so the first fault ends the reading and is the one told. Settings
 * and jobs gather in members that are not reset at the start, so an object serves one parse.
 */
#include "resizecommandline.h"

#include "marksfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

// An option with a value name at the end takes a value; one without, such as --remove, is a
// switch. None is given a default here: value() is empty for an option not given, and the methods
// below use isSet or a fallback of their own.
ResizeCommandLine::ResizeCommandLine()
    : sizeOption({"s", "size"},
                 tr("Target size; each side a number of pixels or a percentage of the "
                    "picture's (\"75%x100%\", \"1600x\", \"x900\"); an empty side stays as it is."),
                 "WxH"),
      amountOption("amount",
                   tr("The share of the size change made by seam carving, from 0 to 100 percent; "
                      "a smooth scale makes the rest, after the carving. 0 is a plain scale; "
                      "default: 100."),
                   "N"),
      fitOption("fit",
                tr("For a size below what the Important marks allow: refuse it (refuse, the "
                   "default), or carve as far as the marks allow and scale the rest (scale)."),
                "refuse|scale"),
      energyOption("energy",
                   tr("What the seams avoid: the brightness gradient (sobel) or the gradient "
                      "across the seam, which keeps straight outlines and is faster (across); "
                      "default: the choice in Morphane's Preferences (sobel at first)."),
                   "sobel|across"),
      removeOption("remove",
                   tr("Instead of resizing, carve away what is marked UnImportant (by -m or "
                      "--discard) and bring the picture back to its size, as Remove Marked "
                      "does in Morphane.")),
      noRestoreOption("no-restore",
                      tr("With --remove: keep the narrower or lower picture instead of "
                         "restoring the original size.")),
      directionOption("direction",
                      tr("With --remove: which way the seams run: auto (the way needing fewer "
                         "seams), horizontal (the picture gets narrower) or vertical (lower); "
                         "default: auto."),
                      "auto|horizontal|vertical"),
      marksOption({"m", "marks"},
                  tr("A marks file saved by Morphane (one input), or a folder holding "
                     "NAME-marks.png for each input NAME.ext; an input without its marks file "
                     "there is resized without marks."),
                  "FILE|DIR"),
      keepOption("keep", tr("A grey mask: white is Important (one input)."), "FILE"),
      discardOption("discard", tr("A grey mask: white is UnImportant (one input)."), "FILE"),
      protectFacesOption("protect-faces",
                         tr("Find the faces in each picture and mark them Important, with the "
                            "marks of -m and --keep; with --remove, faces stop a removal that "
                            "would carve through them.")),
      outputOption({"o", "output"},
                   tr("The output file (one input) or an existing folder, where each output "
                      "keeps its input's name; the format follows the suffix."),
                   "FILE|DIR"),
      qualityOption({"q", "quality"},
                    tr("Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 "
                       "to 100; default: the quality Morphane last saved one with (85 at first)."),
                    "N"),
      jobsOption({"j", "jobs"},
                 tr("Pictures resized at once; default: the number of cores this process may "
                    "run on, as its CPU affinity and its control group's CPU quota allow."),
                 "N"),
      overwriteOption("overwrite", tr("Replace existing outputs; otherwise they are refused.")),
      skipExistingOption("skip-existing",
                         tr("Skip the pictures whose output exists already, as when a batch "
                            "is started again after an interruption; not with --overwrite.")),
      verboseOption("verbose",
                    tr("Show on the error stream how many pictures are resized at once, and "
                       "what the image libraries say of each picture.")),
      helpOption({"h", "help"}, tr("Show this help.")),
      versionOption("version", tr("Show the version."))
{
    parser.setApplicationDescription(
        tr("Resizes pictures by seam carving, as Morphane does, without a window."));
    parser.addPositionalArgument("INPUT", tr("The pictures to resize."), "INPUT...");
    // Help and version are plain options, not the parser's built-in ones: parse() returns them as
    // requests, and the caller does the showing. An option missing from this list would be refused
    // as unknown.
    parser.addOptions({sizeOption, amountOption, fitOption, energyOption, removeOption, noRestoreOption, directionOption, marksOption, keepOption, discardOption, protectFacesOption, outputOption,
                       qualityOption, jobsOption, overwriteOption, skipExistingOption, verboseOption,
                       helpOption, versionOption});
}

ResizeCommandLine::Request ResizeCommandLine::parse(const QStringList &arguments,
                                                    int defaultQuality, int defaultJobs,
                                                    SeamEnergy defaultEnergy)
{
    // Unlike process(), the parser's parse() neither prints nor exits on an error, so the text can
    // be kept for the caller.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return UsageError;
    }
    // Asked before the values are checked, so --help works without a size or an input, and wins
    // over --version.
    if (parser.isSet(helpOption))
        return Help;
    if (parser.isSet(versionOption))
        return Version;
    if (!readValues(defaultQuality, defaultJobs, defaultEnergy) || !planJobs(parser.positionalArguments()))
        return UsageError;
    return Run;
}

bool ResizeCommandLine::readValues(int defaultQuality, int defaultJobs, SeamEnergy defaultEnergy)
{
    // readCarving goes first: it sets jobSettings.remove, on which readCarvingOptions and the size
    // below depend.
    if (!readCarving() || !readCarvingOptions(defaultEnergy))
        return false;
    if (!jobSettings.remove && !jobSettings.size.parse(parser.value(sizeOption)))
        return fail(tr("Invalid size %1: give WxH, each side in pixels or percent "
                       "(\"75%x100%\", \"1600x\", \"x900\").")
                        .arg(parser.value(sizeOption)));

    // Shared by the quality and the jobs, which works because a false one returns before the next
    // is read. It starts true for values that come from the defaults.
    bool ok = true;
    jobSettings.quality = defaultQuality;
    if (parser.isSet(qualityOption))
        jobSettings.quality = parser.value(qualityOption).toInt(&ok);
    // toInt gives 0 for text that is no number, and 0 is a valid quality: only ok tells \"-q abc\"
    // from \"-q 0\".
    if (!ok || jobSettings.quality < 0 || jobSettings.quality > 100)
        return fail(tr("Invalid quality %1: give a number from 0 to 100.")
                        .arg(parser.value(qualityOption)));

    parallelJobs = defaultJobs;
    if (parser.isSet(jobsOption))
        parallelJobs = parser.value(jobsOption).toInt(&ok);
    // There is no upper limit beyond what an int holds; a larger number makes toInt fail.
    if (!ok || parallelJobs < 1)
        return fail(tr("Invalid number of jobs %1: give a number from 1 up.")
                        .arg(parser.value(jobsOption)));

    jobSettings.overwrite = parser.isSet(overwriteOption);
    jobSettings.skipExisting = parser.isSet(skipExistingOption);
    // CarvingJobRunner asks skipExisting first: with both set, an existing file would be skipped
    // and --overwrite would go unheeded.
    if (jobSettings.overwrite && jobSettings.skipExisting)
        return fail(tr("--skip-existing and --overwrite exclude each other: give one of them."));
    showsMore = parser.isSet(verboseOption);
    return true;
}

// Either a resize to a size or a removal of the marked content.
bool ResizeCommandLine::readCarving()
{
    jobSettings.remove = parser.isSet(removeOption);
    jobSettings.protectFaces = parser.isSet(protectFacesOption);
    if (!jobSettings.remove) {
        // Options that would change nothing are refused, not ignored; the same goes for a size
        // with --remove.
        if (parser.isSet(noRestoreOption) || parser.isSet(directionOption))
            return fail(tr("--no-restore and --direction go with --remove only."));
        if (!parser.isSet(sizeOption))
            return fail(tr("No target size: give one with -s, or remove the marked content "
                           "with --remove."));
        return true;
    }
    if (parser.isSet(sizeOption))
        return fail(tr("--remove takes no size: the picture keeps its own, or with "
                       "--no-restore loses what is carved away."));
    // --keep alone is not enough, as it marks only what stays. Just the presence of an option is
    // checked here; whether there are marks in it shows when the job runs.
    if (!parser.isSet(marksOption) && !parser.isSet(discardOption))
        return fail(tr("--remove needs the marks of what to remove: give them with -m or "
                       "--discard."));
    jobSettings.restoreSize = !parser.isSet(noRestoreOption);

    static const QHash<QString, RemovalDirection> directions = {
        {"auto", RemovalDirection::Automatic},
        {"horizontal", RemovalDirection::Horizontal},
        {"vertical", RemovalDirection::Vertical}};
    const QString direction = parser.value(directionOption);
    if (parser.isSet(directionOption) && !directions.contains(direction))
        return fail(tr("Invalid direction %1: give auto, horizontal or vertical.").arg(direction));
    // Without the option the value is empty and not in the table, so the fallback makes it
    // Automatic. A wrong word was refused above and does not get this far.
    jobSettings.direction = directions.value(direction, RemovalDirection::Automatic);
    return true;
}

// How the seams go about it, for a resize and a removal alike.
bool ResizeCommandLine::readCarvingOptions(SeamEnergy defaultEnergy)
{
    // Relies on remove having been set by readCarving.
    if (jobSettings.remove && (parser.isSet(amountOption) || parser.isSet(fitOption)))
        return fail(tr("--amount and --fit go with a size only: a removal carves all it takes."));

    bool ok = true;
    // Without the option the amount keeps the value CarvingOptions starts with.
    if (parser.isSet(amountOption))
        jobSettings.carving.amount = parser.value(amountOption).toInt(&ok);
    if (!ok || jobSettings.carving.amount < 0
        || jobSettings.carving.amount > CarvingOptions::fullAmount)
        return fail(tr("Invalid amount %1: give a number from 0 to 100.")
                        .arg(parser.value(amountOption)));

    const QString fit = parser.value(fitOption);
    if (parser.isSet(fitOption) && fit != QLatin1String("refuse") && fit != QLatin1String("scale"))
        return fail(tr("Invalid fit %1: give refuse or scale.").arg(fit));
    // False for an option not given as well, which makes refuse the default.
    jobSettings.scaleBelowMarks = fit == QLatin1String("scale");

    // Set first, so that the default stands when the option is missing: parseSeamEnergy is called
    // only when it was given.
    jobSettings.carving.energy = defaultEnergy;
    const QString energy = parser.value(energyOption);
    if (parser.isSet(energyOption) && !parseSeamEnergy(energy, jobSettings.carving.energy))
        return fail(tr("Invalid energy %1: give sobel or across.").arg(energy));
    return true;
}

// Checks what concerns the whole command first, then plans input by input. It looks only at names
// and at what exists: whether an input can be read is found out by its job, so one bad picture
// does not stop the others.
bool ResizeCommandLine::planJobs(const QStringList &inputs)
{
    if (inputs.isEmpty())
        return fail(tr("No input: name the pictures to resize."));
    const QString output = parser.value(outputOption);
    if (output.isEmpty())
        return fail(tr("No output: give a file or a folder with -o."));
    const bool several = inputs.size() > 1;
    // Each job below gets the same mask path, so one mask would be laid on several pictures.
    if (several && (parser.isSet(keepOption) || parser.isSet(discardOption)))
        return fail(tr("--keep and --discard take one input only."));

    const QFileInfo outputInfo(output);
    // Three things mean a folder: several inputs, a folder that exists, or a slash at the end.
    // With one input and nothing named out there, \"-o out\" writes a file out, while \"-o out/\"
    // is refused for want of the folder.
    const bool intoFolder = several || outputInfo.isDir() || output.endsWith(QLatin1Char('/'));
    // Existence is asked first, because isDir is false for a missing path too, and that would then
    // be called a file.
    if (intoFolder && !outputInfo.exists())
        return fail(tr("The output folder %1 does not exist.").arg(output));
    if (intoFolder && !outputInfo.isDir())
        return fail(tr("Several inputs need an output folder; %1 is a file.").arg(output));

    const QString marks = parser.value(marksOption);
    const bool marksFolder = QFileInfo(marks).isDir();
    if (several && !marks.isEmpty() && !marksFolder)
        return fail(tr("A marks file fits one input; for several, give a folder of marks files."));

    // Finds two inputs that share a name: a/cat.jpg and b/cat.jpg would both become cat.jpg in the
    // output folder, and with several jobs at once either could end up there. The same input given
    // twice is caught as well.
    QHash<QString, QString> written; // output path -> input
    for (const QString &input : inputs) {
        // An empty name, or a folder's ("photos/"), would make the output
        // folder itself the output.
        const QString name = QFileInfo(input).fileName();
        if (name.isEmpty())
            return fail(tr("The input \"%1\" names no file.").arg(input));
        CarvingJob job;
        job.input = input;
        // Only the last part of the input's path is kept: photos/cat.jpg with \"-o out\" becomes
        // out/cat.jpg when out is a folder.
        job.output = intoFolder ? QDir(output).filePath(name) : output;
        // An absolute path can be had for a file that does not exist yet; canonicalFilePath would
        // be empty for it, and such outputs would all look alike.
        const QString key = QFileInfo(job.output).absoluteFilePath();
        if (written.contains(key))
            return fail(tr("%1 and %2 would both be written to %3.")
                            .arg(written.value(key), input, job.output));
        written.insert(key, input);

        if (marksFolder) {
            // The folder part is dropped from the marks file's name, so that it is looked for in
            // the marks folder and not beside the input. A missing one is no error: the job's
            // marks stay empty, which means none.
            const QString path = QDir(marks).filePath(QFileInfo(marksFileName(input)).fileName());
            if (QFileInfo::exists(path))
                job.marks = path;
        } else {
            // Not checked for existence here: a marks file named outright but missing fails its
            // job in readMarks.
            job.marks = marks;
        }
        job.keepMask = parser.value(keepOption);
        job.discardMask = parser.value(discardOption);
        // Jobs are added as they are checked, so after a fault in a later input the earlier ones
        // are still in the list: it is complete only when parse() returned Run.
        plannedJobs.append(job);
    }
    return true;
}

// Returns false in every case, so that a check can store its text and leave in one statement. A
// second call would replace the first text.
bool ResizeCommandLine::fail(const QString &text)
{
    errorText = text;
    return false;
}

QString ResizeCommandLine::helpText() const
{
    // The parser writes the usage and the options; what follows is added by hand, with its line
    // breaks in the text, because nothing wraps it here. A translation has to keep its lines short
    // itself.
    return parser.helpText() + QLatin1Char('\n')
        + tr("Exit status: 0 when every picture was resized or skipped, 1 when some failed,\n"
             "2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).\n"
             "An interrupted run leaves no partial output; run again with --skip-existing,\n"
             "it does what was left.")
        + QLatin1Char('\n');
}
