#include "testsupport.h"

#include "depthfixtures.h"
#include "faceworker.h"
#include "dngfixture.h"
#include "facesfixtures.h"
#include "filefixtures.h"
#include "foldersnapshot.h"
#include "liquidresizer.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "marksfile.h"
#include "modalanswer.h"
#include "removalanswer.h"
#include "removalscene.h"
#include "removalworker.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "storedsettings.h"
#include "signalrecorder.h"
#include "smalldisk.h"
#include "specialfiles.h"

#include <QAction>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace FileFixtures;

namespace {

// A picture with structure, so the carver has seams of different energy;
// the seed makes each picture of a batch its own.
QImage structuredPicture(const QSize &size, quint32 seed = 1)
{
    // A seeded generator gives the same numbers on each run, so equal size and seed give an equal
    // picture, and a failure can be repeated.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    // Bars 9 pixels wide start every 17 columns, leaving 8 columns of plain background between
    // them. At 240 x 160 that makes 15 bars, each 53 rows high; one that starts low is cut off by
    // the lower edge.
    for (int x = 0; x < size.width(); x += 17) {
        painter.fillRect(x, random.bounded(size.height()), 9, size.height() / 3,
                         QColor(random.bounded(256), 60, 40));
    }
    painter.setBrush(Qt::yellow);
    // Drawn last, so it covers the bars in the middle. At 240 x 160 the centre is (120, 80) and
    // the radii are 30 and 20.
    painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), size.width() / 8,
                        size.height() / 8);
    return image;
}

// Noise everywhere but in a smooth band, which the carver removes first
// unless it is marked.
const QRect SmoothBand(100, 0, 60, 160);

// The seed is fixed, so a test can save one call's picture and cut its reference block from
// another call's, without reading the saved file back.
QImage bandedPicture()
{
    QRandomGenerator random(7);
    QImage image(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red rises by one per column, from 100 to 159, and green by one every four rows, from
            // 50 to 89. Neighbouring pixels hardly differ, which makes the band cheap to carve,
            // yet no two columns are equal, so a single column lost from it breaks an exact
            // comparison.
            image.setPixel(x, y, SmoothBand.contains(x, y)
                               ? qRgb(100 + x - SmoothBand.left(), 50 + y / 4, 120)
                               : qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        }
    }
    return image;
}

// True when picture holds block somewhere on the same rows, pixel for pixel.
bool holdsBlock(const QImage &picture, const QImage &block, int top)
{
    // The block may touch the right edge: a block 60 wide in a picture 144 wide is tried at left 0
    // to 84. A picture narrower than the block skips the loop and gives false.
    for (int left = 0; left + block.width() <= picture.width(); ++left) {
        // QImage's comparison also requires equal formats, so callers convert both pictures to one
        // format first.
        if (picture.copy(left, top, block.width(), block.height()) == block)
            return true;
    }
    return false;
}

// True when picture holds block anywhere, pixel for pixel.
bool holdsBlockAnywhere(const QImage &picture, const QImage &block)
{
    // Needed where rows may have gone as well as columns, since the block can then have moved up
    // or down. Where only the width changes, holdsBlock() with a fixed top is the stricter check.
    for (int top = 0; top + block.height() <= picture.height(); ++top) {
        if (holdsBlock(picture, block, top))
            return true;
    }
    return false;
}

// A marks file for a picture of the given size with the rectangles marked.
bool writeMarks(const QString &path, const QSize &size, const QList<QRect> &important,
                const QList<QRect> &unimportant)
{
    MarkLayers marks = MarkLayers::empty(size);
    for (const QRect &rect : important)
        QPainter(&marks.important).fillRect(rect, QColor::fromRgba(MarkLayers::importantColor));
    for (const QRect &rect : unimportant)
        QPainter(&marks.unimportant).fillRect(rect, QColor::fromRgba(MarkLayers::unimportantColor));
    marks.settle();
    QString reason;
    return writeMarksFile(path, marks, reason);
}

// A pseudo-terminal: the program writes to its slave side as to a terminal,
// the test reads what it wrote from the master side.
class Terminal
{
public:
    // When any step fails the slave path stays empty, which a test can check before it starts the
    // program.
    Terminal()
    {
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side can be opened only after grantpt() and unlockpt(). ptsname() returns a
        // buffer that a later call may overwrite, so the name is copied at once.
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(ptsname(master));
        // Without O_NONBLOCK the read in output() would hang as soon as nothing more was waiting,
        // and a polling test would never reach its timeout. The flags already set are read first
        // and kept.
        if (master >= 0)
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal()
    {
        if (master >= 0)
            close(master);
    }

    // Meant for QProcess::setStandardOutputFile(), which makes the child's standard output a
    // terminal while its standard error stays a pipe.
    QString slavePath() const { return slave; }

    // Everything written so far.
    QByteArray output()
    {
        char buffer[4096];
        ssize_t count;
        // Takes what is waiting in pieces of up to 4096 bytes. The loop ends at 0 or -1, so a
        // quiet or closed terminal just ends the reading, and the text gathered up to then is
        // returned.
        while ((count = read(master, buffer, sizeof buffer)) > 0)
            written.append(buffer, int(count));
        return written;
    }

private:
    // -1 means that no descriptor is open; the constructor and the destructor test for it before
    // they touch the terminal.
    int master = -1;
    QString slave;
    // A byte can be read from the master only once, so it is gathered here. Repeated calls of
    // output() thereby return the whole text from the start, including progress lines that a real
    // screen would have overwritten.
    QByteArray written;
};

// True when the main thread of the process has ended: the process is gone,
// or a zombie, or a zombie main thread beside a thread not yet reaped.
bool mainThreadEnded(pid_t process)
{
    const QByteArray stat = readBytes(QStringLiteral("/proc/%1/stat").arg(process));
    // The state follows the name in parentheses, which may hold anything.
    const int nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 || stat.mid(nameEnd + 2, 1) == "Z";
}

// A control group of its own with a CPU quota, at the top of the cpu
// controller's hierarchy (v1's, or v2's where the controller is enabled
// below its root), for the processes a test moves into it. Removed when it
// goes; they must have ended by then.
class CpuQuotaGroup
{
public:
    CpuQuotaGroup(qint64 quota, qint64 period)
    {
        if (geteuid() != 0) {
            why = QStringLiteral("not root: no control group can be made");
            return;
        }
        QString top;
        bool unified = false;
        for (const QByteArray &line : readBytes("/proc/self/mountinfo").split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const int separator = fields.indexOf("-");
            if (separator < 5 || separator + 3 >= fields.size())
                continue;
            const QString mountPoint = QString::fromLocal8Bit(fields[4]);
            if (fields[separator + 1] == "cgroup" && fields[separator + 3].split(',').contains("cpu")) {
                top = mountPoint;
                break;
            }
            if (fields[separator + 1] == "cgroup2"
                && readBytes(mountPoint + "/cgroup.subtree_control").split(' ').contains("cpu")) {
                top = mountPoint;
                unified = true;
            }
        }
        if (top.isEmpty()) {
            why = QStringLiteral("no hierarchy of the cpu controller to make a group in");
            return;
        }
        const QString made = QStringLiteral("%1/morphane-test-%2").arg(top).arg(getpid());
        if (!QDir().mkdir(made)) {
            why = "cannot make " + made;
            return;
        }
        folder = made;
        const bool limited = unified
            ? write("cpu.max", QByteArray::number(quota) + ' ' + QByteArray::number(period))
            : write("cpu.cfs_period_us", QByteArray::number(period))
                  && write("cpu.cfs_quota_us", QByteArray::number(quota));
        if (!limited)
            why = "cannot set the quota of " + folder;
    }
    ~CpuQuotaGroup()
    {
        if (!folder.isEmpty())
            QDir().rmdir(folder);
    }

    bool made() const { return !folder.isEmpty() && why.isEmpty(); }
    QString whyNot() const { return why; }
    QString processesFile() const { return folder + QStringLiteral("/cgroup.procs"); }

private:
    bool write(const char *name, const QByteArray &value) const
    {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::WriteOnly) && file.write(value) == value.size() && file.flush();
    }

    QString folder;
    QString why;
};

} // namespace

// morphane-resize as a user runs it: the built program, without a display.
class ResizeCliTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void arguments_data();
    void arguments();
    void unreadableInputsSayWhy_data();
    void unreadableInputsSayWhy();
    void phoneAndCameraPhotosResizeUpright_data();
    void phoneAndCameraPhotosResizeUpright();
    void marksKeepImportantPixels_data();
    void marksKeepImportantPixels();
    void metadataCarriedOver_data();
    void metadataCarriedOver();
    void sameAsApplication_data();
    void sameAsApplication();
    void removesTheObject_data();
    void removesTheObject();
    void removalSameAsApplication_data();
    void removalSameAsApplication();
    void protectsFaces_data();
    void protectsFaces();
    void facesStopARemoval();
    void facesSameAsApplication();
    void parallelJobsGiveSameOutputs();
    void defaultQualityFromSettings();
    void everyWritableFormat_data();
    void everyWritableFormat();
    void makesNoHistory_data();
    void makesNoHistory();
    void marksRangeAndFit();
    void amountAndEnergy();
    void keepsSixteenBits_data();
    void keepsSixteenBits();
    void transparency_data();
    void transparency();
    void missingInputTranslated();
    void helpInUsersLanguage();
    void terminalShowsProgress();
    void interruptLeavesNoOutput_data();
    void interruptLeavesNoOutput();
    void fullDiskFailsThePicture();
    void killedAtAWriteLeavesOldOrNewFile_data();
    void killedAtAWriteLeavesOldOrNewFile();
    void killedAfterADelayLeavesOldOrNewFile_data();
    void killedAfterADelayLeavesOldOrNewFile();

    void notRegularFileRefused_data();
    void notRegularFileRefused();
    void eachFileOpenedOnce();
    void interruptEndsWithinASecond_data();
    void interruptEndsWithinASecond();
    void skipExistingResumesAnInterruptedBatch();
    void defaultJobsFollowAffinity_data();
    void defaultJobsFollowAffinity();
    void defaultJobsFollowCpuQuota_data();
    void defaultJobsFollowCpuQuota();
    void libraryMessagesOnlyWhenVerbose_data();
    void libraryMessagesOnlyWhenVerbose();

