// The result at OK: how long the user waits after OK when the resize was
// carved in the background while the dialog was open, how the preview keeps
// up meanwhile, and the peak memory of a plain resize against ImageMagick's.
//
//   bench_resultatok [--memory] [PHOTO [WIDTHxHEIGHT]]
//
// (bench_resultatok --dialog PHOTO WIDTHxHEIGHT marked|unmarked is its own
// child: what the window holds while the dialog is open, the preview and the
// background carving run to its end beside the preview's carvers, for the
// peak memory.)
//
// PHOTO is a 4000x3000 photograph (without one a picture is drawn). Targets
// 3000x3000 and 4000x2250, an Important mark over a sixteenth of the picture,
// above and left of its centre. OK after a wait: the background starts once
// the size has been steady for the window's 300 ms; OK takes its result over,
// or carves plainly when it has not started. Memory (alone with --memory):
// the dialog open against morphane-resize making the same resize, with the
// same mark (given as a --keep mask) and without marks, and against convert;
// each under /usr/bin/time, one at a time.

#include "backgroundresizer.h"
#include "carvingcancel.h"
#include "liquidresizer.h"
#include "photograph.h"
#include "previewworker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int steadyMs = 300;

void ignoreProgress(double)
{
}

struct Picture
{
    QImage image;
    QImage important;
    QImage unimportant;
    QRect bounds;
};

// The photo as the window holds it: with an Important mark over a
// sixteenth of the picture, or without marks.
Picture picture(const QImage &image, bool marked = true)
{
    Picture p{image.convertToFormat(QImage::Format_RGB32), QImage(image.size(), QImage::Format_ARGB32),
              QImage(image.size(), QImage::Format_ARGB32), QRect()};
    p.important.fill(0);
    p.unimportant.fill(0);
    if (marked) {
        p.bounds = QRect(image.width() / 4, image.height() / 4, image.width() / 4,
                         image.height() / 4);
        QPainter(&p.important).fillRect(p.bounds, QColor(0, 255, 0));
    }
    return p;
}

