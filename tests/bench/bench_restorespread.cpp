// How evenly the seams that a removal inserts to restore the picture's size
// spread over it.
//
//   bench_restorespread [OUTPUT_PREFIX [IMAGE]]
//
// Two pictures. First a 1600x1200 photograph (or IMAGE): a block about a
// third of its width marked unimportant and two blocks near its left and
// right edges important. Then the removal scene at 1920x1080: grass under a
// sky, with an object standing in both and a block to keep. Each loses what
// is marked unimportant, once keeping the narrower picture and once
// restoring the size. In each row of the restored picture the pixels the
// reduced row does not hold at that place are the inserted ones; it prints
// where they lie over the reduced width (a histogram in twentieths), the
// share that falls into the busiest tenth of the columns (a tenth when they
// spread evenly), how far one place of a row was stretched at most, and the
// share inserted in the columns where the removed thing stood against the
// whole (the removal leaves that band busier, and seams inserted on its
// energy alone keep out of it). For the scene it also prints the grain of
// the grass per twentieth of the width: the mean step between neighbouring
// pixels, against the original's (inserted pixels smooth it; a band that
// got none beside stretched grass shows as a break). With a prefix it writes
// PREFIX-restored.png and PREFIX-inserted.png (inserted pixels white), and
// PREFIX-scene-restored.png and PREFIX-scene-inserted.png.

#include "carvingcancel.h"
#include "objectremover.h"
#include "photograph.h"
#include "removalscene.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QImage layer(const QSize &size, const QRect &marked, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QPainter(&image).fillRect(marked, QColor::fromRgba(colour));
    return image;
}

QImage removed(const QImage &image, const QImage &important, const QImage &unimportant, bool restore)
{
    const CarvingCancel cancel;
    const RemovalResult result = ObjectRemover(image, important, unimportant)
                                     .remove(RemovalDirection::Horizontal, restore,
                                             [](double) {}, cancel);
    return result.image.convertToFormat(QImage::Format_RGB32);
}

// The mean step of green between neighbouring pixels of the rows, in each
// twentieth of the width.
std::vector<double> grain(const QImage &image, int top, int bottom)
{
    std::vector<double> steps(20, 0.0);
    const int width = image.width();
    for (int y = top; y < bottom; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x + 1 < width; ++x)
            steps[x * 20 / width] += std::abs(qGreen(line[x + 1]) - qGreen(line[x]));
    }
    for (int bin = 0; bin < 20; ++bin)
        steps[bin] /= double(bottom - top) * (width / 20);
    return steps;
}

