/*
 * Feeds size texts, whole command lines and pass fractions to TargetSize, ResizeCommandLine and
 * JobProgress, and compares what they give back with the values in table rows. Qt Test runs a test
 * function once for each row of the slot that has its name plus _data, and the objects under test
 * are made anew for each row, so no row depends on an earlier one. What the rows do share is the
 * temporary folder: initTestCase() fills it and makes it the current directory first, because the
 * relative paths in the rows are looked up there. The pictures that the rows name are not on disk,
 * and the plans are made all the same.
 */
#include "testenvironment.h"

#include "jobprogress.h"
#include "resizecommandline.h"
#include "targetsize.h"

#include <QTemporaryDir>

// The command-line resizer's arithmetic and planning, without running it:
// sizes, options, the jobs they make, and the progress of one job.
class ResizeOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first row of any test, because of its name. A
    // rename would turn it into an ordinary test and leave its place in the order to chance of
    // declaration.
    void initTestCase();

    void targetSize_data();
    void targetSize();
    void commandLine_data();
    void commandLine();
    void jobPlan_data();
    void jobPlan();
    void removal_data();
    void removal();
    void progressOverPasses_data();
    void progressOverPasses();
    void carvingOptions_data();
    void carvingOptions();

private:
    // Lives as long as the test object, so the files made in initTestCase() stay there for all
    // rows. QTemporaryDir deletes the folder with its contents when it is destroyed.
    QTemporaryDir folder;
};

