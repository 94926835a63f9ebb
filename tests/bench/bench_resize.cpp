// Times the carving pipeline on a photograph-sized image and compares it
// with ImageMagick's liquid rescale of the same image to the same size.
//
//   bench_resize [IMAGE [WIDTHxHEIGHT]]
//
// Without an image it draws a 4000x3000 picture from gradients, shapes and
// noise and carves it to 75 % width, 75 % x 75 % and 125 % width; with a
// size it makes that one carving. Every carving runs in a child process of
// its own, so that its peak memory is its own.

#include "carvingcancel.h"
#include "childprocess.h"
#include "liquidresizer.h"
#include "photograph.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <dlfcn.h>
#include <lqr.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Time of this thread: wall clock and processor (user and system).
struct Clock
{
    qint64 wall;
    qint64 processor;
};

// Converting the seconds first keeps the multiplication in 64 bits.
qint64 nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

Clock now()
{
    return {nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Clock &operator+=(Clock &total, const Clock &part)
{
    total.wall += part.wall;
    total.processor += part.processor;
    return total;
}

Clock operator-(const Clock &end, const Clock &start)
{
    return {end.wall - start.wall, end.processor - start.processor};
}

// Time inside lqr_carver_resize, and inside the carver's set-up calls that
// handle every pixel.
Clock engineTime{0, 0};
// Neither total is ever reset. The parent does not carve, so each child starts from zero and its
// totals cover its one carving.
Clock setUpTime{0, 0};

// Calls liblqr's own function of that name and adds its time to total.
template <typename... Arguments>
LqrRetVal timed(Clock &total, const char *name, Arguments... arguments)
{
    using Function = LqrRetVal (*)(Arguments...);
    // RTLD_NEXT passes over the wrappers below, which would otherwise call themselves. The
    // function type is built from the deduced arguments, so callers must pass exactly the types
    // liblqr declares: a double where it takes a gfloat would make a wrong call. The lookup comes
    // before the clock starts and is not counted.
    const auto function = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    const Clock start = now();
    const LqrRetVal outcome = function(arguments...);
    total += now() - start;
    return outcome;
}

} // namespace

// These stand in front of liblqr's functions to time them inside the
// pipeline; the pipeline itself runs as shipped.
LqrRetVal lqr_carver_resize(LqrCarver *carver, gint width, gint height)
{
    return timed(engineTime, "lqr_carver_resize", carver, width, height);
}

LqrRetVal lqr_carver_init(LqrCarver *carver, gint deltaX, gfloat rigidity)
{
    // Shares setUpTime with the bias call, so that main can take both off the pipeline's own work
    // in one step.
    return timed(setUpTime, "lqr_carver_init", carver, deltaX, rigidity);
}

LqrRetVal lqr_carver_bias_add_rgb(LqrCarver *carver, guchar *bias, gint factor, gint channels)
{
    return timed(setUpTime, "lqr_carver_bias_add_rgb", carver, bias, factor, channels);
}

namespace {

struct Case
{
    const char *name;
    QSize target;
};

// Plain numbers without pointers, since the values have to pass from the child to the parent,
// where a pointer would mean nothing. The child leaves peakRssKb at zero; the parent fills it in.
struct PipelineRun
{
    bool carved = false;
    Clock pipeline{0, 0};
    Clock engine{0, 0};
    Clock setUp{0, 0};
    qint64 startRssKb = 0;
    qint64 peakRssKb = 0;
};

struct ProcessRun
{
    bool succeeded = false;
    Clock time{0, 0};
    qint64 peakRssKb = 0;
};

LqrRetVal ignoreProgress(gdouble)
{
    return LQR_OK;
}

// Runs the pipeline in a child process; the parent learns the timings
// through a pipe and the child's peak memory from the kernel.
PipelineRun runPipeline(const QImage &image, const QSize &target)
{
    const ChildRun<PipelineRun> child = runInChild<PipelineRun>([&] {
        PipelineRun measured;
        // Read before the layer and the resizer exist, so the gap between this and the peak
        // includes their memory as well as the carving's.
        measured.startRssKb = residentKb();
        QImage layer(image.size(), QImage::Format_ARGB32);
        // Zero pixels mark nothing. The same empty layer serves as both the important and the
        // unimportant marks.
        layer.fill(0);
        const CarvingCancel cancel;
        const LiquidResizer resizer(image, layer, layer, QRect());
        // Starts after the resizer is built, so the pipeline's time is that of resize alone.
        const Clock start = now();
        QImage *result = resizer.resize(target, ignoreProgress, cancel);
        measured.pipeline = now() - start;
        // The wrappers have added up their totals by now, because resize has returned.
        measured.engine = engineTime;
        measured.setUp = setUpTime;
        // A result of the wrong size counts as a failure, and the null test has to come first.
        measured.carved = result && result->size() == target;
        return measured;
    });
    PipelineRun run = child.result;
    // A child that did not finish counts as not carved, whatever its result holds.
    run.carved = child.finished && run.carved;
    run.peakRssKb = child.peakRssKb;
    return run;
}

ProcessRun runProgram(const QString &program, const QStringList &arguments)
{
    ProcessRun run;
    // The wall time runs from before the fork until the child is reaped, so it includes starting
    // the program.
    const qint64 start = nanoseconds(CLOCK_MONOTONIC);
    // Sends out buffered text first, so that it stands ahead of anything the program prints to the
    // shared output.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // These arrays own the bytes that argv points into, so the list must be complete before
        // the pointers are taken and stay alive until execv. The program's path comes first, as
        // argv[0] by convention.
        QVector<QByteArray> strings{program.toLocal8Bit()};
        for (const QString &argument : arguments)
            strings.append(argument.toLocal8Bit());
        QVector<char *> argv;
        for (QByteArray &string : strings)
            argv.append(string.data());
        // execv finds the end of the arguments by this null pointer.
        argv.append(nullptr);
        // Does not search PATH, so the program must come as a path. It returns only on failure;
        // _exit then ends the child without running the parent's exit handlers or flushing its
        // copied buffers.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Reports the usage of this one child, whereas getrusage over all children would give the
    // largest peak among those already finished.
    wait4(child, &status, 0, &usage);
    run.time.wall = nanoseconds(CLOCK_MONOTONIC) - start;
    // Adds user and system time, seconds and microseconds apart: 1.2 s user and 0.3 s system make
    // 1 * 1000000000 + 500000 * 1000 = 1500000000 ns.
    run.time.processor = (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000
                         + (qint64(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000;
    // The exit code means something only after a normal exit. Death by a signal and the 127 of a
    // failed execv both count as failure.
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Linux gives this in kilobytes, the unit that megabytes() expects.
    run.peakRssKb = usage.ru_maxrss;
    return run;
}

QString imageMagick()
{
    // The real binary, not a wrapper script that may stand in front of it.
    const QString installed = QStringLiteral("/usr/bin/convert");
    // findExecutable searches PATH and returns an empty string when it finds nothing, which main
    // takes as no comparison.
    return QFileInfo(installed).isExecutable() ? installed
                                               : QStandardPaths::findExecutable("convert");
}

double seconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e9;
}

double megabytes(qint64 kilobytes)
{
    return double(kilobytes) / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QImage image;
    QString origin;
    if (argc > 1) {
        image = QImage(QString::fromLocal8Bit(argv[1]));
        origin = QString::fromLocal8Bit(argv[1]);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
    } else {
        image = photograph(QSize(4000, 3000));
        origin = QStringLiteral("generated");
    }
    const int w = image.width();
    const int h = image.height();

    // Multiplying before dividing loses less to integer division: a width of 1023 gives 767, where
    // 1023 / 4 * 3 would give 765. A 4000x3000 picture yields 3000x3000, 3000x2250 and 5000x3000.
    QVector<Case> cases{{"75% width", QSize(w * 3 / 4, h)},
                        {"75% x 75%", QSize(w * 3 / 4, h * 3 / 4)},
                        {"125% width", QSize(w * 5 / 4, h)}};
    if (argc > 2) {
        // The anchors make the whole argument match, so 800x600x2 or a negative number is refused.
        const QRegularExpressionMatch size =
            QRegularExpression("^(\\d+)x(\\d+)$").match(QString::fromLocal8Bit(argv[2]));
        if (!size.hasMatch()) {
            std::fprintf(stderr, "size must read WIDTHxHEIGHT\n");
            return 1;
        }
        cases = {{"requested", QSize(size.captured(1).toInt(), size.captured(2).toInt())}};
    }

    std::printf("image: %s, %dx%d (%.1f MP), format %d\n", qPrintable(origin), w, h,
                double(w) * h / 1e6, int(image.format()));

    // ImageMagick reads and writes an uncompressed copy, so that little of its
    // time goes to files; that little is measured on its own and taken off.
    QTemporaryDir folder;
    const QString convert = imageMagick();
    const QString input = folder.filePath("input.ppm");
    const QString output = folder.filePath("output.ppm");
    // Without a program the test stops at its first half and no input file is written.
    const bool compare = !convert.isEmpty() && image.save(input);
    ProcessRun copying;
    if (compare) {
        // Converts without rescaling; this baseline is later subtracted from each ImageMagick run.
        copying = runProgram(convert, {input, output});
        std::printf("ImageMagick: %s; reading and writing the image alone: %.2f s, %.2f s CPU\n",
                    qPrintable(convert), seconds(copying.time.wall),
                    seconds(copying.time.processor));
    } else {
        std::printf("ImageMagick: not found, no comparison\n");
    }

    // A failed case clears this but does not stop the others; it decides the exit status at the
    // end.
    bool allCarved = true;
    QStringList summary;
    for (const Case &run : cases) {
        const QString target = QString("%1x%2").arg(run.target.width()).arg(run.target.height());
        std::printf("\n%s to %s\n", run.name, qPrintable(target));
        const PipelineRun ours = runPipeline(image, run.target);
        allCarved &= ours.carved;
        if (!ours.carved)
            std::printf("  the pipeline gave no result\n");
        // Uses CPU time, so that waiting does not count. With 10 s for the pipeline, 9 s in the
        // engine and 0.6 s of set-up, outside is 1 s (11.11 % of the engine) and own work 0.4 s
        // (4.44 %).
        const qint64 outside = ours.pipeline.processor - ours.engine.processor;
        const qint64 ownWork = outside - ours.setUp.processor;
        const double ownShare = 100.0 * double(ownWork) / double(ours.engine.processor);
        const double outsideShare = 100.0 * double(outside) / double(ours.engine.processor);
        std::printf("  pipeline     %6.2f s wall, %6.2f s CPU; peak RSS %.0f MB (%.0f MB before)\n",
                    seconds(ours.pipeline.wall), seconds(ours.pipeline.processor),
                    megabytes(ours.peakRssKb), megabytes(ours.startRssKb));
        std::printf("  engine       %6.2f s wall, %6.2f s CPU inside lqr_carver_resize\n",
                    seconds(ours.engine.wall), seconds(ours.engine.processor));
        std::printf("  own work     %6.3f s CPU packing, bias and reading back: %.2f %% of the "
                    "engine\n",
                    seconds(ownWork), ownShare);
        std::printf("  outside      %6.3f s CPU all but lqr_carver_resize (with lqr_carver_init "
                    "and bias_add_rgb): %.2f %%\n",
                    seconds(outside), outsideShare);
        // The field widths match the table header printed at the end, where a negative width
        // aligns to the left; the share's 6 characters and its percent sign fill the 7 of the
        // "own" column.
        QString line = QString("%1 %2 %3 %4 %5%")
                           .arg(run.name, -10)
                           .arg(target, -9)
                           .arg(seconds(ours.pipeline.wall), 8, 'f', 2)
                           .arg(seconds(ours.engine.wall), 8, 'f', 2)
                           .arg(ownShare, 6, 'f', 2);
        if (compare) {
            // The exclamation mark makes ImageMagick take the size exactly; without it the picture
            // would be fitted into that size with its proportions kept.
            const ProcessRun theirs =
                runProgram(convert, {input, "-liquid-rescale", target + "!", output});
            // Takes the file copy off both wall and CPU time. The peak memory printed below is
            // that of the whole run.
            const Clock carving = theirs.time - copying.time;
            std::printf("  ImageMagick  %6.2f s wall, %6.2f s CPU carving; peak RSS %.0f MB%s\n",
                        seconds(carving.wall), seconds(carving.processor),
                        megabytes(theirs.peakRssKb), theirs.succeeded ? "" : " (failed)");
            const double wallRatio = double(ours.pipeline.wall) / double(carving.wall);
            const double processorRatio =
                double(ours.pipeline.processor) / double(carving.processor);
            std::printf("  ours / ImageMagick: %.2f wall, %.2f CPU\n", wallRatio, processorRatio);
            // Added only with a comparison; otherwise the row ends after the "own" column.
            line += QString(" %1 %2 %3")
                        .arg(seconds(carving.wall), 8, 'f', 2)
                        .arg(wallRatio, 6, 'f', 2)
                        .arg(processorRatio, 6, 'f', 2);
        }
        summary.append(line);
    }

    std::printf("\n%-10s %-9s %8s %8s %7s %8s %6s %6s\n", "case", "target", "pipeline",
                "engine", "own", "IM", "ratio", "ratio");
    std::printf("%-10s %-9s %8s %8s %7s %8s %6s %6s\n", "", "", "wall s", "wall s", "work",
                "wall s", "wall", "CPU");
    for (const QString &line : summary)
        std::printf("%s\n", qPrintable(line));
    std::printf("\nengine: inside lqr_carver_resize; own work: the pipeline's CPU time outside\n"
                "liblqr's per-pixel calls, as %% of the engine's; IM: convert -liquid-rescale\n"
                "less its file copy; a ratio (ours / IM) below 1 means ours is faster.\n");
    // Depends on the pipeline's own cases alone; a failed ImageMagick run shows in the output but
    // does not change the status.
    return allCarved ? 0 : 1;
}
