// 16-bit carving against 8-bit on a 12-megapixel photograph: the same
// picture at both depths, the 16-bit one with a grain of its own in the low
// bits. The runs of a case come in pairs whose order alternates (8 bits
// first, then 16 bits first), so that a busy machine slows both alike. Every
// run is a child process that makes its picture and carves it, so that its
// peak memory is its own. Goals: 16 bits within 1.3 x the 8-bit time and
// 2 x its peak memory.
//
//   bench_depth [PAIRS]   (pairs per case; default 3)

#include "carvingcancel.h"
#include "carvingoptions.h"
#include "childprocess.h"
#include "liquidresizer.h"
#include "marklayers.h"
#include "photograph.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QSize photoSize(4000, 3000);

// The photograph at 16 bits a channel: each 8-bit level widened, then moved
// by up to half an 8-bit step, as a 16-bit camera file has detail below the
// 8-bit steps.
QImage deepPhotograph(const QSize &size)
{
    QImage image = photograph(size).convertToFormat(QImage::Format_RGBX64);
    QRandomGenerator random(64);
    const auto grain = [&random](quint16 level) {
        return quint16(qBound(0, int(level) + int(random.bounded(257u)) - 128, 0xFFFF));
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgba64 pixel = line[x];
            line[x] = QRgba64::fromRgba64(grain(pixel.red()), grain(pixel.green()),
                                          grain(pixel.blue()), 0xFFFF);
        }
    }
    return image;
}

struct Carving
{
    bool carved = false;
    qint64 nanoseconds = 0;
    qint64 startRssKb = 0;
};

struct Run
{
    bool carved = false;
    double seconds = 0.0;
    double peakMb = 0.0;
    // Above what the process held with its picture made.
    double carvingMb = 0.0;
};

Run carve(bool sixteenBits, const QSize &target, SeamEnergy energy)
{
    const ChildRun<Carving> child = runInChild<Carving>([&] {
        Carving measured;
        const QImage image = sixteenBits ? deepPhotograph(photoSize) : photograph(photoSize);
        const QImage empty = MarkLayers::emptyLayer(image.size());
        CarvingOptions options;
        options.energy = energy;
        measured.startRssKb = residentKb();
        const CarvingCancel cancel;
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<QImage> result(
            LiquidResizer(image, empty, empty, QRect(), options)
                .resize(target, [](double) {}, cancel));
        measured.nanoseconds = clock.nsecsElapsed();
        measured.carved = result && result->size() == target
                          && (result->depth() == 64) == sixteenBits;
        return measured;
    });
    Run run;
    run.carved = child.finished && child.result.carved;
    run.seconds = double(child.result.nanoseconds) / 1e9;
    run.peakMb = double(child.peakRssKb) / 1024.0;
    run.carvingMb = double(child.peakRssKb - child.result.startRssKb) / 1024.0;
    return run;
}

double mean(const QVector<double> &values)
{
    double total = 0.0;
    for (double value : values)
        total += value;
    return values.isEmpty() ? 0.0 : total / values.size();
}

struct Case
{
    const char *name;
    QSize target;
    SeamEnergy energy;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? qMax(1, QString(argv[1]).toInt()) : 3;
    const int w = photoSize.width();
    const int h = photoSize.height();
    const QVector<Case> cases{{"75% width", QSize(w * 3 / 4, h), SeamEnergy::Sobel},
                              {"75% x 75%", QSize(w * 3 / 4, h * 3 / 4), SeamEnergy::Sobel},
                              {"125% width", QSize(w * 5 / 4, h), SeamEnergy::Sobel},
                              {"75% across", QSize(w * 3 / 4, h), SeamEnergy::AcrossSeam}};

    std::printf("%dx%d (%.0f MP), 8 bits (RGB32) against 16 bits (RGBX64), %d pairs a case\n",
                w, h, double(w) * h / 1e6, pairs);
    std::printf("%-11s %8s %8s %6s | %8s %8s %6s | %8s %8s %6s\n", "case", "8-bit s", "16-bit s",
                "ratio", "8 peak", "16 peak", "ratio", "8 carve", "16 carve", "ratio");
    bool allCarved = true;
    double worstTime = 0.0;
    double worstMemory = 0.0;
    for (const Case &run : cases) {
        QVector<double> seconds[2];
        QVector<double> peak[2];
        QVector<double> carving[2];
        for (int pair = 0; pair < pairs; ++pair) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool sixteenBits = (pair + turn) % 2 == 1;
                const Run measured = carve(sixteenBits, run.target, run.energy);
                allCarved &= measured.carved;
                seconds[sixteenBits].append(measured.seconds);
                peak[sixteenBits].append(measured.peakMb);
                carving[sixteenBits].append(measured.carvingMb);
            }
        }
        const double timeRatio = mean(seconds[1]) / mean(seconds[0]);
        const double peakRatio = mean(peak[1]) / mean(peak[0]);
        worstTime = std::max(worstTime, timeRatio);
        worstMemory = std::max(worstMemory, peakRatio);
        std::printf("%-11s %8.2f %8.2f %6.2f | %8.0f %8.0f %6.2f | %8.0f %8.0f %6.2f\n", run.name,
                    mean(seconds[0]), mean(seconds[1]), timeRatio, mean(peak[0]), mean(peak[1]),
                    peakRatio, mean(carving[0]), mean(carving[1]),
                    mean(carving[1]) / mean(carving[0]));
        std::fflush(stdout);
    }
    std::printf("\ns: mean wall time of the carving; peak: the run's peak resident memory, MB,\n"
                "its picture included; carve: the peak above the memory held before the carving.\n"
                "worst 16/8 ratios: time %.2f (goal 1.3), peak memory %.2f (goal 2)%s\n",
                worstTime, worstMemory, allCarved ? "" : "; a carving failed");
    return allCarved ? 0 : 1;
}