// Lays out the few paths whose existence changes an expected result: the folders out and marks,
// the marks file of an input called b, and a plain file to name where a folder is needed. Rows
// about missing paths count on names such as gone staying absent, so take care when adding to
// this.
void ResizeOptionsTest::initTestCase()
{
    QVERIFY(QDir(folder.path()).mkpath("out"));
    QVERIFY(QDir(folder.path()).mkpath("marks"));
    // Opening for writing creates the file, and it stays empty. There is a marks file for b and
    // none for a, which gives the "marks folder, found or not" row both of its cases.
    QFile marks(folder.filePath("marks/b-marks.png"));
    QVERIFY(marks.open(QIODevice::WriteOnly));
    // An existing file, for the rows in which several inputs are given file.png as their output or
    // as their marks.
    QFile file(folder.filePath("file.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Without this, out, marks and file.png would be looked up in whatever directory the test was
    // started from, and the rows that need them would fail.
    QDir::setCurrent(folder.path());
}

// The accepted texts come first, then the refused ones. A side is a whole number of pixels or a
// percentage that may have a fraction, and one of the two sides may be left out to keep that side
// of the source.
void ResizeOptionsTest::targetSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("source");
    // Null for a text that is refused.
    QTest::addColumn<QSize>("expected");

    const QSize photo(4000, 3000);
    QTest::newRow("pixels") << "1600x900" << photo << QSize(1600, 900);
    QTest::newRow("capital X") << "1600X900" << photo << QSize(1600, 900);
    // Each percentage is taken of its own side: 75% of 4000 is 3000, and 100% of 3000 is 3000.
    QTest::newRow("percentages") << "75%x100%" << photo << QSize(3000, 3000);
    // The side left out keeps the source's length, here the height of 3000. It is not scaled to
    // keep the proportions, which would have given 1200.
    QTest::newRow("width only") << "1600x" << photo << QSize(1600, 3000);
    QTest::newRow("height only") << "x900" << photo << QSize(4000, 900);
    QTest::newRow("percent width only") << "75%x" << photo << QSize(3000, 3000);
    QTest::newRow("mixed") << "50%x900" << photo << QSize(2000, 900);
    // 33.3% of 1001 is 333.333, which becomes 333. The fraction has to survive parsing, since 33%
    // would give 330.
    QTest::newRow("fraction of a percent") << "33.3%x" << QSize(1001, 10) << QSize(333, 10);
    // Halves go up: 50% of 5 is 2.5 and becomes 3, 50% of 7 is 3.5 and becomes 4. Cutting off
    // would give 2 and 3.
    QTest::newRow("rounds to nearest") << "50%x50%" << QSize(5, 7) << QSize(3, 4);
    // 1% of 10 is 0.1, which would round to 0, so the result is raised to 1. This holds for small
    // percentages only: a zero that is written out is refused further down.
    QTest::newRow("never below one") << "1%x1%" << QSize(10, 10) << QSize(1, 1);
    QTest::newRow("enlarging") << "150%x" << QSize(200, 100) << QSize(300, 100);
    QTest::newRow("blanks around") << " 120x80 " << photo << QSize(120, 80);

    // QSize() has -1 for both sides, so isValid() is false, which is how targetSize() knows that
    // the text has to be refused.
    QTest::newRow("empty") << "" << photo << QSize();
    // One side may be missing but not both, although the x is there.
    QTest::newRow("no side") << "x" << photo << QSize();
    QTest::newRow("no x") << "75" << photo << QSize();
    QTest::newRow("percent without x") << "75%" << photo << QSize();
    QTest::newRow("three sides") << "10x10x10" << photo << QSize();
    QTest::newRow("zero width") << "0x10" << photo << QSize();
    QTest::newRow("zero height") << "10x0" << photo << QSize();
    QTest::newRow("zero percent") << "0%x" << photo << QSize();
    QTest::newRow("negative") << "-5x10" << photo << QSize();
    // A sign is refused even where the number itself would do. QString's own number conversions
    // accept a leading plus, so a parser that relied on them alone would let this through.
    QTest::newRow("plus sign") << "+5x10" << photo << QSize();
    QTest::newRow("exponent") << "1e3x" << photo << QSize();
    QTest::newRow("fractional pixels") << "10.5x10" << photo << QSize();
    QTest::newRow("letters") << "abcx10" << photo << QSize();
    QTest::newRow("double percent") << "75%%x" << photo << QSize();
    QTest::newRow("bare percent") << "%x10" << photo << QSize();
    // Blanks are dropped around the whole text, as in " 120x80 ", but not between a number and the
    // x.
    QTest::newRow("blank inside") << "10 x10" << photo << QSize();
    // The number is made of digits only, yet it is larger than an int can hold. It has to be
    // refused, not wrapped around to some other width.
    QTest::newRow("too many pixels") << "99999999999x10" << photo << QSize();
}

void ResizeOptionsTest::targetSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, source);
    QFETCH(QSize, expected);

    TargetSize size;
    // parse() sees the text alone and reports whether it is well formed. The source's size comes
    // in only with resolve(), so percentages and missing sides are worked out there, and a refused
    // text is never resolved.
    QCOMPARE(size.parse(text), expected.isValid());
    if (expected.isValid())
        QCOMPARE(size.resolve(source), expected);
}

