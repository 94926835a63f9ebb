// Times the live preview on a photograph-sized image with an important mark,
// against the full resize of the same image.
//
//   bench_preview [IMAGE] [--viewport WIDTHxHEIGHT]
//
// Without an image it draws a 4000x3000 picture, writes it as a JPEG and
// reads it back. The viewport is the area the window fits the image into;
// by default that of a maximized window on a 1600x1000 screen. The preview
// runs its worker thread as the window does: the dialog opens at the image's
// size, the width goes to 75 %, then 20 steps of 1 % narrower, then the
// height changes, then the width is enlarged; then the height goes to 75 %
// at the full width, as for 4000x3000 to 4000x2250, and the width takes 20
// steps of 1 % narrower at that height, and one more whose frame is awaited;
// the same again with a pause of a second before the first of those steps.
// Each figure is the time from the request to the first picture shown, a
// sketch or the finished frame. The preview and each full resize run in
// a child process of their own, whose peak memory above what it held before
// is measured.

#include "carvingcancel.h"
#include "liquidresizer.h"
#include "photograph.h"
#include "previewcarver.h"
#include "previewframe.h"
#include "previewrequest.h"
#include "previewworker.h"

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int maximumFigures = 64;

// What a child process reports through its pipe.
struct Report
{
    int count = 0;
    double milliseconds[maximumFigures] = {};
    qint64 peakKb = 0;
    bool succeeded = false;
};

qint64 nanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size()));
    }
    return 0;
}

// From here on the peak resident size counts from what the process holds now.
qint64 startPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKb("VmRSS");
}

// Runs measure in a child process and returns its report.
Report inChild(const std::function<Report()> &measure)
{
    Report report;
    int channel[2];
    if (pipe(channel) != 0)
        return report;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Report measured = measure();
        const ssize_t written = write(channel[1], &measured, sizeof measured);
        _exit(written == sizeof measured ? 0 : 1);
    }
    close(channel[1]);
    const bool received = read(channel[0], &report, sizeof report) == sizeof report;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    report.succeeded &= received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return report;
}

void ignoreProgress(double)
{
}

Report fullResize(const PreviewRequest &document, const QSize &target)
{
    return inChild([&] {
        Report report;
        const CarvingCancel cancel;
        const LiquidResizer resizer(document.image, document.marks.important,
                                    document.marks.unimportant, document.marks.importantBounds);
        const qint64 before = startPeak();
        const qint64 start = nanoseconds();
        const std::unique_ptr<QImage> result(resizer.resize(target, ignoreProgress, cancel));
        report.milliseconds[report.count++] = double(nanoseconds() - start) / 1e6;
        report.peakKb = statusKb("VmHWM") - before;
        report.succeeded = result && result->size() == target;
        return report;
    });
}

// Each figure is the time to the first picture shown for the target, a
// sketch or the frame; for the targets in settled, to the frame itself.
// Before the target at pause, the user looks at the last picture for a
// second, as the preview thread would wait.
Report preview(const PreviewRequest &document, const QVector<QSize> &targets,
               const QSet<int> &settled, int pause = -1)
{
    return inChild([&] {
        Report report;
        report.succeeded = true;
        const qint64 before = startPeak();
        PreviewWorker worker;
        QSemaphore ready;
        std::mutex mutex;
        quint64 awaited = 0;
        bool sketchServes = true;
        bool arrived = false;
        bool shown = false;
        const auto take = [&](const PreviewFrame &frame) {
            const std::lock_guard<std::mutex> locker(mutex);
            if (frame.serial != awaited || arrived || (frame.sketch && !sketchServes))
                return;
            arrived = true;
            shown = !frame.picture.isNull();
            ready.release();
        };
        QObject::connect(&worker, &PreviewWorker::previewReady, &worker, take,
                         Qt::DirectConnection);
        QObject::connect(&worker, &PreviewWorker::previewSketched, &worker, take,
                         Qt::DirectConnection);
        for (const QSize &target : targets) {
            PreviewRequest request = document;
            request.target = target;
            request.serial = quint64(report.count + 1);
            {
                const std::lock_guard<std::mutex> locker(mutex);
                awaited = request.serial;
                sketchServes = !settled.contains(report.count);
                arrived = shown = false;
            }
            if (report.count == pause)
                QThread::sleep(1);
            const qint64 start = nanoseconds();
            worker.request(request);
            ready.acquire();
            report.milliseconds[report.count++] = double(nanoseconds() - start) / 1e6;
            const std::lock_guard<std::mutex> locker(mutex);
            report.succeeded &= shown;
        }
        report.peakKb = statusKb("VmHWM") - before;
        return report;
    });
}