private:
    // traced: the resizer runs under a tracer (strace).
    static QProcessEnvironment resizerEnvironment(bool traced = false);
    // through: a program the resizer runs under, with its options (strace).
    void startResizer(QProcess &process, const QStringList &arguments,
                      const QStringList &through = {});
    // Runs the program to its end, killed after timeout ms; returns its exit
    // status, -1 when it was killed.
    int runResizer(const QStringList &arguments, QByteArray *out = nullptr,
                   QByteArray *err = nullptr, int timeout = 120000);
    // The input pictures of the interruption tests, large enough that their
    // carving runs for seconds, each with a marks file beside it.
    void writeLargeInputs(int pictures, QStringList &inputs);
    // The number of pictures resized at once that --verbose reports for a
    // run of one small picture, through the program (taskset, sh) if given;
    // 0 when it reports none.
    int reportedJobs(const QStringList &through = {});
    QString path(const QString &name) const { return folder->filePath(name); }
    // The drawn removal scene written to scene.png, its marks to scene-marks.png;
    // a null image when they cannot be written.
    RemovalScene::Scene removalScene() const;
    // A large photograph with EXIF to save over the old output out.jpg, and
    // in reference.jpg what a whole save of it writes; returns how long that
    // save took, in milliseconds.
    qint64 prepareReplacement();
    // The arguments of that save: the size kept, so that the program's time
    // goes mostly to reading and writing.
    static QStringList replacing(const QString &output)
    {
        return {"-s", "100%x100%", "--overwrite", "-o", output, "photo.jpg"};
    }
    // out.jpg after a killed save: the old file or the complete new one,
    // and nothing else left but what a killed process cannot remove.
    void verifyOldOrNew(bool killed);

    // Replacing the pointer destroys the former QTemporaryDir, which deletes its folder with
    // everything in it. Nothing a test wrote is seen by the next one.
    std::unique_ptr<QTemporaryDir> folder;
};

void ResizeCliTest::init()
{
    folder.reset(new QTemporaryDir);
    QVERIFY(folder->isValid());
}

QProcessEnvironment ResizeCliTest::resizerEnvironment(bool traced)
{
    // No display and no platform: the program must need neither. The
    // settings store is the test's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("LC_ALL", "C");
    // The leak check at exit stops the threads with ptrace, which a traced
    // process cannot.
    if (traced && environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    return environment;
}

void ResizeCliTest::startResizer(QProcess &process, const QStringList &arguments,
                                 const QStringList &through)
{
    process.setProcessEnvironment(resizerEnvironment(!through.isEmpty()));
    process.setWorkingDirectory(folder->path());
    if (through.isEmpty())
        process.start(MORPHANE_RESIZE_PROGRAM, arguments);
    else
        process.start(through.first(), through.mid(1) + QStringList(MORPHANE_RESIZE_PROGRAM) + arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

int ResizeCliTest::runResizer(const QStringList &arguments, QByteArray *out, QByteArray *err,
                              int timeout)
{
    QProcess process;
    startResizer(process, arguments);
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (out)
        *out = process.readAllStandardOutput();
    if (err)
        *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void ResizeCliTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // A fragment of the error stream; empty when it must stay empty.
    QTest::addColumn<QString>("message");
    // "name=WxH": the outputs written, with their sizes.
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("absent");

    // In each folder: photo.png and second.jpg of 240 x 160, broken.jpg,
    // small-marks.png of 100 x 100, and the folders out/ and taken/, which
    // holds a photo.png already, and blocked/, which holds a folder
    // photo.png. For removals: photo-marks.png with a patch
    // marked UnImportant, the same patch white in discard.png, empty-marks.png
    // with nothing marked, cross-marks.png with the patch inside an Important
    // cross that every seam through it would cut, and marks/ holding
    // photo-marks.png only.
    QTest::newRow("pixels") << QStringList{"-s", "180x120", "-o", "small.png", "photo.png"} << 0
                            << "" << QStringList{"small.png=180x120"} << QStringList();
    QTest::newRow("percent") << QStringList{"-s", "75%x50%", "-o", "small.png", "photo.png"} << 0
                             << "" << QStringList{"small.png=180x80"} << QStringList();
    QTest::newRow("width only") << QStringList{"-s", "200x", "-o", "small.jpg", "second.jpg"}
                                << 0 << "" << QStringList{"small.jpg=200x160"} << QStringList();
    QTest::newRow("height only") << QStringList{"-s", "x100", "-o", "small.png", "photo.png"}
                                 << 0 << "" << QStringList{"small.png=240x100"} << QStringList();
    QTest::newRow("enlarging") << QStringList{"-s", "125%x", "-o", "large.png", "photo.png"} << 0
                               << "" << QStringList{"large.png=300x160"} << QStringList();
    QTest::newRow("format by suffix") << QStringList{"-s", "x100", "-o", "small.tif", "photo.png"}
                                      << 0 << "" << QStringList{"small.tif=240x100"}
                                      << QStringList();
    QTest::newRow("several inputs") << QStringList{"-s", "50%x", "-o", "out", "photo.png",
                                                   "second.jpg"}
                                    << 0 << "" << QStringList{"out/photo.png=120x160",
                                                              "out/second.jpg=120x160"}
                                    << QStringList();
    QTest::newRow("one input into a folder") << QStringList{"-s", "50%x", "-o", "out", "photo.png"}
                                             << 0 << "" << QStringList{"out/photo.png=120x160"}
                                             << QStringList();
    QTest::newRow("missing output folder") << QStringList{"-s", "50%x", "-o", "gone", "photo.png",
                                                          "second.jpg"}
                                           << 2 << "The output folder gone does not exist"
                                           << QStringList() << QStringList{"gone"};
    QTest::newRow("unreadable input") << QStringList{"-s", "50%x", "-o", "out", "broken.jpg",
                                                     "photo.png"}
                                      << 1 << "broken.jpg: Cannot read the file."
                                      << QStringList{"out/photo.png=120x160"}
                                      << QStringList{"out/broken.jpg"};
    QTest::newRow("missing input") << QStringList{"-s", "50%x", "-o", "small.png", "none.png"}
                                   << 1 << "none.png: No such file."
                                   << QStringList() << QStringList{"small.png"};
    QTest::newRow("existing output") << QStringList{"-s", "50%x", "-o", "taken", "photo.png",
                                                    "second.jpg"}
                                     << 1 << "photo.png: taken/photo.png exists already"
                                     << QStringList{"taken/photo.png=240x160",
                                                    "taken/second.jpg=120x160"}
                                     << QStringList();
    QTest::newRow("existing output replaced") << QStringList{"-s", "50%x", "--overwrite", "-o",
                                                             "taken", "photo.png"}
                                              << 0 << "" << QStringList{"taken/photo.png=120x160"}
                                              << QStringList();
    QTest::newRow("existing output skipped") << QStringList{"-s", "50%x", "--skip-existing", "-o",
                                                            "taken", "photo.png", "second.jpg"}
                                             << 0 << ""
                                             << QStringList{"taken/photo.png=240x160",
                                                            "taken/second.jpg=120x160"}
                                             << QStringList();
    QTest::newRow("a folder is no output to skip")
        << QStringList{"-s", "50%x", "--skip-existing", "-o", "blocked", "photo.png"} << 1
        << "photo.png: blocked/photo.png exists already" << QStringList() << QStringList();
    QTest::newRow("skipped and replaced at once") << QStringList{"-s", "50%x", "--skip-existing",
                                                                 "--overwrite", "-o", "taken",
                                                                 "photo.png"}
                                                  << 2 << "--skip-existing and --overwrite exclude"
                                                  << QStringList{"taken/photo.png=240x160"}
                                                  << QStringList();
    QTest::newRow("bad quality") << QStringList{"-s", "50%x", "-q", "101", "-o", "small.jpg",
                                                "second.jpg"}
                                 << 2 << "Invalid quality 101" << QStringList()
                                 << QStringList{"small.jpg"};
    QTest::newRow("marks of another size") << QStringList{"-s", "50%x", "-m", "small-marks.png",
                                                          "-o", "small.png", "photo.png"}
                                           << 1 << "The marks in small-marks.png do not fit"
                                           << QStringList() << QStringList{"small.png"};
    QTest::newRow("grey mask of another size") << QStringList{"-s", "50%x", "--keep",
                                                              "small-marks.png", "-o",
                                                              "small.png", "photo.png"}
                                               << 1 << "The marks in small-marks.png do not fit"
                                               << QStringList() << QStringList{"small.png"};
    QTest::newRow("missing marks file") << QStringList{"-s", "50%x", "-m", "none-marks.png", "-o",
                                                       "small.png", "photo.png"}
                                        << 1 << "photo.png: No such file: none-marks.png."
                                        << QStringList() << QStringList{"small.png"};
    QTest::newRow("size out of range") << QStringList{"-s", "800x", "-o", "large.png",
                                                      "photo.png"}
                                       << 1 << "photo.png: The size 800x160 is out of range"
                                       << QStringList() << QStringList{"large.png"};
    QTest::newRow("unwritable output") << QStringList{"-s", "50%x", "-o", "small.xyz",
                                                      "photo.png"}
                                       << 1 << "Cannot write file small.xyz." << QStringList()
                                       << QStringList{"small.xyz"};
    QTest::newRow("unknown option") << QStringList{"-s", "50%x", "--frobnicate", "-o",
                                                   "small.png", "photo.png"}
                                    << 2 << "Unknown option 'frobnicate'" << QStringList()
                                    << QStringList{"small.png"};
    QTest::newRow("bad size") << QStringList{"-s", "0x", "-o", "small.png", "photo.png"} << 2
                              << "Invalid size 0x" << QStringList() << QStringList{"small.png"};

    QTest::newRow("removal") << QStringList{"--remove", "-m", "photo-marks.png", "-o",
                                            "removed.png", "photo.png"}
                             << 0 << "" << QStringList{"removed.png=240x160"} << QStringList();
    QTest::newRow("removal by a discard mask") << QStringList{"--remove", "--discard",
                                                              "discard.png", "-o", "removed.jpg",
                                                              "photo.png"}
                                               << 0 << "" << QStringList{"removed.jpg=240x160"}
                                               << QStringList();
    QTest::newRow("removal, nothing marked")
        << QStringList{"--remove", "-m", "empty-marks.png", "-o", "removed.png", "photo.png"}
        << 1 << "photo.png: Nothing is marked UnImportant. Mark in red what should go first."
        << QStringList() << QStringList{"removed.png"};
    QTest::newRow("removal, marks folder without the file")
        << QStringList{"--remove", "-m", "marks", "-o", "out", "photo.png", "second.jpg"} << 1
        << "second.jpg: Nothing is marked UnImportant." << QStringList{"out/photo.png=240x160"}
        << QStringList{"out/second.jpg"};
    QTest::newRow("removal through important marks")
        << QStringList{"--remove", "-m", "cross-marks.png", "-o", "removed.png", "photo.png"}
        << 1
        << "photo.png: The marked region cannot be removed without carving through Important "
           "marks. Nothing was changed."
        << QStringList() << QStringList{"removed.png"};
    QTest::newRow("removal, existing output") << QStringList{"--remove", "-m", "photo-marks.png",
                                                             "-o", "taken/photo.png",
                                                             "photo.png"}
                                              << 1 << "taken/photo.png exists already"
                                              << QStringList{"taken/photo.png=240x160"}
                                              << QStringList();
    QTest::newRow("removal with a size") << QStringList{"--remove", "-s", "50%x", "-m",
                                                        "photo-marks.png", "-o", "removed.png",
                                                        "photo.png"}
                                         << 2 << "--remove takes no size" << QStringList()
                                         << QStringList{"removed.png"};
    QTest::newRow("removal without marks") << QStringList{"--remove", "-o", "removed.png",
                                                          "photo.png"}
                                           << 2 << "--remove needs the marks" << QStringList()
                                           << QStringList{"removed.png"};
    QTest::newRow("no-restore without removal") << QStringList{"-s", "50%x", "--no-restore",
                                                               "-o", "small.png", "photo.png"}
                                                << 2 << "go with --remove only" << QStringList()
                                                << QStringList{"small.png"};
    QTest::newRow("unknown direction") << QStringList{"--remove", "--direction", "up", "-m",
                                                      "photo-marks.png", "-o", "removed.png",
                                                      "photo.png"}
                                       << 2 << "Invalid direction up" << QStringList()
                                       << QStringList{"removed.png"};
    QTest::newRow("faces in a picture without any") << QStringList{"-s", "50%x", "--protect-faces",
                                                                  "-o", "small.png", "photo.png"}
                                                     << 0 << "" << QStringList{"small.png=120x160"}
                                                     << QStringList();
    QTest::newRow("faces without a size") << QStringList{"--protect-faces", "-o", "small.png",
                                                         "photo.png"}
                                          << 2 << "No target size" << QStringList()
                                          << QStringList{"small.png"};
    // Faces are kept, not removed: a removal still needs its red marks.
    QTest::newRow("removal of faces only") << QStringList{"--remove", "--protect-faces", "-o",
                                                          "removed.png", "photo.png"}
                                           << 2 << "--remove needs the marks" << QStringList()
                                           << QStringList{"removed.png"};
}

void ResizeCliTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, absent);

    const QImage picture = structuredPicture(QSize(240, 160));
    QVERIFY(picture.save(path("photo.png")));
    QVERIFY(structuredPicture(QSize(240, 160), 2).save(path("second.jpg")));
    writeBytes(path("broken.jpg"), "not a picture");
    QVERIFY(QImage(100, 100, QImage::Format_ARGB32).save(path("small-marks.png")));
    QVERIFY(QDir(folder->path()).mkpath("out"));
    QVERIFY(QDir(folder->path()).mkpath("taken"));
    QVERIFY(picture.save(path("taken/photo.png")));
    QVERIFY(QDir(folder->path()).mkpath("blocked/photo.png"));
    const QSize size = picture.size();
    const QRect patch(60, 40, 24, 50);
    QVERIFY(writeMarks(path("photo-marks.png"), size, {}, {patch}));
    QImage discard(size, QImage::Format_Grayscale8);
    discard.fill(Qt::black);
    QPainter(&discard).fillRect(patch, Qt::white);
    QVERIFY(discard.save(path("discard.png")));
    QVERIFY(writeMarks(path("empty-marks.png"), size, {}, {}));
    QVERIFY(writeMarks(path("cross-marks.png"), size, {QRect(0, 75, 240, 6), QRect(118, 0, 4, 160)},
                       {QRect(100, 50, 18, 25), QRect(122, 50, 18, 25), QRect(100, 81, 18, 25),
                        QRect(122, 81, 18, 25)}));
    QVERIFY(QDir(folder->path()).mkpath("marks"));
    QVERIFY(QFile::copy(path("photo-marks.png"), path("marks/photo-marks.png")));

    QByteArray out, err;
    QCOMPARE(runResizer(arguments, &out, &err), status);
    if (message.isEmpty())
        QVERIFY2(err.isEmpty(), err.constData());
    else
        QVERIFY2(QString::fromLocal8Bit(err).contains(message), err.constData());
    // Each line names its picture once.
    for (const QString &line : QString::fromLocal8Bit(err).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QStringLiteral(": "));
        if (parts.size() < 3)
            continue;
        for (QString word : parts.mid(2).join(": ").split(' ')) {
            word.remove(QRegularExpression("[.,;:]$"));
            QVERIFY2(word != parts[1], qPrintable(line));
        }
    }
    // Not a terminal: nothing but errors.
    QVERIFY2(out.isEmpty(), out.constData());

    for (const QString &output : outputs) {
        const QStringList parts = output.split('=');
        const QStringList size = parts[1].split('x');
        QCOMPARE(QImage(path(parts[0])).size(), QSize(size[0].toInt(), size[1].toInt()));
    }
    for (const QString &name : absent)
        QVERIFY2(!QFileInfo::exists(path(name)), qPrintable(name));
}