// Each row holds the arguments without the program's name. Rows that do not end in Run fill the
// last three columns with 0, 0 and false, which commandLine() does not look at.
void ResizeOptionsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("overwrite");

    // The requests are kept as int because a value streamed into a row must have exactly the type
    // of its column.
    const int run = ResizeCommandLine::Run;
    const int usage = ResizeCommandLine::UsageError;
    // A complete command line that parses on its own. Rows that append one option to it therefore
    // show the effect of that option alone.
    const QStringList base = {"-s", "50%x", "-o", "out.jpg", "a.jpg"};
    // Neither -q nor -j is given, so the 77 and 3 that commandLine() hands to parse() as defaults
    // come back.
    QTest::newRow("defaults") << base << run << "" << 77 << 3 << false;
    QTest::newRow("long options") << QStringList{"--size", "50%x", "--output", "out.jpg",
                                                 "--quality", "90", "--jobs", "2",
                                                 "--overwrite", "a.jpg"}
                                  << run << "" << 90 << 2 << true;
    // 0 and 100 are the ends of the accepted range, and 101 and -1 below are the first values
    // outside it. A quality of 0 is a real setting and must not be taken for one that was not
    // given.
    QTest::newRow("quality 0") << base + QStringList{"-q", "0"} << run << "" << 0 << 3 << false;
    QTest::newRow("quality 100") << base + QStringList{"-q", "100"} << run << "" << 100 << 3
                                 << false;
    QTest::newRow("help") << QStringList{"-h"} << int(ResizeCommandLine::Help) << "" << 0 << 0
                          << false;
    // Help wins even when the rest of the command line is a complete request to resize.
    QTest::newRow("help among others") << base + QStringList{"--help"}
                                       << int(ResizeCommandLine::Help) << "" << 0 << 0 << false;
    QTest::newRow("version") << QStringList{"--version"} << int(ResizeCommandLine::Version) << ""
                             << 0 << 0 << false;

    QTest::newRow("quality above") << base + QStringList{"-q", "101"} << usage
                                   << "Invalid quality 101" << 0 << 0 << false;
    // The -1 is taken as the value of -q although it starts with a dash. Were it read as an
    // option, the error would be a different one.
    QTest::newRow("quality below") << base + QStringList{"-q", "-1"} << usage
                                   << "Invalid quality -1" << 0 << 0 << false;
    QTest::newRow("quality no number") << base + QStringList{"-q", "high"} << usage
                                       << "Invalid quality high" << 0 << 0 << false;
    QTest::newRow("jobs zero") << base + QStringList{"-j", "0"} << usage
                               << "Invalid number of jobs 0" << 0 << 0 << false;
    QTest::newRow("no size") << QStringList{"-o", "out.jpg", "a.jpg"} << usage
                             << "No target size" << 0 << 0 << false;
    QTest::newRow("bad size") << QStringList{"-s", "75", "-o", "out.jpg", "a.jpg"} << usage
                              << "Invalid size 75" << 0 << 0 << false;
    QTest::newRow("no input") << QStringList{"-s", "75%x", "-o", "out.jpg"} << usage
                              << "No input" << 0 << 0 << false;
    QTest::newRow("no output") << QStringList{"-s", "75%x", "a.jpg"} << usage << "No output" << 0
                               << 0 << false;
    // The message gives an unknown option without its dashes, while a missing value is reported
    // with the option as it was typed, as in '-s'.
    QTest::newRow("unknown option") << base + QStringList{"--frobnicate"} << usage
                                    << "Unknown option 'frobnicate'" << 0 << 0 << false;
    QTest::newRow("option without value") << QStringList{"a.jpg", "-s"} << usage
                                          << "Missing value after '-s'" << 0 << 0 << false;
    // With two inputs the output has to be a folder that exists. With a single input, a name that
    // does not exist, such as out.jpg, is taken as the file to write.
    QTest::newRow("missing output folder") << QStringList{"-s", "50%x", "-o", "gone", "a.jpg",
                                                          "b.jpg"}
                                           << usage << "The output folder gone does not exist"
                                           << 0 << 0 << false;
    // The slash at the end makes this a folder even for a single input, so it has to exist.
    QTest::newRow("missing folder for one") << QStringList{"-s", "50%x", "-o", "gone/", "a.jpg"}
                                            << usage << "The output folder gone/ does not exist"
                                            << 0 << 0 << false;
    // file.png was created by initTestCase(), so the refusal is about a file standing where a
    // folder is needed, not about a missing path.
    QTest::newRow("output file for several") << QStringList{"-s", "50%x", "-o", "file.png",
                                                            "a.jpg", "b.jpg"}
                                             << usage << "file.png is a file" << 0 << 0 << false;
    QTest::newRow("marks file for several") << QStringList{"-s", "50%x", "-m", "file.png", "-o",
                                                           "out", "a.jpg", "b.jpg"}
                                            << usage << "A marks file fits one input" << 0 << 0
                                            << false;
    QTest::newRow("keep for several") << QStringList{"-s", "50%x", "--keep", "file.png", "-o",
                                                     "out", "a.jpg", "b.jpg"}
                                      << usage << "--keep and --discard take one input only"
                                      << 0 << 0 << false;
    QTest::newRow("discard for several") << QStringList{"-s", "50%x", "--discard", "file.png",
                                                        "-o", "out", "a.jpg", "b.jpg"}
                                         << usage << "--keep and --discard take one input only"
                                         << 0 << 0 << false;
    QTest::newRow("empty input") << QStringList{"-s", "50%x", "-o", "out.jpg", ""} << usage
                                 << "The input \"\" names no file" << 0 << 0 << false;
    QTest::newRow("empty input among others") << QStringList{"-s", "50%x", "-o", ".", "a.jpg", ""}
                                              << usage << "The input \"\" names no file" << 0 << 0
                                              << false;
    // The slash alone decides this: there is no photos folder on disk, and the text after the last
    // slash is empty, which leaves no name for the output.
    QTest::newRow("a folder as input") << QStringList{"-s", "50%x", "-o", ".", "photos/"} << usage
                                       << "The input \"photos/\" names no file" << 0 << 0 << false;
    // Only the file name is carried into the output folder, so both inputs would become out/a.jpg
    // and one result would overwrite the other.
    QTest::newRow("same output twice") << QStringList{"-s", "50%x", "-o", "out", "one/a.jpg",
                                                      "two/a.jpg"}
                                       << usage << "one/a.jpg and two/a.jpg would both be written"
                                       << 0 << 0 << false;

    // The counterpart of base for removals, complete without a size. The file a-marks.png does not
    // exist, and parsing accepts it all the same.
    const QStringList removal = {"--remove", "-m", "a-marks.png", "-o", "out.jpg", "a.jpg"};
    QTest::newRow("removal") << removal << run << "" << 77 << 3 << false;
    QTest::newRow("removal, long options")
        << QStringList{"--remove", "--no-restore", "--direction", "vertical", "--marks",
                       "a-marks.png", "--output", "out.jpg", "--quality", "60", "--jobs", "1",
                       "--overwrite", "a.jpg"}
        << run << "" << 60 << 1 << true;
    QTest::newRow("removal with size") << removal + QStringList{"-s", "50%x"} << usage
                                       << "--remove takes no size" << 0 << 0 << false;
    QTest::newRow("removal without marks") << QStringList{"--remove", "-o", "out.jpg", "a.jpg"}
                                           << usage << "--remove needs the marks" << 0 << 0
                                           << false;
    // A keep mask does not say what to remove. A discard mask does, and removal_data() has a row
    // in which it stands in for the marks.
    QTest::newRow("removal with a keep mask only")
        << QStringList{"--remove", "--keep", "k.png", "-o", "out.jpg", "a.jpg"} << usage
        << "--remove needs the marks" << 0 << 0 << false;
    QTest::newRow("no-restore without removal") << base + QStringList{"--no-restore"} << usage
                                                << "--no-restore and --direction go with "
                                                   "--remove only"
                                                << 0 << 0 << false;
    QTest::newRow("direction without removal") << base + QStringList{"--direction", "vertical"}
                                               << usage
                                               << "--no-restore and --direction go with "
                                                  "--remove only"
                                               << 0 << 0 << false;
    QTest::newRow("unknown direction") << removal + QStringList{"--direction", "diagonal"}
                                       << usage << "Invalid direction diagonal" << 0 << 0
                                       << false;
    QTest::newRow("direction without value") << removal + QStringList{"--direction"} << usage
                                             << "Missing value after '--direction'" << 0 << 0
                                             << false;
    QTest::newRow("removal, several inputs, marks file")
        << QStringList{"--remove", "-m", "file.png", "-o", "out", "a.jpg", "b.jpg"} << usage
        << "A marks file fits one input" << 0 << 0 << false;
}

void ResizeOptionsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QString, error);
    QFETCH(int, quality);
    QFETCH(int, jobs);
    QFETCH(bool, overwrite);

    ResizeCommandLine commandLine;
    // The first element stands for the program's name, as in argv, and is not taken as an input.
    QCOMPARE(int(commandLine.parse(QStringList{"morphane-resize"} + arguments, 77, 3)), request);
    // Only part of the message is compared, so its remaining words can change freely. The full
    // text is printed when the comparison fails.
    if (request == ResizeCommandLine::UsageError)
        QVERIFY2(commandLine.error().contains(error), qPrintable(commandLine.error()));
    // The settings mean something only for a command line that is to be run.
    if (request != ResizeCommandLine::Run)
        return;
    QCOMPARE(commandLine.settings().quality, quality);
    QCOMPARE(commandLine.jobsAtOnce(), jobs);
    QCOMPARE(commandLine.settings().overwrite, overwrite);
}

// The size is left out of the rows because jobPlan() adds it. An empty field leaves its blanks in
// the text: a job without marks or masks ends in " |  |  | ", with the last blank included.
void ResizeOptionsTest::jobPlan_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each job as "input > output | marks | keep | discard".
    QTest::addColumn<QStringList>("jobs");

    QTest::newRow("one into a file") << QStringList{"-o", "small.jpg", "a.jpg"}
                                     << QStringList{"a.jpg > small.jpg |  |  | "};
    QTest::newRow("one into a folder") << QStringList{"-o", "out", "pics/a.jpg"}
                                       << QStringList{"pics/a.jpg > out/a.jpg |  |  | "};
    // The folder is given here with a slash at the end and above without one, and the paths come
    // out the same, with one slash. The input's own folder, pics, is dropped.
    QTest::newRow("several into a folder")
        << QStringList{"-o", "out/", "a.jpg", "pics/b.png"}
        << QStringList{"a.jpg > out/a.jpg |  |  | ", "pics/b.png > out/b.png |  |  | "};
    QTest::newRow("marks file") << QStringList{"-m", "a-marks.png", "-o", "s.jpg", "a.jpg"}
                                << QStringList{"a.jpg > s.jpg | a-marks.png |  | "};
    // The name looked for is that of the input without folder and suffix, plus -marks.png.
    // pics/b.jpg finds marks/b-marks.png, while a.jpg finds nothing and is planned without marks,
    // which is not an error.
    QTest::newRow("marks folder, found or not")
        << QStringList{"-m", "marks", "-o", "out", "a.jpg", "pics/b.jpg"}
        << QStringList{"a.jpg > out/a.jpg |  |  | ",
                       "pics/b.jpg > out/b.jpg | marks/b-marks.png |  | "};
    QTest::newRow("grey masks") << QStringList{"--keep", "k.png", "--discard", "d.png", "-o",
                                               "s.jpg", "a.jpg"}
                                << QStringList{"a.jpg > s.jpg |  | k.png | d.png"};
}