// The Important mark as the grey mask morphane-resize takes: white is kept.
QString writeKeepMask(const Picture &p, const QString &path)
{
    QImage mask(p.image.size(), QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    QPainter(&mask).fillRect(p.bounds, Qt::white);
    return mask.save(path) ? path : QString();
}

double seconds(qint64 ns)
{
    return double(ns) / 1e9;
}

double plainResize(const Picture &p, const QSize &target)
{
    QElapsedTimer timer;
    timer.start();
    const CarvingCancel cancel;
    delete LiquidResizer(p.image, p.important, p.unimportant, p.bounds)
        .resize(target, ignoreProgress, cancel);
    return seconds(timer.nsecsElapsed());
}

// From OK to the result, OK coming wait seconds after the size was set.
double okToResult(const Picture &p, const QSize &target, double wait)
{
    BackgroundResizer background;
    const BackgroundResizer::Job job{p.image, {p.important, p.unimportant, p.bounds, QRect()}, target, {}};
    QElapsedTimer sinceSet;
    sinceSet.start();
    if (wait * 1000 >= steadyMs) {
        QThread::msleep(steadyMs);
        background.request(job);
        QThread::msleep(qMax<qint64>(0, qint64(wait * 1000) - sinceSet.elapsed()));
    }
    QElapsedTimer timer;
    timer.start();
    if (background.serves(p.image, target)) {
        const CarvingCancel cancel;
        delete background.takeResult(cancel);
    } else {
        background.stop();
        const CarvingCancel cancel;
        delete LiquidResizer(p.image, p.important, p.unimportant, p.bounds)
            .resize(target, ignoreProgress, cancel);
    }
    return seconds(timer.nsecsElapsed());
}

// The preview's first frame of the target, then five width steps of 10
// pixels, then a height 100 pixels less, while the background carves the
// target. Until the end: then the target's frame again, and the background
// carving runs to its end beside the preview's carvers, as while the dialog
// stays open; whether it served the target.
bool previewWhileCarving(const Picture &p, const QSize &target, bool carving, double &first,
                         double &step, double &heightChange, bool untilTheEnd = false)
{
    BackgroundResizer background;
    if (carving)
        background.request({p.image, {p.important, p.unimportant, p.bounds, QRect()}, target, {}});
    PreviewWorker preview;
    QEventLoop loop;
    QObject::connect(&preview, &PreviewWorker::previewReady, &loop, &QEventLoop::quit);
    quint64 serial = 0;
    const auto frame = [&](const QSize &size) {
        PreviewRequest request;
        request.image = p.image;
        request.marks.important = p.important;
        request.marks.unimportant = p.unimportant;
        request.marks.importantBounds = p.bounds;
        request.marked = !p.bounds.isEmpty();
        request.viewport = QSize(1200, 800);
        request.target = size;
        request.serial = ++serial;
        QElapsedTimer timer;
        timer.start();
        preview.request(request);
        loop.exec();
        return seconds(timer.nsecsElapsed());
    };
    first = frame(target);
    step = 0;
    for (int i = 1; i <= 5; ++i)
        step = qMax(step, frame(QSize(target.width() - 10 * i, target.height())));
    heightChange = frame(QSize(target.width() - 50, target.height() - 100));
    bool served = true;
    if (untilTheEnd) {
        frame(target);
        background.waitUntilIdle();
        served = background.serves(p.image, target);
    }
    background.stop();
    return served;
}

// The dialog open on the photo: previews, and the background carving of the
// target to its end, as the window runs them.
int dialogOpen(const QString &path, const QSize &target, bool marked)
{
    const Picture p = picture(QImage(path), marked);
    double first = 0, step = 0, height = 0;
    return previewWhileCarving(p, target, true, first, step, height, true) ? 0 : 1;
}

QSize parseSize(const QString &text)
{
    const QStringList wh = text.split('x');
    return QSize(wh.value(0).toInt(), wh.value(1).toInt());
}

// Peak resident memory of a command, in MB.
double peakMemory(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("/usr/bin/time", QStringList{"-v", program} + arguments);
    process.waitForFinished(-1);
    const QRegularExpression peak("Maximum resident set size \\(kbytes\\): (\\d+)");
    const auto match = peak.match(QString::fromLocal8Bit(process.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1.0;
}

// The peak memory of the dialog open against morphane-resize making the same
// resize, marked and not, and against ImageMagick's.
void printMemory(const QString &path, const QSize &target, const QTemporaryDir &folder)
{
    const QString resizer = MORPHANE_RESIZE_PROGRAM;
    const QString size = QString("%1x%2").arg(target.width()).arg(target.height());
    const QString output = folder.filePath("ours.jpg");
    const double theirs = peakMemory("convert", {path, "-liquid-rescale", size + "!",
                                                 folder.filePath("theirs.jpg")});
    const double plain = peakMemory(resizer, {"-s", size, "--overwrite", "-o", output, path});
    std::printf("  peak memory of a plain resize: morphane-resize %.0f MB, convert %.0f MB "
                "(%.2fx)\n",
                plain, theirs, plain / theirs);
    const QString keep = writeKeepMask(picture(QImage(path)), folder.filePath("keep.png"));
    const double marked = peakMemory(resizer, {"-s", size, "--keep", keep, "--overwrite", "-o",
                                               output, path});
    const QString program = QCoreApplication::applicationFilePath();
    const double dialogMarked = peakMemory(program, {"--dialog", path, size, "marked"});
    const double dialogUnmarked = peakMemory(program, {"--dialog", path, size, "unmarked"});
    std::printf("  with the dialog open (the document, the preview and the background carving):\n"
                "    marked %.0f MB against morphane-resize with the same mark %.0f MB (%.2fx)\n"
                "    without marks %.0f MB against morphane-resize without marks %.0f MB (%.2fx)\n",
                dialogMarked, marked, dialogMarked / marked, dialogUnmarked, plain,
                dialogUnmarked / plain);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--dialog")
        return dialogOpen(QString::fromLocal8Bit(argv[2]), parseSize(argv[3]),
                          QByteArray(argv[4]) == "marked");
    QStringList arguments = app.arguments().mid(1);
    const bool memoryOnly = arguments.removeAll("--memory") > 0;
    QTemporaryDir folder;
    QString path = arguments.value(0);
    if (path.isEmpty()) {
        path = folder.filePath("photo.jpg");
        photograph(QSize(4000, 3000)).save(path, "JPEG", 92);
    }
    const Picture p = picture(QImage(path));
    std::printf("Photo %s, %dx%d\n", qPrintable(path), p.image.width(), p.image.height());

    QList<QSize> targets{QSize(3000, 3000), QSize(4000, 2250)};
    if (arguments.size() > 1)
        targets = {parseSize(arguments.at(1))};
    for (const QSize &target : qAsConst(targets)) {
        std::printf("\n%dx%d\n", target.width(), target.height());
        if (memoryOnly) {
            printMemory(path, target, folder);
            continue;
        }
        // The machine's speed drifts: each OK is paired with a plain resize just before it.
        for (const double part : {0.0, 0.25, 0.5, 1.0}) {
            const double full = plainResize(p, target);
            const double wait = part * full;
            const double result = okToResult(p, target, wait);
            std::printf("  F %.1f s; OK at %.2f F (%.1f s): result after %.2f s, goal %.2f s\n",
                        full, part, wait, result, part >= 1 ? 1.0 : full - wait + 1.0);
            std::fflush(stdout);
        }
        for (const bool carving : {false, true}) {
            double first = 0, step = 0, height = 0;
            previewWhileCarving(p, target, carving, first, step, height);
            std::printf("  preview %s: first %.0f ms, width steps up to %.0f ms, height change "
                        "%.0f ms\n",
                        carving ? "while the background carves" : "alone", first * 1000,
                        step * 1000, height * 1000);
        }
        printMemory(path, target, folder);
    }
    return 0;
}