QSize parseSize(const QString &text)
{
    const QRegularExpressionMatch size = QRegularExpression("^(\\d+)x(\\d+)$").match(text);
    return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize();
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // The viewport of a maximized window on a 1600x1000 screen.
    QSize viewport(1526, 878);
    const int viewportOption = arguments.indexOf("--viewport");
    if (viewportOption >= 0) {
        viewport = parseSize(arguments.value(viewportOption + 1));
        arguments.erase(arguments.begin() + viewportOption, arguments.begin() + viewportOption + 2);
        if (viewport.isEmpty()) {
            std::fprintf(stderr, "the viewport must read WIDTHxHEIGHT\n");
            return 1;
        }
    }

    QImage image;
    QString origin;
    QTemporaryDir folder;
    if (!arguments.isEmpty()) {
        origin = arguments.first();
        image = QImage(origin);
    } else {
        origin = folder.filePath("photograph.jpg");
        if (!photograph(QSize(4000, 3000)).save(origin, "JPEG", 90))
            return 1;
        image = QImage(origin);
    }
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(origin));
        return 1;
    }
    const int w = image.width();
    const int h = image.height();

    // An important object left of the centre, as a user would mark it.
    PreviewRequest document;
    document.image = image;
    document.marks.important = QImage(image.size(), QImage::Format_ARGB32);
    document.marks.important.fill(0);
    document.marks.unimportant = document.marks.important.copy();
    document.marks.importantBounds = QRect(w * 3 / 10, h * 3 / 10, w / 6, h * 2 / 5);
    {
        QPainter painter(&document.marks.important);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 255, 0));
        painter.drawEllipse(document.marks.importantBounds);
    }
    document.marked = true;
    document.viewport = viewport;
    document.markOpacity = 0.6;

    const double scale = PreviewCarver::proxyScale(image.size(), viewport);
    std::printf("image: %s, %dx%d (%.1f MP); important mark %dx%d\n", qPrintable(origin), w, h,
                double(w) * h / 1e6, document.marks.importantBounds.width(),
                document.marks.importantBounds.height());
    std::printf("viewport %dx%d: proxy %dx%d (%.2f MP, scale %.3f)\n\n", viewport.width(),
                viewport.height(), qRound(w * scale), qRound(h * scale),
                w * scale * h * scale / 1e6, scale);

    QVector<QSize> targets{image.size(), QSize(w * 75 / 100, h)};
    for (int percent = 74; percent >= 55; --percent)
        targets.append(QSize(w * percent / 100, h));
    const int narrowest = w * 55 / 100;
    for (int percent : {90, 89, 88})
        targets.append(QSize(narrowest, h * percent / 100));
    targets.append(QSize(w * 110 / 100, h));
    const int lower = h * 75 / 100;
    targets.append(QSize(w, lower));
    for (int percent = 99; percent >= 80; --percent)
        targets.append(QSize(w * percent / 100, lower));
    // Then one more step, awaited to its frame.
    targets.append(QSize(w * 79 / 100, lower));

    const Report previewed = preview(document, targets, {int(targets.size()) - 1});
    if (!previewed.succeeded) {
        std::printf("the preview failed\n");
        return 1;
    }
    // The same with a pause before the first width step at the lower height.
    const Report paused = preview(document, targets, {}, 27);
    if (!paused.succeeded) {
        std::printf("the preview failed\n");
        return 1;
    }
    const double *ms = previewed.milliseconds;
    const auto stepsFrom = [&](int first) {
        QVector<double> steps;
        for (int i = first; i < first + 20; ++i)
            steps.append(ms[i]);
        return steps;
    };
    const auto printSteps = [](const QVector<double> &steps) {
        std::printf("  20 width steps of 1 %%: median %.1f ms, max %.1f ms, min %.1f ms\n",
                    median(steps), *std::max_element(steps.begin(), steps.end()),
                    *std::min_element(steps.begin(), steps.end()));
        std::printf("   ");
        for (double step : steps)
            std::printf(" %.0f", step);
        std::printf("\n");
    };
    std::printf("preview (time from request to frame)\n");
    std::printf("  dialog opens at %dx%d        %8.0f ms (proxy and carver set-up)\n", w, h,
                ms[0]);
    std::printf("  first carving, %dx%d       %8.0f ms\n", targets[1].width(), h, ms[1]);
    printSteps(stepsFrom(2));
    std::printf("  height change to %dx%d     %8.0f ms\n", narrowest, targets[22].height(),
                ms[22]);
    std::printf("  height steps of 1 %%           %5.0f ms, %.0f ms\n", ms[23], ms[24]);
    std::printf("  enlargement to %dx%d       %8.0f ms\n", targets[25].width(), h, ms[25]);
    std::printf("  height change to %dx%d      %8.0f ms\n", w, lower, ms[26]);
    std::printf("  at that height:\n");
    printSteps(stepsFrom(27));
    std::printf("  one more, to its frame           %5.0f ms\n", ms[47]);
    std::printf("  after a pause of 1 s at the lower height, the first steps %.0f, %.0f, %.0f ms\n",
                paused.milliseconds[27], paused.milliseconds[28], paused.milliseconds[29]);
    std::printf("  peak memory above the document %6.0f MB\n\n", double(previewed.peakKb) / 1024);

    const Report full = fullResize(document, targets[1]);
    const Report fullBoth = fullResize(document, targets[22]);
    if (!full.succeeded || !fullBoth.succeeded) {
        std::printf("the full resize failed\n");
        return 1;
    }
    std::printf("full resize\n");
    std::printf("  to %dx%d                  %8.0f ms, peak memory %.0f MB\n", targets[1].width(),
                h, full.milliseconds[0], double(full.peakKb) / 1024);
    std::printf("  to %dx%d                  %8.0f ms, peak memory %.0f MB\n\n",
                targets[22].width(), targets[22].height(), fullBoth.milliseconds[0],
                double(fullBoth.peakKb) / 1024);

    std::printf("first preview / full resize (same target): %.3f\n",
                ms[1] / full.milliseconds[0]);
    std::printf("preview memory / full resize memory:       %.3f\n",
                double(previewed.peakKb) / double(std::max(full.peakKb, fullBoth.peakKb)));
    return 0;
}