void ResizeOptionsTest::jobPlan()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, jobs);

    ResizeCommandLine commandLine;
    QCOMPARE(commandLine.parse(QStringList{"morphane-resize", "-s", "50%x"} + arguments, 85, 1),
             ResizeCommandLine::Run);
    QStringList planned;
    // The jobs are written out in the order in which they are planned, so the comparison below
    // also covers their number and their order, which follows the inputs.
    for (const CarvingJob &job : commandLine.jobs()) {
        // Giving arg() all five texts in one call fills the places together. With chained calls, a
        // path that contained %2 would itself be filled in.
        planned << QStringLiteral("%1 > %2 | %3 | %4 | %5")
                       .arg(job.input, job.output, job.marks, job.keepMask, job.discardMask);
    }
    QCOMPARE(planned, jobs);
}

// The arguments follow a fixed output and input in removal(), so each row has to bring either a
// size or --remove.
void ResizeOptionsTest::removal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("restore");

    const int automatic = int(RemovalDirection::Automatic);
    const int horizontal = int(RemovalDirection::Horizontal);
    const int vertical = int(RemovalDirection::Vertical);
    // A plain resize leaves the removal settings at their defaults, automatic and restoring, with
    // only remove being false.
    QTest::newRow("resize") << QStringList{"-s", "50%x", "-m", "m.png"} << false << automatic
                            << true;
    QTest::newRow("removal restores") << QStringList{"--remove", "-m", "m.png"} << true
                                      << automatic << true;
    QTest::newRow("discard mask marks") << QStringList{"--remove", "--discard", "d.png"} << true
                                        << automatic << true;
    // The marks folder has no file for a.png, yet the command line is accepted: naming the folder
    // is enough at this stage.
    QTest::newRow("marks folder") << QStringList{"--remove", "-m", "marks"} << true << automatic
                                  << true;
    QTest::newRow("no restore") << QStringList{"--remove", "--no-restore", "-m", "m.png"} << true
                                << automatic << false;
    QTest::newRow("auto") << QStringList{"--remove", "--direction", "auto", "-m", "m.png"}
                          << true << automatic << true;
    QTest::newRow("horizontal") << QStringList{"--remove", "--direction", "horizontal", "-m",
                                               "m.png"}
                                << true << horizontal << true;
    // The value may also be joined to a long option with an equals sign.
    QTest::newRow("vertical, no restore") << QStringList{"--remove", "--direction=vertical",
                                                         "--no-restore", "-m", "m.png"}
                                          << true << vertical << false;
}