// Removes the marked thing, restores the size and prints how the inserted
// pixels lie; grassTop < grassBottom adds the grain of those rows.
bool measure(const char *name, const QImage &image, const QImage &important,
             const QImage &unimportant, const QRect &marked, const QString &prefix,
             int grassTop = 0, int grassBottom = 0)
{
    const QSize size = image.size();
    const QImage reduced = removed(image, important, unimportant, false);
    const QImage restored = removed(image, important, unimportant, true);
    if (reduced.isNull() || restored.size() != size) {
        std::fprintf(stderr, "%s: removal failed\n", name);
        return false;
    }
    const int narrow = reduced.width();
    const int inserted = size.width() - narrow;

    // Per reduced column: the pixels inserted just before it, summed over
    // the rows; and the most inserted before one pixel of one row.
    std::vector<qint64> perColumn(narrow + 1, 0);
    int mostAtOnePlace = 0;
    qint64 inBand = 0;
    QImage map(size, QImage::Format_RGB32);
    map.fill(Qt::black);
    // A row whose pixels the reduced row matches in more than one way (a
    // flat run, where an inserted pixel equals its neighbours) tells
    // nothing; it is left out.
    int measuredRows = 0;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb *wide = reinterpret_cast<const QRgb *>(restored.constScanLine(y));
        const QRgb *kept = reinterpret_cast<const QRgb *>(reduced.constScanLine(y));
        std::vector<int> before(narrow + 1, 0);
        int column = 0;
        int run = 0;
        int mostInRow = 0;
        for (int x = 0; x < size.width(); ++x) {
            if (column < narrow && wide[x] == kept[column]) {
                ++column;
                run = 0;
                continue;
            }
            ++before[column];
            mostInRow = std::max(mostInRow, ++run);
        }
        if (column < narrow || before[narrow] > 0)
            continue;
        ++measuredRows;
        mostAtOnePlace = std::max(mostAtOnePlace, mostInRow);
        int x = 0;
        for (int c = 0; c <= narrow; ++c) {
            perColumn[c] += before[c];
            for (int k = 0; k < before[c]; ++k, ++x) {
                map.setPixel(x, y, qRgb(255, 255, 255));
                inBand += x >= marked.left() && x <= marked.right();
            }
            ++x;
        }
    }
    std::printf("%s: picture %dx%d, %dx%d removed: %d columns taken, %d inserted\n", name,
                size.width(), size.height(), marked.width(), marked.height(), inserted, inserted);
    std::printf("  rows measured: %d of %d\n", measuredRows, size.height());
    const qint64 total = qint64(inserted) * measuredRows;
    std::printf("  inserted pixels per twentieth of the reduced width (%%):");
    for (int bin = 0; bin < 20; ++bin) {
        qint64 sum = 0;
        for (int column = bin * narrow / 20; column < (bin + 1) * narrow / 20; ++column)
            sum += perColumn[column];
        std::printf(" %.1f", 100.0 * double(sum) / double(total));
    }
    std::printf("\n");
    std::vector<qint64> sorted(perColumn);
    std::sort(sorted.begin(), sorted.end(), std::greater<qint64>());
    qint64 busiest = 0;
    for (int column = 0; column < narrow / 10; ++column)
        busiest += sorted[column];
    std::printf("  share in the busiest tenth of the columns: %.1f %%\n",
                100.0 * double(busiest) / double(total));
    std::printf("  most pixels inserted at one place of a row: %d\n", mostAtOnePlace);
    std::printf("  inserted where the removed block stood: %.1f %% of its pixels (whole picture: "
                "%.1f %%)\n",
                100.0 * double(inBand) / (double(marked.width()) * measuredRows),
                100.0 * double(total) / (double(size.width()) * measuredRows));

    if (grassTop < grassBottom) {
        const std::vector<double> original = grain(image, grassTop, grassBottom);
        const std::vector<double> after = grain(restored, grassTop, grassBottom);
        std::printf("  grain of the grass per twentieth of the width (%% of the original's):");
        double least = 1e9, most = 0.0, step = 0.0;
        for (int bin = 0; bin < 20; ++bin) {
            const double share = 100.0 * after[bin] / original[bin];
            std::printf(" %.0f", share);
            least = std::min(least, share);
            most = std::max(most, share);
            if (bin > 0)
                step = std::max(step, std::abs(share - 100.0 * after[bin - 1] / original[bin - 1]));
        }
        std::printf("\n  grain: %.0f to %.0f %%, largest step between neighbouring twentieths %.0f "
                    "points\n",
                    least, most, step);
    }

    if (!prefix.isEmpty()) {
        restored.save(prefix + "-restored.png");
        map.save(prefix + "-inserted.png");
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const QImage image = argc > 2 ? QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32)
                                   : photograph(QSize(1600, 1200));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QSize size = image.size();
    const QRect block(size.width() * 11 / 32, size.height() / 5, size.width() / 3, size.height() * 2 / 3);
    const QImage unimportant = layer(size, block, qRgba(255, 0, 0, 255));
    // Two things to keep near the left and the right edge: the important
    // marks span nearly the whole width.
    QImage important = layer(size, QRect(size.width() / 50, size.height() / 3, size.width() / 20, size.height() / 5),
                             qRgba(0, 255, 0, 255));
    QPainter(&important).fillRect(QRect(size.width() * 47 / 50 - size.width() / 20, size.height() / 3,
                                        size.width() / 20, size.height() / 5), QColor(0, 255, 0));
    if (!measure("photograph", image, important, unimportant, block, prefix))
        return 1;

    // The object stands in the sky and the grass; the grass below the
    // block to keep, which the seams go round, is where a break would show.
    const QSize sceneSize(1920, 1080);
    const RemovalScene::Scene scene =
        RemovalScene::scene(sceneSize, QRect(760, 340, 260, 560), QRect(1400, 620, 200, 150));
    const bool measured = measure("removal scene", scene.image, scene.important, scene.unimportant,
                                  scene.object, prefix.isEmpty() ? prefix : prefix + "-scene",
                                  scene.kept.bottom() + 2, sceneSize.height());
    return measured ? 0 : 1;
}
