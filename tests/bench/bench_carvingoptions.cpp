// Times what the carving options cost: the marks' range on a photograph's
// marks, the two seam energies paired and the share carved (runs
// interleaved, so that a busy machine slows all alike).
//   bench_carvingoptions [RUNS]   (pairs per size; default 2)

#include "carvingcancel.h"
#include "carvingoptions.h"
#include "liquidresizer.h"
#include "markedregion.h"
#include "marklayers.h"
#include "photograph.h"
#include "targetrange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

void ignoreProgress(double)
{
}

// Six heads in two rows, marked Important, as Mark Faces marks a group.
QImage groupMarks(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it to transparent leaves the ellipses as the
    // only marks.
    layer.fill(0);
    QPainter painter(&layer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(MarkLayers::importantColor));
    // At 1728x1152 a head is 192 pixels high and 144 wide.
    const int head = size.height() / 6;
    for (int i = 0; i < 3; ++i) {
        // The rows are staggered by a seventh of the width: at 1728 the upper heads start at x
        // 246, 740 and 1234, the lower ones at 493, 987 and 1481. A pixel row thus crosses at most
        // three heads, 432 pixels, while the box around all six is about 1380 wide. Multiplying
        // before dividing keeps the integer positions exact to a pixel.
        painter.drawEllipse(QRect(size.width() * (2 * i + 1) / 7, size.height() / 5, head * 3 / 4, head));
        painter.drawEllipse(QRect(size.width() * (2 * i + 2) / 7, size.height() / 2, head * 3 / 4, head));
    }
    return layer;
}

// Times one resize without marks, both layers being empty; a null result gives -1.0 instead of a
// time.
double resizeSeconds(const QImage &image, const QSize &target, const CarvingOptions &options)
{
    const QImage empty = MarkLayers::emptyLayer(image.size());
    const CarvingCancel cancel;
    QElapsedTimer clock;
    // Started after the empty layer is made, so the time covers building the resizer and the
    // resize itself.
    clock.start();
    const std::unique_ptr<QImage> result(
        LiquidResizer(image, empty, empty, QRect(), options).resize(target, ignoreProgress, cancel));
    const double seconds = clock.nsecsElapsed() / 1e9;
    return result ? seconds : -1.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so the averages below never
    // divide by zero.
    const int runs = argc > 1 ? qMax(1, QString(argv[1]).toInt()) : 2;

    std::printf("marks' range (TargetRange::fromMarks), six heads\n");
    for (const QSize size : {QSize(1728, 1152), QSize(4000, 3000)}) {
        const QImage marks = groupMarks(size);
        QElapsedTimer clock;
        clock.start();
        const TargetRange range = TargetRange::fromMarks(size, marks);
        std::printf("  %dx%d: %.1f ms, smallest %dx%d (bounding box would give %dx%d)\n",
                    size.width(), size.height(), clock.nsecsElapsed() / 1e6, range.smallestWidth,
                    range.smallestHeight,
                    MarkLayers::extent(MarkedRegion(marks, MarkedRegion::Important).bounds).width(),
                    MarkLayers::extent(MarkedRegion(marks, MarkedRegion::Important).bounds).height());
    }

    std::printf("\nseam energy, paired, to 70 %% width (%d pairs)\n", runs);
    std::printf("  %-10s %10s %10s %8s\n", "size", "sobel s", "across s", "ratio");
    for (const QSize size : {QSize(1728, 1152), QSize(4000, 3000)}) {
        const QImage image = photograph(size);
        // Only the width shrinks, 1728 to 1209 and 4000 to 2800, so the work is all in one
        // direction.
        const QSize target(size.width() * 7 / 10, size.height());
        // Left at its defaults, so that the pair differs in the energy alone.
        CarvingOptions sobel;
        CarvingOptions across;
        across.energy = SeamEnergy::AcrossSeam;
        double sobelTotal = 0.0;
        double acrossTotal = 0.0;
        for (int run = 0; run < runs; ++run) {
            sobelTotal += resizeSeconds(image, target, sobel);
            acrossTotal += resizeSeconds(image, target, across);
        }
        // Both totals cover the same number of runs, so their quotient is also the ratio of the
        // averages; above 1 means AcrossSeam took longer.
        std::printf("  %-10s %10.2f %10.2f %8.2f\n",
                    qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())),
                    sobelTotal / runs, acrossTotal / runs, acrossTotal / sobelTotal);
        // Output sent to a file or pipe is buffered; flushing shows each size's row before the
        // next, slower size starts.
        std::fflush(stdout);
    }

    std::printf("\nshare carved, to 70 %% width (%d runs each, in turn)\n", runs);
    std::printf("  %-10s %10s %10s %10s\n", "size", "0 % s", "50 % s", "100 % s");
    for (const QSize size : {QSize(1728, 1152), QSize(4000, 3000)}) {
        const QImage image = photograph(size);
        const QSize target(size.width() * 7 / 10, size.height());
        // The order must match the column headings above, since totals is indexed alike and
        // printed by position.
        const int amounts[] = {0, 50, 100};
        double totals[3] = {};
        for (int run = 0; run < runs; ++run) {
            for (int i = 0; i < 3; ++i) {
                CarvingOptions options;
                // The percentage of the change that is carved, the rest being scaled: at 1728
                // wide, 50 carves about half of the 519 columns to remove.
                options.amount = amounts[i];
                totals[i] += resizeSeconds(image, target, options);
            }
        }
        std::printf("  %-10s %10.2f %10.2f %10.2f\n",
                    qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())),
                    totals[0] / runs, totals[1] / runs, totals[2] / runs);
        std::fflush(stdout);
    }
    return 0;
}