void ResizeOptionsTest::removal()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, remove);
    QFETCH(int, direction);
    QFETCH(bool, restore);

    ResizeCommandLine commandLine;
    // The options come after the input here, so this also relies on parse() taking options and
    // file names in any order.
    QCOMPARE(commandLine.parse(QStringList{"morphane-resize", "-o", "out.png", "a.png"}
                                   + arguments,
                               85, 1),
             ResizeCommandLine::Run);
    QCOMPARE(commandLine.settings().remove, remove);
    QCOMPARE(int(commandLine.settings().direction), direction);
    QCOMPARE(commandLine.settings().restoreSize, restore);
}

// The fractions are reported in turn, and each pass counts its own from 0 to 1. A fraction lower
// than the one before it is the sign that the next pass has begun.
void ResizeOptionsTest::progressOverPasses_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<QList<double>>("fractions");
    QTest::addColumn<int>("percent");

    QTest::newRow("one pass") << 1 << QList<double>{0.0, 0.25, 0.5} << 50;
    // 99.9 percent is shown as 99, cut off and not rounded, so that 100 does not appear before the
    // job is finished.
    QTest::newRow("one pass nearly done") << 1 << QList<double>{0.5, 0.999} << 99;
    QTest::newRow("first of two") << 2 << QList<double>{0.0, 0.5} << 25;
    // The drop from 0.99 to 0.0 starts the second pass. One pass done and half of the next make (1
    // + 0.5) / 2, which is 75 percent.
    QTest::newRow("second of two") << 2 << QList<double>{0.0, 0.5, 0.99, 0.0, 0.5} << 75;
    // The drop to 0.1 starts the second pass. The drop to 0.2 would start a third, but the count
    // stops at the two announced, so the result is (1 + 0.2) / 2, or 60 percent, and not (2 + 0.2)
    // / 2, or 110.
    QTest::newRow("no third pass") << 2 << QList<double>{0.9, 0.1, 0.9, 0.2} << 60;
    // Zero passes count as one, which also keeps the division by their number defined.
    QTest::newRow("no pass at all") << 0 << QList<double>{0.5} << 50;
}

void ResizeOptionsTest::progressOverPasses()
{
    QFETCH(int, passes);
    QFETCH(QList<double>, fractions);
    QFETCH(int, percent);

    JobProgress progress;
    // A job is pending until start() is called, and only then running.
    QCOMPARE(progress.outcome(), JobProgress::Pending);
    progress.start(passes);
    QCOMPARE(progress.outcome(), JobProgress::Running);
    for (const double fraction : fractions)
        progress.report(fraction);
    QCOMPARE(progress.percent(), percent);
    // Finishing sets the progress to 100 whatever was reported last, even from the 25 percent of
    // the "first of two" row.
    progress.finish(JobProgress::Done);
    QCOMPARE(progress.percent(), 100);
}