void ResizeCliTest::marksKeepImportantPixels_data()
{
    QTest::addColumn<QStringList>("marking");

    QTest::newRow("marks file") << QStringList{"-m", "banded-marks.png"};
    QTest::newRow("grey keep mask") << QStringList{"--keep", "banded-keep.png"};
    // The dot is the working folder, where banded-marks.png lies beside the picture it belongs to.
    QTest::newRow("marks folder") << QStringList{"-m", "."};
}

void ResizeCliTest::marksKeepImportantPixels()
{
    QFETCH(QStringList, marking);

    QVERIFY(bandedPicture().save(path("banded.png")));
    MarkLayers marks = MarkLayers::empty(QSize(240, 160));
    QPainter painter(&marks.important);
    painter.fillRect(SmoothBand, QColor::fromRgba(MarkLayers::importantColor));
    painter.end();
    marks.settle();
    QString reason;
    QVERIFY2(writeMarksFile(path("banded-marks.png"), marks, reason), qPrintable(reason));
    QImage keep(240, 160, QImage::Format_Grayscale8);
    keep.fill(Qt::black);
    QPainter white(&keep);
    white.fillRect(SmoothBand, Qt::white);
    white.end();
    QVERIFY(keep.save(path("banded-keep.png")));

    QCOMPARE(runResizer(QStringList{"-s", "60%x", "-o", "marked.png", "banded.png"} + marking), 0);
    QCOMPARE(runResizer({"-s", "60%x", "-o", "unmarked.png", "banded.png"}), 0);

    const QImage band = bandedPicture().copy(SmoothBand);
    const QImage marked(path("marked.png"));
    QCOMPARE(marked.size(), QSize(144, 160));
    QVERIFY(holdsBlock(marked.convertToFormat(band.format()), band, 0));
    // Without the marks the carver goes through the band: the marks made
    // the difference.
    QVERIFY(!holdsBlock(QImage(path("unmarked.png")).convertToFormat(band.format()), band, 0));
}

void ResizeCliTest::metadataCarriedOver_data()
{
    QTest::addColumn<QString>("output");

    QTest::newRow("JPEG") << "small.jpg";
    QTest::newRow("TIFF") << "small.tif";
    QTest::newRow("PNG") << "small.png";
    QTest::newRow("WebP") << "small.webp";
}