// A row with an error expects a refusal, and its last three columns are fillers. A row without one
// expects the command line to run with exactly those settings.
void ResizeOptionsTest::carvingOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("scale");
    QTest::addColumn<bool>("acrossSeam");

    // The stored energy, here across, stands where --energy is not given.
    QTest::newRow("defaults") << QStringList() << "" << 100 << false << true;
    QTest::newRow("all given") << QStringList{"--amount", "40", "--fit", "scale", "--energy", "sobel"}
                               << "" << 40 << true << false;
    // An amount of 0 is the lowest accepted and must not fall back to the default of 100.
    QTest::newRow("plain scale") << QStringList{"--amount", "0", "--fit", "refuse"} << "" << 0
                                 << false << true;
    QTest::newRow("energy across") << QStringList{"--energy", "across"} << "" << 100 << false
                                   << true;
    QTest::newRow("amount above") << QStringList{"--amount", "101"}
                                  << "Invalid amount 101: give a number from 0 to 100." << 0
                                  << false << false;
    // The error holds only the beginning of the message, which is enough because carvingOptions()
    // compares with startsWith().
    QTest::newRow("amount no number") << QStringList{"--amount", "half"} << "Invalid amount half"
                                      << 0 << false << false;
    QTest::newRow("unknown fit") << QStringList{"--fit", "crop"}
                                 << "Invalid fit crop: give refuse or scale." << 0 << false << false;
    QTest::newRow("unknown energy") << QStringList{"--energy", "luma"}
                                    << "Invalid energy luma: give sobel or across." << 0 << false
                                    << false;
}

void ResizeOptionsTest::carvingOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    QFETCH(int, amount);
    QFETCH(bool, scale);
    QFETCH(bool, acrossSeam);

    ResizeCommandLine commandLine;
    // The last argument is the energy to use when the options name none. The "all given" row shows
    // that --energy sobel overrides it.
    const auto request =
        commandLine.parse(QStringList{"morphane-resize", "-s", "50%x", "-o", "out.jpg", "a.jpg"}
                              + options,
                          85, 1, SeamEnergy::AcrossSeam);
    if (!error.isEmpty()) {
        QCOMPARE(request, ResizeCommandLine::UsageError);
        QVERIFY2(commandLine.error().startsWith(error), qPrintable(commandLine.error()));
        return;
    }
    QCOMPARE(request, ResizeCommandLine::Run);
    QCOMPARE(commandLine.settings().carving.amount, amount);
    QCOMPARE(commandLine.settings().scaleBelowMarks, scale);
    QCOMPARE(commandLine.settings().carving.energy,
             acrossSeam ? SeamEnergy::AcrossSeam : SeamEnergy::Sobel);
    // The choice made with --fit arrives in scaleBelowMarks alone. This flag of the carving
    // options stays off in every accepted row, including the one with --fit scale.
    QVERIFY(!commandLine.settings().carving.marksLimit);

    // A removal carves all it takes.
    ResizeCommandLine removal;
    // The command line is complete apart from --amount, so that option is what gets it refused,
    // although 50 is within the range a resize accepts.
    QCOMPARE(removal.parse({"morphane-resize", "--remove", "-m", "a-marks.png", "--amount", "50",
                            "-o", "out.jpg", "a.jpg"},
                           85, 1),
             ResizeCommandLine::UsageError);
}

// The class is declared with Q_OBJECT in a source file and not in a header, so the code that moc
// generates for it has to be included below, after the class is known.
MORPHANE_WINDOW_FREE_TEST_MAIN(ResizeOptionsTest)
#include "tst_resizeoptions.moc"