void ResizeCliTest::metadataCarriedOver()
{
    QFETCH(QString, output);

    // A camera photograph stored turned left with orientation 6, a
    // thumbnail, IPTC keywords and XMP with a rating of its own, and a
    // colour profile.
    const QString source = path("camera.jpg");
    writeCameraJpeg(source);
    {
        QImage stored(source);
        stored.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        Exiv2::Image::AutoPtr metadata = openMetadata(source);
        QVERIFY(stored.save(source, "JPEG", 95));
        Exiv2::Image::AutoPtr tagged = openMetadata(source);
        tagged->setExifData(metadata->exifData());
        tagged->setIptcData(metadata->iptcData());
        tagged->setXmpData(metadata->xmpData());
        tagged->writeMetadata();
    }
    const QByteArray profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();

    QCOMPARE(runResizer({"-s", "75%x", "-o", output, "camera.jpg"}), 0);

    // Upright 120 x 80, 75 % of its width.
    QImage written(path(output));
    QCOMPARE(written.size(), QSize(90, 80));
    QCOMPARE(written.colorSpace().iccProfile(), profile);
    Exiv2::Image::AutoPtr metadata = openMetadata(path(output));
    const Exiv2::ExifData &exif = metadata->exifData();
    QCOMPARE(valueOf(exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    QCOMPARE(valueOf(exif, "Exif.Photo.DateTimeOriginal"), std::string("2024:05:01 10:00:00"));
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelXDimension"), std::string("90"));
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelYDimension"), std::string("80"));
    QCOMPARE(orientationOf(exif), 1L);
    QVERIFY(Exiv2::ExifThumbC(exif).copy().size_ == 0);
    verifyCameraXmpKept(metadata->xmpData());
    if (output.endsWith(".webp"))
        QCOMPARE(xmpValue(metadata->xmpData(), "Xmp.dc.subject"), QString("source, holiday"));
    else
        verifyCameraIptcKept(metadata->iptcData());
}

void ResizeCliTest::sameAsApplication_data()
{
    QTest::addColumn<QString>("size");
    // The dialog is filled in with pixels while the program gets the text of the size option, so
    // each row states both: 80 % of 200 x 150 is 160 x 120, and 150x keeps the height of 150.
    QTest::addColumn<QSize>("target");

    QTest::newRow("narrower") << "150x" << QSize(150, 150);
    QTest::newRow("smaller both ways") << "80%x80%" << QSize(160, 120);
    QTest::newRow("wider") << "260x" << QSize(260, 150);
    QTest::newRow("taller") << "x190" << QSize(200, 190);
}

void ResizeCliTest::sameAsApplication()
{
    QFETCH(QString, size);
    QFETCH(QSize, target);

    // A JPEG, so that both read the same decoded pixels through the same
    // loading, with marks of both kinds. The important marks span most of
    // the width: enlarging takes more than one step, whose size the marks'
    // bounds decide.
    QVERIFY(structuredPicture(QSize(200, 150), 3).save(path("photo.jpg"), "JPEG", 90));
    MarkLayers marks = MarkLayers::empty(QSize(200, 150));
    QPainter important(&marks.important);
    important.fillRect(QRect(25, 50, 150, 30), QColor::fromRgba(MarkLayers::importantColor));
    important.end();
    QPainter unimportant(&marks.unimportant);
    unimportant.fillRect(QRect(10, 10, 30, 100), QColor::fromRgba(MarkLayers::unimportantColor));
    unimportant.end();
    marks.settle();
    QString reason;
    QVERIFY2(writeMarksFile(path("photo-marks.png"), marks, reason), qPrintable(reason));

    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.loadFile(path("photo.jpg"));
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    *canvas->layer(ScribbleArea::Important) = marks.important;
    *canvas->layer(ScribbleArea::Unimportant) = marks.unimportant;
    canvas->setBounds(ScribbleArea::Important, marks.importantBounds);
    canvas->setBounds(ScribbleArea::Unimportant, marks.unimportantBounds);

    answerModal<ResizeDlg>([target](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(target.width());
        dialog->heightSpin->setValue(target.height());
        dialog->accept();
    });
    SignalRecorder finished(inside(window).resizeThread());
    inside(window).resizeAct()->trigger();
    QVERIFY(finished.count() || finished.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(canvas->image()->size(), target);
    QVERIFY(inside(window).saveFile(path("application.png"), 85));

    QCOMPARE(runResizer({"-s", size, "-m", "photo-marks.png", "-o", "command.png", "photo.jpg"}),
             0);
    const QImage application(path("application.png"));
    const QImage command(path("command.png"));
    QCOMPARE(command.size(), target);
    QVERIFY(command == application);
}

RemovalScene::Scene ResizeCliTest::removalScene() const
{
    const RemovalScene::Scene s =
        RemovalScene::scene(QSize(240, 160), QRect(40, 50, 30, 50), QRect(150, 40, 40, 30));
    MarkLayers marks{s.important, s.unimportant, QRect(), QRect()};
    marks.settle();
    QString reason;
    if (!s.image.save(path("scene.png")) || !writeMarksFile(path("scene-marks.png"), marks, reason))
        return RemovalScene::Scene();
    return s;
}

void ResizeCliTest::removesTheObject_data()
{
    QTest::addColumn<QStringList>("options");
    // The size the output must not exceed; the input's when restored.
    QTest::addColumn<QSize>("atMost");

    QTest::newRow("restored") << QStringList() << QSize(240, 160);
    QTest::newRow("columns, restored") << QStringList{"--direction", "horizontal"}
                                       << QSize(240, 160);
    // No direction is given here. The object is 30 wide and 50 high, and the bound expects the
    // shorter way, by columns: 240 - 30 leaves 210.
    QTest::newRow("not restored") << QStringList{"--no-restore"} << QSize(240 - 30, 160);
    // The direction names the side that shrinks: "vertical" takes rows, so 160 - 50 leaves at most
    // 110, while "horizontal" takes columns.
    QTest::newRow("rows, not restored") << QStringList{"--no-restore", "--direction", "vertical"}
                                        << QSize(240, 160 - 50);
}

void ResizeCliTest::removesTheObject()
{
    QFETCH(QStringList, options);
    QFETCH(QSize, atMost);
    using namespace RemovalScene;

    const Scene s = removalScene();
    QVERIFY(!s.image.isNull());

    QCOMPARE(runResizer(QStringList{"--remove", "-m", "scene-marks.png", "-o", "removed.png",
                                    "scene.png"}
                        + options),
             0);
    const QImage removed = QImage(path("removed.png")).convertToFormat(QImage::Format_RGB32);
    // The object has a colour of its own, so a single pixel left over is found by counting.
    QCOMPARE(count(removed, objectColor), 0);
    if (atMost == s.image.size()) {
        QCOMPARE(removed.size(), s.image.size());
    } else {
        // Only an upper bound: taking out the whole object needs at least as many seams as it is
        // wide or high, but may need more.
        QVERIFY2(removed.width() <= atMost.width() && removed.height() <= atMost.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(removed.width()).arg(removed.height())));
    }
    // The important block is whole, pixel for pixel.
    QVERIFY(holdsBlockAnywhere(removed, keeper(s.kept.size())));
}

void ResizeCliTest::removalSameAsApplication_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("restore");

    QTest::newRow("automatic, restored") << "auto" << true;
    QTest::newRow("columns, restored") << "horizontal" << true;
    QTest::newRow("rows, not restored") << "vertical" << false;
}

void ResizeCliTest::removalSameAsApplication()
{
    QFETCH(QString, direction);
    QFETCH(bool, restore);
    using namespace RemovalScene;

    const Scene s = removalScene();
    QVERIFY(!s.image.isNull());

    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.loadFile(path("scene.png"));
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    // As the painting commands leave the layers.
    *canvas->layer(ScribbleArea::Important) = s.important;
    canvas->commitEdit(ScribbleArea::Important, s.important.rect(), true);
    *canvas->layer(ScribbleArea::Unimportant) = s.unimportant;
    canvas->commitEdit(ScribbleArea::Unimportant, s.unimportant.rect(), true);

    answerRemoval(direction, restore);
    SignalRecorder finished(inside(window).document().removalWorker(), &RemovalWorker::removalFinished);
    inside(window).removeAct()->trigger();
    QVERIFY(finished.count() || finished.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(count(*canvas->image(), objectColor), 0);
    QVERIFY(inside(window).saveFile(path("application.png"), 85));

    QStringList arguments{"--remove", "--direction", direction, "-m", "scene-marks.png", "-o",
                          "command.png", "scene.png"};
    if (!restore)
        arguments << "--no-restore";
    QCOMPARE(runResizer(arguments), 0);
    const QImage application(path("application.png"));
    const QImage command(path("command.png"));
    QCOMPARE(command.size(), application.size());
    QVERIFY(command == application);
}

void ResizeCliTest::protectsFaces_data()
{
    QTest::addColumn<QStringList>("marking");

    QTest::newRow("alone") << QStringList{"--protect-faces"};
    QTest::newRow("with a marks file") << QStringList{"--protect-faces", "-m", "photo-marks.png"};
    QTest::newRow("with a keep mask") << QStringList{"--keep", "keep.png", "--protect-faces"};
}

// Each face shows whole in a picture 60 % as wide, beside the marks of the
// other options.
void ResizeCliTest::protectsFaces()
{
    QFETCH(QStringList, marking);

    const LabelledPhoto couple = couplePhoto();
    QVERIFY(QFile::copy(facesDataPath(couple.name), path("photo.jpg")));
    const QImage photo = QImage(path("photo.jpg")).convertToFormat(QImage::Format_RGB32);
    // Within the columns of the heads, which 60 % of the width must hold.
    const QRect block(190, 420, 40, 60);
    QVERIFY(writeMarks(path("photo-marks.png"), photo.size(), {block}, {QRect(330, 0, 40, 100)}));
    QImage keep(photo.size(), QImage::Format_Grayscale8);
    keep.fill(Qt::black);
    QPainter(&keep).fillRect(block, Qt::white);
    QVERIFY(keep.save(path("keep.png")));

    QCOMPARE(runResizer(QStringList{"-s", "60%x", "-o", "narrow.png", "photo.jpg"} + marking), 0);
    const QImage narrow = QImage(path("narrow.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(narrow.size(), QSize(240, 500));
    for (const QRect &face : couple.faces)
        QVERIFY(holdsBlock(narrow, photo.copy(faceMiddle(face)), face.top()));
    if (marking.size() > 1)
        QVERIFY(holdsBlock(narrow, photo.copy(block), block.top()));
}

// A patch marked for removal right below a chin: every seam through it would
// cut the face, so the removal that goes ahead without the faces is refused
// with them.
void ResizeCliTest::facesStopARemoval()
{
    QVERIFY(QFile::copy(facesDataPath(couplePhoto().name), path("photo.jpg")));
    // The patch covers columns 186 to 195 and rows 150 to 189. The direction is fixed to
    // "horizontal" below, so the program cannot avoid the face by taking rows instead.
    QVERIFY(writeMarks(path("photo-marks.png"), QSize(400, 500), {}, {QRect(186, 150, 10, 40)}));
    const QStringList removal{"--remove", "--direction", "horizontal", "-m", "photo-marks.png",
                              "photo.jpg"};

    // This run shows that the removal is possible in itself. The next one differs only in the
    // option and the output name, so its refusal must come from the faces.
    QCOMPARE(runResizer(removal + QStringList{"-o", "plain.png"}), 0);
    QByteArray err;
    QCOMPARE(runResizer(removal + QStringList{"--protect-faces", "-o", "faces.png"}, nullptr, &err), 1);
    QVERIFY2(err.contains("without carving through Important marks"), err.constData());
    QVERIFY(!QFileInfo::exists(path("faces.png")));
}

void ResizeCliTest::facesSameAsApplication()
{
    QVERIFY(QFile::copy(facesDataPath(couplePhoto().name), path("photo.jpg")));

    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.loadFile(path("photo.jpg"));
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    SignalRecorder found(inside(window).document().faceWorker(), &FaceWorker::headsFound);
    inside(window).markFacesAct()->trigger();
    QVERIFY(found.count() || found.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    QVERIFY(canvas->hasMarks());

    answerModal<ResizeDlg>([](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(240);
        dialog->accept();
    });
    SignalRecorder finished(inside(window).resizeThread());
    inside(window).resizeAct()->trigger();
    QVERIFY(finished.count() || finished.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(canvas->image()->size(), QSize(240, 500));
    QVERIFY(inside(window).saveFile(path("application.png"), 85));

    QCOMPARE(runResizer({"-s", "240x", "--protect-faces", "-o", "command.png", "photo.jpg"}), 0);
    const QImage application(path("application.png"));
    const QImage command(path("command.png"));
    QCOMPARE(command.size(), application.size());
    QVERIFY(command == application);
}

void ResizeCliTest::parallelJobsGiveSameOutputs()
{
    QStringList inputs;
    for (int index = 0; index < 5; ++index) {
        const QString name = QStringLiteral("picture%1.png").arg(index);
        // Widths run from 160 to 200 and seeds from 10 to 14, so no two pictures are alike and a
        // mix-up between parallel jobs would show.
        QVERIFY(structuredPicture(QSize(160 + 10 * index, 120), 10 + index).save(path(name)));
        inputs << name;
    }
    // Camera photographs bring EXIF, IPTC and XMP, read on several threads.
    for (const QString name : {"camera1.jpg", "camera2.jpg"}) {
        writeCameraJpeg(path(name));
        inputs << name;
    }
    QVERIFY(QDir(folder->path()).mkpath("one"));
    QVERIFY(QDir(folder->path()).mkpath("two"));
    QCOMPARE(runResizer(QStringList{"-s", "70%x80%", "-j", "1", "-o", "one"} + inputs), 0);
    // The same command apart from the number of jobs and the folder, so a difference can only come
    // from the jobs running side by side.
    QCOMPARE(runResizer(QStringList{"-s", "70%x80%", "-j", "2", "-o", "two"} + inputs), 0);

    for (const QString &name : inputs) {
        const QByteArray one = readBytes(path("one/" + name));
        // Two empty results would compare equal, so the first is checked for content.
        QVERIFY(!one.isEmpty());
        // Whole files are compared and not just pixels, which covers the metadata as well.
        QVERIFY2(one == readBytes(path("two/" + name)), qPrintable(name));
    }
}

// Four runs work in pairs. A stored quality of 40 must give the same bytes as -q 40, and no stored
// quality the same bytes as -q 85. The last check shows that 40 and 85 do differ, without which
// the equalities would prove nothing.
void ResizeCliTest::defaultQualityFromSettings()
{
    QVERIFY(structuredPicture(QSize(200, 150)).save(path("photo.png")));
    QCOMPARE(runResizer({"-s", "150x", "-q", "40", "-o", "given.jpg", "photo.png"}), 0);
    QCOMPARE(runResizer({"-s", "150x", "-o", "first.jpg", "photo.png"}), 0);
    {
        // The block ends the object's life, and its destructor writes the value to the store
        // before the next child reads it.
        QSettings settings;
        settings.setValue("Settings/DefaultQuality", 40);
    }
    QCOMPARE(runResizer({"-s", "150x", "-o", "stored.jpg", "photo.png"}), 0);
    QSettings().remove("Settings/DefaultQuality");
    QCOMPARE(runResizer({"-s", "150x", "-q", "85", "-o", "default.jpg", "photo.png"}), 0);

    QCOMPARE(readBytes(path("stored.jpg")), readBytes(path("given.jpg")));
    QCOMPARE(readBytes(path("first.jpg")), readBytes(path("default.jpg")));
    QVERIFY(readBytes(path("first.jpg")) != readBytes(path("given.jpg")));
}

void ResizeCliTest::everyWritableFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("lossy");

    QTest::newRow("JPEG") << "jpg" << QByteArray("jpeg") << true;
    QTest::newRow("PNG") << "png" << QByteArray("png") << false;
    QTest::newRow("BMP") << "bmp" << QByteArray("bmp") << false;
    QTest::newRow("TIFF") << "tiff" << QByteArray("tiff") << false;
    QTest::newRow("WebP") << "webp" << QByteArray("webp") << true;
    QTest::newRow("AVIF") << "avif" << QByteArray("avif") << true;
    QTest::newRow("HEIC") << "heic" << QByteArray("heif") << true;
    QTest::newRow("JPEG XL") << "jxl" << QByteArray("jxl") << true;
}

// The resizer writes what the application writes, the format by the
// output's suffix, and -q sets the quality of each lossy one.
void ResizeCliTest::everyWritableFormat()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, format);
    QFETCH(bool, lossy);
    if (!writable(suffix))
        QSKIP("No image writer for this format is installed");
    QVERIFY(structuredPicture(QSize(200, 150)).save(path("photo.png")));

    const QString low = "low." + suffix;
    const QString high = "high." + suffix;
    QCOMPARE(runResizer({"-s", "150x", "-q", "30", "-o", low, "photo.png"}), 0);
    QCOMPARE(runResizer({"-s", "150x", "-q", "90", "-o", high, "photo.png"}), 0);

    for (const QString &written : {low, high}) {
        QCOMPARE(QImageReader(path(written)).format(), format);
        QCOMPARE(QImage(path(written)).size(), QSize(150, 150));
    }
    const QImage lowPixels = QImage(path(low)).convertToFormat(QImage::Format_RGB32);
    const QImage highPixels = QImage(path(high)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(lowPixels != highPixels, lossy);
}

void ResizeCliTest::makesNoHistory_data()
{
    QTest::addColumn<bool>("usable");
    QTest::newRow("an empty cache folder") << true;
    QTest::newRow("a file where the cache folder should be") << false;
}

// The resizer keeps no undo history: it makes nothing in the cache folder
// the window keeps its history in, and needs none that it could use.
void ResizeCliTest::makesNoHistory()
{
    QFETCH(bool, usable);
    QVERIFY(structuredPicture(QSize(200, 150)).save(path("photo.png")));
    const QTemporaryDir home;
    const QString cache = home.filePath("cache");
    if (usable) {
        QVERIFY(QDir().mkpath(cache));
    } else {
        QFile file(cache);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const FolderSnapshot before = snapshotOf(home.path());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    QByteArray err;
    const int status = runResizer({"-s", "150x", "-o", "small.png", "photo.png"}, nullptr, &err);
    qputenv("HOME", oldHome);
    qputenv("XDG_CACHE_HOME", oldCache);

    QCOMPARE(status, 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(QImage(path("small.png")).size(), QSize(150, 150));
    QCOMPARE(snapshotOf(home.path()), before);
}

// Blocks marked Important at both edges: the seams pass between them; below
// that, the default refuses with the smallest size and --fit scale carves
// that far and scales the rest.
void ResizeCliTest::marksRangeAndFit()
{
    QImage picture = structuredPicture(QSize(300, 120));
    QImage marks(picture.size(), QImage::Format_ARGB32);
    marks.fill(0);
    QPainter painter(&marks);
    painter.fillRect(QRect(0, 20, 60, 80), QColor::fromRgba(MarkLayers::importantColor));
    painter.fillRect(QRect(240, 30, 60, 80), QColor::fromRgba(MarkLayers::importantColor));
    painter.end();
    QVERIFY(picture.save(path("photo.png")) && marks.save(path("photo-marks.png")));

    QCOMPARE(runResizer({"-s", "120x", "-m", "photo-marks.png", "-o", "least.png", "photo.png"}), 0);
    QCOMPARE(QImage(path("least.png")).size(), QSize(120, 120));

    QByteArray err;
    QCOMPARE(runResizer({"-s", "30%x", "-m", "photo-marks.png", "-o", "narrow.png", "photo.png"},
                        nullptr, &err),
             1);
    QVERIFY2(err.contains("photo.png: The marks allow down to 120x90 for this picture, not "
                          "90x120; --fit scale carves that far and scales the rest."),
             err.constData());
    QVERIFY(!QFile::exists(path("narrow.png")));

    // Once the width changes, the rows holding marks stay: 120 x 100 is carved.
    QCOMPARE(runResizer({"-s", "90x100", "-m", "photo-marks.png", "--fit", "scale", "-o",
                         "narrow.png", "photo.png"}),
             0);
    QCOMPARE(runResizer({"-s", "120x100", "-m", "photo-marks.png", "-o", "carved.png",
                         "photo.png"}),
             0);
    const QImage least(path("carved.png"));
    QCOMPARE(QImage(path("narrow.png")).convertToFormat(QImage::Format_RGB32),
             least.convertToFormat(QImage::Format_RGB32)
                 .scaled(90, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ResizeCliTest::amountAndEnergy()
{
    const QImage picture = structuredPicture(QSize(200, 150));
    QVERIFY(picture.save(path("photo.png")));
    QCOMPARE(runResizer({"-s", "150x", "-o", "carved.png", "photo.png"}), 0);
    QCOMPARE(runResizer({"-s", "150x", "--amount", "100", "-o", "all.png", "photo.png"}), 0);
    QCOMPARE(runResizer({"-s", "150x", "--amount", "0", "-o", "scaled.png", "photo.png"}), 0);
    QCOMPARE(runResizer({"-s", "150x", "--amount", "50", "-o", "half.png", "photo.png"}), 0);
    QCOMPARE(readBytes(path("all.png")), readBytes(path("carved.png")));
    QCOMPARE(QImage(path("scaled.png")).convertToFormat(QImage::Format_RGB32),
             picture.convertToFormat(QImage::Format_RGB32)
                 .scaled(150, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY(readBytes(path("half.png")) != readBytes(path("carved.png")));
    QVERIFY(readBytes(path("half.png")) != readBytes(path("scaled.png")));

    QCOMPARE(runResizer({"-s", "150x", "--energy", "across", "-o", "across.png", "photo.png"}), 0);
    QVERIFY(readBytes(path("across.png")) != readBytes(path("carved.png")));
    // The energy chosen in Preferences is the default.
    QSettings().setValue("Settings/SeamEnergy", "across");
    QCOMPARE(runResizer({"-s", "150x", "-o", "stored.png", "photo.png"}), 0);
    QCOMPARE(runResizer({"-s", "150x", "--energy", "sobel", "-o", "given.png", "photo.png"}), 0);
    QSettings().remove("Settings/SeamEnergy");
    QCOMPARE(readBytes(path("stored.png")), readBytes(path("across.png")));
    QCOMPARE(readBytes(path("given.png")), readBytes(path("carved.png")));

    QByteArray err;
    QCOMPARE(runResizer({"-s", "150x", "--energy", "luma", "-o", "bad.png", "photo.png"}, nullptr,
                        &err),
             2);
    QVERIFY(err.contains("Invalid energy luma: give sobel or across."));
}

void ResizeCliTest::keepsSixteenBits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("png, RGBX64") << "ramp.png" << QImage::Format_RGBX64;
    QTest::newRow("png, RGBA64") << "ramp.png" << QImage::Format_RGBA64;
    QTest::newRow("png, Grayscale16") << "ramp.png" << QImage::Format_Grayscale16;
    QTest::newRow("tif, RGBX64") << "ramp.tif" << QImage::Format_RGBX64;
    QTest::newRow("tiff, Grayscale16") << "ramp.tiff" << QImage::Format_Grayscale16;
}

void ResizeCliTest::keepsSixteenBits()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);

    // Levels no 8-bit picture holds, carved as the engine carves them and
    // written to the last bit.
    const QImage ramp = DepthFixtures::sixteenBitRamp(format, QSize(90, 30));
    QVERIFY(ramp.save(path(name)));
    const QString output = "carved." + QFileInfo(name).suffix();
    QByteArray err;
    QCOMPARE(runResizer({"-s", "70x24", "-o", output, name}, nullptr, &err), 0);
    QCOMPARE(err, QByteArray());

    const CarvingCancel cancel;
    const std::unique_ptr<QImage> expected(
        LiquidResizer(ramp, MarkLayers::emptyLayer(ramp.size()),
                      MarkLayers::emptyLayer(ramp.size()), QRect())
            .resize(QSize(70, 24), [](gdouble) { return LQR_OK; }, cancel));
    QVERIFY(expected);
    const QImage carved(path(output));
    QCOMPARE(carved.format(), format);
    QCOMPARE(carved, *expected);
    QVERIFY(DepthFixtures::beyondEightBits(quint16(DepthFixtures::bitsAt(carved, 35, 12))));
}

void ResizeCliTest::transparency_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("filled");
    QTest::newRow("png") << "out.png" << false;
    QTest::newRow("tif") << "out.tif" << false;
    QTest::newRow("webp") << "out.webp" << false;
    QTest::newRow("jpg") << "out.jpg" << true;
    QTest::newRow("bmp") << "out.bmp" << true;
}

void ResizeCliTest::transparency()
{
    QFETCH(QString, output);
    QFETCH(bool, filled);

    // Transparent on the left, where it hides red.
    QVERIFY(DepthFixtures::transparentPicture(QImage::Format_RGBA64).save(path("alpha.png")));
    QByteArray err;
    QCOMPARE(runResizer({"-s", "54x", "-q", "100", "-o", output, "alpha.png"}, nullptr, &err), 0);
    QCOMPARE(err, filled ? QByteArray("morphane-resize: alpha.png: The transparent parts were "
                                      "filled with white.\n")
                         : QByteArray());
    const QImage written(path(output));
    QCOMPARE(written.size(), QSize(54, 30));
    const QColor corner = written.pixelColor(2, 15);
    if (filled) {
        QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245,
                 qPrintable(corner.name()));
    } else {
        QCOMPARE(corner.alpha(), 0);
    }
}

void ResizeCliTest::missingInputTranslated()
{
    QTranslator german;
    QVERIFY(loadTranslation(german, "de"));
    // Taken from the catalogue itself, so a reworded translation does not break the test.
    const QString expected = german.translate("CarvingJobRunner", "No such file.");
    // An entry without a translation would come back empty or in English, and the test would then
    // pass without any German being shown.
    QVERIFY(!expected.isEmpty() && expected != "No such file.");
    // The child runs with LC_ALL set to C, so German can reach it only through this setting. The
    // unnamed object is destroyed at the end of the statement, which stores the value before the
    // program starts.
    QSettings().setValue("Settings/Locale", "de");
    QByteArray err;
    QCOMPARE(runResizer({"-s", "50%x", "-o", "small.png", "none.png"}, nullptr, &err), 1);
    QSettings().remove("Settings/Locale");
    // The whole stream is compared: one line with the program, the picture and the message, and
    // nothing else.
    QCOMPARE(QString::fromUtf8(err), QStringLiteral("morphane-resize: none.png: %1\n").arg(expected));
}

// Qt's own parts of the help and of the errors (from the system's Qt
// catalogues) come in the stored language, with Morphane's texts.
void ResizeCliTest::helpInUsersLanguage()
{
    QSettings().setValue("Settings/Locale", "de");
    QByteArray out;
    QByteArray err;
    // Both results are kept in variables and the language setting is removed before the first
    // check, because a failing check leaves the function and would otherwise leave German stored.
    const int helpStatus = runResizer({"--help"}, &out, nullptr);
    const int errorStatus = runResizer({"--no-such-option"}, nullptr, &err);
    QSettings().remove("Settings/Locale");

    QCOMPARE(helpStatus, 0);
    const QString help = QString::fromLocal8Bit(out);
    QVERIFY2(help.startsWith("Aufruf: "), qPrintable(help));
    QVERIFY2(help.contains("\nOptionen:\n"), qPrintable(help));
    // A partly translated help would still hold the German words above, so the English ones are
    // ruled out too.
    QVERIFY2(!help.contains("Usage:") && !help.contains("Options:"), qPrintable(help));
    QCOMPARE(errorStatus, 2);
    QVERIFY2(QString::fromLocal8Bit(err).contains("Unbekannte Option 'no-such-option'"),
             err.constData());
}

void ResizeCliTest::unreadableInputsSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QImage picture = structuredPicture(QSize(240, 160));
    const QByteArray png = encoded(picture, "PNG");
    const QByteArray tiff = encoded(picture, "TIFF");
    const QByteArray jpeg = encoded(picture, "JPEG");
    const QByteArray dng = DngFixture::dng(picture, 1);
    const QString unsupported = "This kind of file is not supported.";
    const QString damaged = "The file is damaged or incomplete.";
    QTest::newRow("text named .heic") << "notes.heic" << QByteArray("Notes, not a picture.\n")
                                      << unsupported;
    QTest::newRow("empty WebP") << "empty.webp" << QByteArray("") << damaged;
    // libjpeg says so through Qt; libpng, libtiff and libraw straight onto
    // the standard error.
    QTest::newRow("cut JPEG") << "cut.jpg" << jpeg.left(jpeg.size() * 3 / 4) << damaged;
    QTest::newRow("cut PNG") << "cut.png" << png.left(png.size() / 2) << damaged;
    QTest::newRow("cut TIFF") << "cut.tif" << tiff.left(tiff.size() / 2) << damaged;
    QTest::newRow("cut DNG") << "cut.dng" << dng.left(dng.size() * 2 / 3) << damaged;
}

// The picture's line says why, in the window's words, and it is all the
// error stream holds: nothing of what the libraries said.
void ResizeCliTest::unreadableInputsSayWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    writeBytes(path(name), content);
    QVERIFY(QDir(folder->path()).mkpath("out"));

    QByteArray err;
    QCOMPARE(runResizer({"-s", "50%x", "-o", "out", name}, nullptr, &err), 1);
    QCOMPARE(QString::fromLocal8Bit(err),
             QString("morphane-resize: %1: Cannot read the file. %2\n").arg(name, reason));
    QVERIFY(entriesOf(path("out")).isEmpty());
}

void ResizeCliTest::phoneAndCameraPhotosResizeUpright_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("DNG, orientation 6") << "camera.dng" << DngFixture::dng(storedQuadrants(6), 6);
    QTest::newRow("PNG, eXIf orientation 8")
        << "phone.png" << withExifChunk(encoded(storedQuadrants(8), "PNG"), orientationExif(8));
}

// The resizer reads what the window reads, turned upright once.
void ResizeCliTest::phoneAndCameraPhotosResizeUpright()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    writeBytes(path(name), content);

    QByteArray err;
    QCOMPARE(runResizer({"-s", "100%x100%", "-o", "upright.png", name}, nullptr, &err), 0);
    QVERIFY2(err.isEmpty(), err.constData());
    QVERIFY(quadrantsUpright(QImage(path("upright.png"))));
}

void ResizeCliTest::terminalShowsProgress()
{
    QVERIFY(structuredPicture(QSize(240, 160)).save(path("photo.png")));
    writeBytes(path("broken.jpg"), "not a picture");
    QVERIFY(QDir(folder->path()).mkpath("out"));
    Terminal terminal;
    // Checked before the start, as an empty path would give the program no terminal to write to.
    QVERIFY(!terminal.slavePath().isEmpty());

    QProcess process;
    // The redirection has to be set before the process starts. Errors still arrive through the
    // pipe and can be checked apart from the progress display.
    process.setStandardOutputFile(terminal.slavePath());
    startResizer(process, {"-s", "50%x50%", "-j", "1", "-o", "out", "photo.png", "broken.jpg"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().contains("broken.jpg: Cannot read the file."));
    // Polled, since each call of output() gathers only what has arrived by then.
    QTRY_VERIFY(terminal.output().contains("Done: 1, failed: 1, stopped: 0, time: "));
    const QByteArray shown = terminal.output();
    // The finished picture shows a full bar, the broken one an empty bar with a word in place of
    // the percentage.
    QVERIFY2(shown.contains("[####################] 100%  photo.png"), shown.constData());
    QVERIFY2(shown.contains("[--------------------] failed  broken.jpg"), shown.constData());
}

void ResizeCliTest::writeLargeInputs(int pictures, QStringList &inputs)
{
    QVERIFY(QDir(folder->path()).mkpath("in"));
    QVERIFY(QDir(folder->path()).mkpath("out"));
    for (int index = 0; index < pictures; ++index) {
        inputs << QStringLiteral("in/large%1.jpg").arg(index);
        QVERIFY(structuredPicture(QSize(2400, 1800), index).save(path(inputs.last()), "JPEG"));
        // Hundreds of seams to take and to give back.
        QVERIFY(writeMarks(path(marksFileName(inputs.last())), QSize(2400, 1800), {},
                           {QRect(600, 200, 600, 1400)}));
    }
}

void ResizeCliTest::interruptLeavesNoOutput_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("jobs");
    QTest::addColumn<QStringList>("carving");

    // A picture the interruption kept from starting, which gets no line.
    QTest::addColumn<QString>("unstarted");

    const QStringList resize{"-s", "50%x50%"};
    QTest::newRow("one picture") << 1 << "1" << resize << "";
    // With two jobs the third picture, in/large2.jpg, is still waiting when the interruption
    // comes, so its name must not appear at all.
    QTest::newRow("three pictures, two at once") << 3 << "2" << resize << "in/large2.jpg";
    // The folder "in" serves as the marks folder, since the test writes each marks file next to
    // its picture.
    QTest::newRow("removal") << 1 << "1" << QStringList{"--remove", "-m", "in"} << "";
}

void ResizeCliTest::interruptLeavesNoOutput()
{
    QFETCH(int, pictures);
    QFETCH(QString, jobs);
    QFETCH(QStringList, carving);
    QFETCH(QString, unstarted);

    QStringList inputs;
    writeLargeInputs(pictures, inputs);
    if (QTest::currentTestFailed())
        return;

    Terminal terminal;
    QProcess process;
    process.setStandardOutputFile(terminal.slavePath());
    startResizer(process, carving + QStringList{"-j", jobs, "-o", "out"} + inputs);
    QTRY_VERIFY_WITH_TIMEOUT(
        QRegularExpression("\\] +[1-9][0-9]?%  in/large").match(terminal.output()).hasMatch()
            || process.state() == QProcess::NotRunning,
        120000);
    QCOMPARE(process.state(), QProcess::Running);

    QElapsedTimer stopping;
    stopping.start();
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(20000));
    // Prompt: the carvers stop at their next seam.
    QVERIFY2(stopping.elapsed() < 10000, qPrintable(QString::number(stopping.elapsed())));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(process.readAllStandardError().contains("Interrupted."));
    // Every picture is counted, those that never started too.
    QTRY_VERIFY(terminal.output().contains(
        QStringLiteral("Done: 0, failed: 0, stopped: %1, time: ").arg(pictures).toLatin1()));
    const QByteArray shown = terminal.output();
    QVERIFY2(shown.contains("stopped  in/large0.jpg"), shown.constData());
    if (!unstarted.isEmpty())
        QVERIFY2(!shown.contains(unstarted.toLocal8Bit()), shown.constData());
    // Not even a temporary file is left.
    QCOMPARE(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// The disk fills while the picture is written: the picture fails with the
// reason, and the old output stays as it was, with nothing beside it.
void ResizeCliTest::fullDiskFailsThePicture()
{
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    writeNoisePhoto(path("photo.jpg"), QSize(800, 600));
    const QString output = disk.filePath("out.jpg");
    const QByteArray old = encoded(uprightPicture(), "JPEG");
    writeBytes(output, old);
    QVERIFY(disk.fill(20 * 1024));
    const QStringList entries = disk.entries();

    QByteArray out, err;
    QCOMPARE(runResizer({"-s", "90%x", "--overwrite", "-o", output, "photo.jpg"}, &out, &err), 1);

    QCOMPARE(QString::fromLocal8Bit(err),
             QString("morphane-resize: photo.jpg: Cannot write file %1. The disk is full.\n")
                 .arg(output));
    QCOMPARE(readBytes(output), old);
    QCOMPARE(disk.entries(), entries);
}

qint64 ResizeCliTest::prepareReplacement()
{
    // Some 2 MB, written in many pieces.
    writeNoisePhoto(path("photo.jpg"), QSize(2000, 1500));
    QElapsedTimer clock;
    clock.start();
    if (runResizer(replacing("reference.jpg")) != 0)
        return -1;
    const qint64 took = clock.elapsed();
    // Complete with its metadata.
    if (QImage(path("reference.jpg")).size() != QSize(2000, 1500))
        return -1;
    Exiv2::Image::AutoPtr metadata = openMetadata(path("reference.jpg"));
    if (valueOf(metadata->exifData(), "Exif.Image.Make") != "Ombrel Test Camera"
        || metadata->iptcData().count() != 2)
        return -1;
    writeBytes(path("out.jpg"), encoded(uprightPicture(), "JPEG"));
    return took;
}

void ResizeCliTest::verifyOldOrNew(bool killed)
{
    const QByteArray written = readBytes(path("out.jpg"));
    const QByteArray complete = readBytes(path("reference.jpg"));
    QVERIFY2(written == encoded(uprightPicture(), "JPEG") || written == complete,
             qPrintable(QString("out.jpg holds %1 bytes").arg(written.size())));
    // QSaveFile writes into a file without a name where the file system
    // has them (O_TMPFILE), and links it beside the target only to rename
    // it over the target at once: a kill in between leaves it there, and
    // on other file systems a kill while it is written.
    const QStringList expected{"out.jpg", "photo.jpg", "reference.jpg"};
    for (const QString &name : entriesOf(folder->path())) {
        if (expected.contains(name))
            continue;
        QVERIFY2(killed && QRegularExpression("^out\\.jpg\\.\\w{6}$").match(name).hasMatch(),
                 qPrintable(name));
        QVERIFY2(complete.startsWith(readBytes(path(name))), qPrintable(name));
        QVERIFY(QFile::remove(path(name)));
    }
}

void ResizeCliTest::killedAtAWriteLeavesOldOrNewFile_data()
{
    QTest::addColumn<int>("write");
    // Spread over and beyond the writes of any way to save this picture:
    // a save that wrote the pixels and then the metadata into the final
    // file in place broke from about the 125th on.
    for (int write : {1, 2, 5, 10, 20, 31, 50, 100, 130, 200, 400, 700})
        QTest::addRow("write %d", write) << write;
}

// SIGKILL at the n-th write of each thread of the program, through strace.
void ResizeCliTest::killedAtAWriteLeavesOldOrNewFile()
{
    QFETCH(int, write);
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    QVERIFY(prepareReplacement() > 0);

    QProcess process;
    startResizer(process, replacing("out.jpg"),
                 {strace, "-f", "-o", "/dev/null", "-e", "trace=write", "-e",
                  QString("inject=write:signal=SIGKILL:when=%1").arg(write)});
    QVERIFY(process.waitForFinished(120000));

    // strace ends as its tracee did; one that never wrote that often ran
    // to its end.
    const bool killed = process.exitStatus() == QProcess::CrashExit;
    QVERIFY(killed || write > 1);
    verifyOldOrNew(killed);
    if (!killed) {
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(readBytes(path("out.jpg")), readBytes(path("reference.jpg")));
    }
}

void ResizeCliTest::killedAfterADelayLeavesOldOrNewFile_data()
{
    QTest::addColumn<int>("percent");
    // Of the time a whole save takes, the writing at its end included.
    for (int percent = 60; percent <= 120; percent += 4)
        QTest::addRow("%d %%", percent) << percent;
}

void ResizeCliTest::killedAfterADelayLeavesOldOrNewFile()
{
    QFETCH(int, percent);
    const qint64 whole = prepareReplacement();
    QVERIFY(whole > 0);

    QProcess process;
    startResizer(process, replacing("out.jpg"));
    // The delay is the point of the test; the outcome does not depend on it.
    const bool ended = process.waitForFinished(int(whole * percent / 100));
    if (!ended) {
        process.kill();
        QVERIFY(process.waitForFinished(20000));
    }
    verifyOldOrNew(!ended);
}

void ResizeCliTest::notRegularFileRefused_data()
{
    // Where the path goes: "input", or the option that names a mask.
    QTest::addColumn<QString>("role");
    // What is at the path (NotRegularFile).
    QTest::addColumn<QString>("kind");

    for (const char *kind : {"FIFO", "FIFO with a writer", "/dev/zero", "/dev/null", "socket", "folder"})
        QTest::addRow("input, %s", kind) << "input" << QString(kind);
    QTest::newRow("marks file, FIFO") << "-m" << "FIFO";
    QTest::newRow("marks file, FIFO with a writer") << "-m" << "FIFO with a writer";
    QTest::newRow("keep mask, FIFO with a writer") << "--keep" << "FIFO with a writer";
    QTest::newRow("discard mask, /dev/zero") << "--discard" << "/dev/zero";
}

// A FIFO would keep the job waiting for a writer, or for the end of what the
// writer sends, a device would never end: the picture fails at once, with
// the reason, and the rest of the batch is done.
void ResizeCliTest::notRegularFileRefused()
{
    QFETCH(QString, role);
    QFETCH(QString, kind);
    QVERIFY(structuredPicture(QSize(240, 160)).save(path("photo.png")));
    QVERIFY(QDir(folder->path()).mkpath("out"));
    const NotRegularFile special(kind, QDir(folder->path()), "special.png");
    QVERIFY(special.isValid());

    const bool input = role == "input";
    const auto arguments = [&](const QString &named, const QString &output) {
        return input ? QStringList{"-s", "50%x", "-o", output, named, "photo.png"}
                     : QStringList{"-s", "50%x", role, named, "-o", output, "photo.png"};
    };
    // What the same batch costs when the path names nothing at all.
    QVERIFY(QDir(folder->path()).mkpath("reference"));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(runResizer(arguments(path("none.png"), "reference")), 1);
    const qint64 refusingNothing = clock.restart();
    QByteArray err;
    const int status = runResizer(arguments(special.path(), "out"), nullptr, &err, 20000);
    const qint64 refusing = clock.elapsed();

    QCOMPARE(status, 1);
    const QString expected =
        input ? QStringLiteral("morphane-resize: %1: Not a regular file.\n").arg(special.path())
              : QStringLiteral("morphane-resize: photo.png: Cannot read file %1. Not a regular file.\n")
                    .arg(special.path());
    QCOMPARE(QString::fromLocal8Bit(err), expected);
    QVERIFY2(refusing < refusingNothing + 1000,
             qPrintable(QStringLiteral("%1 ms, %2 ms for a missing file").arg(refusing).arg(refusingNothing)));
    const QStringList written = QDir(path("out")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written, input ? QStringList("photo.png") : QStringList());
    if (input)
        QCOMPARE(QImage(path("out/photo.png")).size(), QSize(120, 160));
}

// Pixels, orientation and EXIF come from one reading: no file the run reads
// is opened twice, where a second open could meet another file.
void ResizeCliTest::eachFileOpenedOnce()
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed");
    const QString photo = QFileInfo(path("camera.jpg")).absoluteFilePath();
    writeCameraJpeg(photo);
    const QSize upright(120, 80);
    const QString marks = path("camera-marks.png");
    QVERIFY(writeMarks(marks, upright, {QRect(10, 10, 30, 30)}, {}));
    const QString keep = path("keep.png");
    QImage keepMask(upright, QImage::Format_Grayscale8);
    keepMask.fill(Qt::black);
    QVERIFY(keepMask.save(keep));

    const QString trace = path("trace.txt");
    QProcess process;
    startResizer(process, {"-s", "75%x", "-m", marks, "--keep", keep, "-o", path("small.jpg"), photo},
                 {"strace", "-f", "-qq", "-o", trace, "-e", "trace=open,openat", "-P", photo, "-P",
                  marks, "-P", keep});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QImage(path("small.jpg")).size(), QSize(90, 80));
    QCOMPARE(valueOf(openMetadata(path("small.jpg"))->exifData(), "Exif.Image.Make"),
             std::string("Ombrel Test Camera"));

    const QStringList opens = QString::fromLocal8Bit(readBytes(trace)).split('\n', Qt::SkipEmptyParts);
    for (const QString &file : {photo, marks, keep}) {
        const QStringList of = opens.filter(QStringLiteral("\"%1\"").arg(file));
        QVERIFY2(of.size() == 1, qPrintable(of.join('\n')));
        QVERIFY2(of.first().contains("O_NONBLOCK"), qPrintable(of.first()));
    }
}

void ResizeCliTest::interruptEndsWithinASecond_data()
{
    // How the one job is kept from its end when the signal comes: "carving",
    // "removal", or "read", a read of the input that does not return.
    QTest::addColumn<QString>("holding");

    QTest::newRow("long carving") << "carving";
    QTest::newRow("long removal") << "removal";
    QTest::newRow("read that does not return") << "read";
}

// SIGTERM ends the run within a second, whatever the job is doing: a carving
// stops at its next seam, a job that cannot stop is left behind with the
// process. Nothing is written, not even a temporary file.
void ResizeCliTest::interruptEndsWithinASecond()
{
    QFETCH(QString, holding);
    const bool reading = holding == "read";
    if (reading && QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed");

    QStringList inputs;
    writeLargeInputs(1, inputs);
    if (QTest::currentTestFailed())
        return;
    const QString input = QFileInfo(path(inputs.first())).canonicalFilePath();
    const QStringList carving = holding == "removal" ? QStringList{"--remove", "-m", "in"}
                                                     : QStringList{"-s", "50%x50%"};
    // Every read of the input waits at its start, as on a file system that
    // does not answer. strace holds a thread so delayed until the delay is
    // over, even when the process has ended: the run ends when its main
    // thread does.
    const QString trace = path("trace.txt");
    const QStringList through =
        reading ? QStringList{"strace", "-f", "-qq", "-o", trace, "-e", "trace=read", "-e",
                              "inject=read:delay_enter=8s", "-P", input}
                : QStringList();

    Terminal terminal;
    QProcess process;
    process.setStandardOutputFile(terminal.slavePath());
    startResizer(process, carving + QStringList{"-o", "out", input}, through);
    if (reading) {
        QTRY_VERIFY_WITH_TIMEOUT(readBytes(trace).contains(" read(")
                                     || process.state() == QProcess::NotRunning,
                                 60000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(
            QRegularExpression("\\] +[1-9][0-9]?%  ").match(terminal.output()).hasMatch()
                || process.state() == QProcess::NotRunning,
            120000);
    }
    QCOMPARE(process.state(), QProcess::Running);
    // Under strace, the resizer is strace's child.
    pid_t resizer = pid_t(process.processId());
    if (reading) {
        const QString children = QString::fromLatin1(
            readBytes(QStringLiteral("/proc/%1/task/%1/children").arg(resizer)));
        resizer = pid_t(children.split(' ', Qt::SkipEmptyParts).value(0).toInt());
        QVERIFY(resizer > 0);
    }

    QElapsedTimer stopping;
    stopping.start();
    QCOMPARE(::kill(resizer, SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(mainThreadEnded(resizer), 20000);
    QVERIFY2(stopping.elapsed() < 1000, qPrintable(QString::number(stopping.elapsed())));
    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + SIGTERM);
    QVERIFY(process.readAllStandardError().contains("Interrupted."));
    QTRY_VERIFY(terminal.output().contains("Done: 0, failed: 0, stopped: 1, time: "));
    // A job that had shown its line ends it as stopped.
    if (!reading)
        QVERIFY2(terminal.output().contains("stopped  " + input.toLocal8Bit()), terminal.output().constData());
    QCOMPARE(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// A batch stopped by Ctrl+C, started again with --skip-existing: the
// pictures done before are left as they are, counted as skipped, and only
// the rest is carved.
void ResizeCliTest::skipExistingResumesAnInterruptedBatch()
{
    // Small pictures first, done at once, and a large one still carving
    // when the interruption comes.
    QStringList large;
    writeLargeInputs(1, large);
    if (QTest::currentTestFailed())
        return;
    QStringList inputs;
    for (int index = 0; index < 3; ++index) {
        inputs << QStringLiteral("in/small%1.png").arg(index);
        QVERIFY(structuredPicture(QSize(240, 160), 20 + index).save(path(inputs.last())));
    }
    inputs += large;
    const QStringList batch = QStringList{"-s", "50%x50%", "-m", "in", "-j", "1", "-o", "out"}
                              + inputs;

    Terminal first;
    QProcess interrupted;
    interrupted.setStandardOutputFile(first.slavePath());
    startResizer(interrupted, batch);
    QTRY_VERIFY_WITH_TIMEOUT(
        QRegularExpression("\\] +[1-9][0-9]?%  in/large0.jpg").match(first.output()).hasMatch()
            || interrupted.state() == QProcess::NotRunning,
        120000);
    QCOMPARE(interrupted.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(interrupted.processId()), SIGINT), 0);
    QVERIFY(interrupted.waitForFinished(20000));
    QCOMPARE(interrupted.exitCode(), 130);
    const QStringList done{"small0.png", "small1.png", "small2.png"};
    QCOMPARE(entriesOf(path("out")), done);
    QMap<QString, QByteArray> before;
    QMap<QString, QDateTime> modified;
    for (const QString &name : done) {
        before[name] = readBytes(path("out/" + name));
        modified[name] = QFileInfo(path("out/" + name)).lastModified();
    }

    // Without it, every picture done is a failure.
    QByteArray err;
    QCOMPARE(runResizer(batch.mid(0, 8) + inputs.mid(0, 3), nullptr, &err), 1);
    QVERIFY2(err.contains("out/small0.png exists already; --overwrite replaces it, "
                          "--skip-existing skips it."),
             err.constData());

    Terminal second;
    QProcess resumed;
    resumed.setStandardOutputFile(second.slavePath());
    startResizer(resumed, QStringList("--skip-existing") + batch);
    QVERIFY(resumed.waitForFinished(300000));
    QCOMPARE(resumed.exitCode(), 0);
    QCOMPARE(resumed.readAllStandardError(), QByteArray());
    QTRY_VERIFY(second.output().contains("Done: 1, skipped: 3, failed: 0, stopped: 0, time: "));
    QVERIFY2(second.output().contains("skipped  in/small1.png"), second.output().constData());
    QCOMPARE(entriesOf(path("out")), QStringList("large0.jpg") + done);
    QCOMPARE(QImage(path("out/large0.jpg")).size(), QSize(1200, 900));
    for (const QString &name : done) {
        QCOMPARE(readBytes(path("out/" + name)), before[name]);
        QCOMPARE(QFileInfo(path("out/" + name)).lastModified(), modified[name]);
    }
}

int ResizeCliTest::reportedJobs(const QStringList &through)
{
    if (!QFileInfo::exists(path("tiny.png")) && !structuredPicture(QSize(24, 16)).save(path("tiny.png")))
        return 0;
    QProcess process;
    startResizer(process, {"--verbose", "-s", "50%x", "--overwrite", "-o", "tiny-small.png", "tiny.png"},
                 through);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return 0;
    const QRegularExpressionMatch reported =
        QRegularExpression("^morphane-resize: Pictures resized at once: ([0-9]+)\\.\n")
            .match(QString::fromLocal8Bit(process.readAllStandardError()));
    return reported.hasMatch() ? reported.captured(1).toInt() : 0;
}

void ResizeCliTest::defaultJobsFollowAffinity_data()
{
    QTest::addColumn<QString>("cpus");
    QTest::addColumn<int>("jobs");
    QTest::newRow("one CPU") << "0" << 1;
    QTest::newRow("two CPUs") << "0-1" << 2;
}

// As many pictures at once as the process may use CPUs, not as the
// machine has.
void ResizeCliTest::defaultJobsFollowAffinity()
{
    QFETCH(QString, cpus);
    QFETCH(int, jobs);
    if (QStandardPaths::findExecutable("taskset").isEmpty())
        QSKIP("taskset is not installed");
    // taskset refuses CPUs that the test itself may not use.
    if (QProcess::execute("taskset", {"-c", cpus, "true"}) != 0)
        QSKIP(qPrintable("the test may not run on CPUs " + cpus));
    // A quota of the test's own may grant fewer.
    const int unbound = reportedJobs();
    QVERIFY(unbound >= 1);
    QCOMPARE(reportedJobs({"taskset", "-c", cpus}), qMin(jobs, unbound));
}

void ResizeCliTest::defaultJobsFollowCpuQuota_data()
{
    QTest::addColumn<qint64>("quota");
    QTest::addColumn<qint64>("period");
    QTest::addColumn<int>("jobs");
    QTest::newRow("one core") << qint64(100000) << qint64(100000) << 1;
    QTest::newRow("one and a half, rounded up") << qint64(150000) << qint64(100000) << 2;
    QTest::newRow("two cores, short period") << qint64(20000) << qint64(10000) << 2;
}

// A control group of the test's own, with a CPU quota, holds the program.
void ResizeCliTest::defaultJobsFollowCpuQuota()
{
    QFETCH(qint64, quota);
    QFETCH(qint64, period);
    QFETCH(int, jobs);
    const int unbound = reportedJobs();
    if (unbound <= jobs)
        QSKIP("the process may use no more cores than the quota grants anyway");
    CpuQuotaGroup group(quota, period);
    if (!group.made())
        QSKIP(qPrintable(group.whyNot()));
    // The shell joins the group, then becomes the program.
    const QString joining =
        QStringLiteral("echo $$ > '%1' && exec \"$0\" \"$@\"").arg(group.processesFile());
    QCOMPARE(reportedJobs({"sh", "-c", joining}), jobs);
}

void ResizeCliTest::libraryMessagesOnlyWhenVerbose_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("verbose");
    // "picture|fragment": a line of what the libraries said of the picture.
    QTest::addColumn<QStringList>("said");

    // damaged.png has a damaged chunk, libpng warns as it reads it;
    // profiled.png a colour profile it warns about as it reads it and as the
    // output is written.
    QTest::newRow("reading") << QStringList{"damaged.png"} << false << QStringList();
    QTest::newRow("reading, verbose") << QStringList{"damaged.png"} << true
                                      << QStringList{"damaged.png|libpng warning: eXIf: CRC error"};
    QTest::newRow("writing") << QStringList{"profiled.png"} << false << QStringList();
    QTest::newRow("writing, verbose") << QStringList{"profiled.png"} << true
                                      << QStringList{"profiled.png|libpng warning: ",
                                                     "profiled.png|intent"};
    QTest::newRow("two at once, verbose") << QStringList{"damaged.png", "profiled.png"} << true
                                          << QStringList{"damaged.png|CRC error",
                                                         "profiled.png|intent"};
}

// What the libraries say is no line of the program's unless --verbose asks
// for it; then each is a line of its own, naming the picture.
void ResizeCliTest::libraryMessagesOnlyWhenVerbose()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, verbose);
    QFETCH(QStringList, said);
    const QImage picture = structuredPicture(QSize(240, 160));
    QByteArray damaged = withExifChunk(encoded(picture, "PNG"), orientationExif(1));
    damaged[33 + 8 + 12] = char(damaged[33 + 8 + 12] ^ 0x55);
    writeBytes(path("damaged.png"), damaged);
    writeBytes(path("profiled.png"), pngWithWrongIntentProfile(picture));
    QVERIFY(QDir(folder->path()).mkpath("out"));

    QStringList arguments{"-s", "50%x", "-j", "2", "-o", "out"};
    if (verbose)
        arguments << "--verbose";
    QByteArray out, err;
    QCOMPARE(runResizer(arguments + inputs, &out, &err), 0);
    QVERIFY2(out.isEmpty(), out.constData());
    for (const QString &input : inputs)
        QCOMPARE(QImage(path("out/" + input)).size(), QSize(120, 160));
    if (!verbose) {
        QVERIFY2(err.isEmpty(), err.constData());
        return;
    }
    QStringList lines = QString::fromLocal8Bit(err).split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(), QString("morphane-resize: Pictures resized at once: 2."));
    for (const QString &line : lines) {
        QVERIFY2(QRegularExpression("^morphane-resize: (damaged|profiled).png: .").match(line).hasMatch(),
                 qPrintable(line));
    }
    for (const QString &expected : said) {
        const QStringList parts = expected.split('|');
        const QString start = "morphane-resize: " + parts[0] + ": ";
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString &line) {
                                 return line.startsWith(start) && line.contains(parts[1]);
                             }),
                 qPrintable(expected + " not in:\n" + lines.join('\n')));
    }
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code has to be included after it.
MORPHANE_TEST_MAIN(ResizeCliTest)
#include "tst_resizecli.moc"
