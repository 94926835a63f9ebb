// How evenly the seams that a removal inserts to restore the picture's size
// spread over it.
//
//   bench_restorespread [OUTPUT_PREFIX [IMAGE]]
//
// Draws a 1600x1200 photograph (or reads IMAGE), marks a block about a third
// of its width unimportant and two blocks near its left and right edges
// important, and removes the first, once keeping the narrower picture and once
// restoring the size. In each row of the restored picture the pixels the
// reduced row does not hold at that place are the inserted ones; it prints
// where they lie over the reduced width (a histogram in twentieths), the
// share that falls into the busiest tenth of the columns (a tenth when they
// spread evenly) and how far one place of a row was stretched at most. With
// a prefix it writes PREFIX-restored.png and PREFIX-inserted.png (inserted
// pixels white).

#include "carvingcancel.h"
#include "objectremover.h"
#include "photograph.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cstdio>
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

} // namespace

int main(int argc, char *argv[])
{
    const QImage image = argc > 2 ? QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32)
                                   : photograph(QSize(1600, 1200));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const QSize size = image.size();
    const QRect block(size.width() * 11 / 32, size.height() / 5, size.width() / 3, size.height() * 2 / 3);
    const QImage unimportant = layer(size, block, qRgba(255, 0, 0, 255));
    // Two things to keep near the left and the right edge: the important
    // marks span nearly the whole width.
    QImage important = layer(size, QRect(size.width() / 50, size.height() / 3, size.width() / 20, size.height() / 5),
                             qRgba(0, 255, 0, 255));
    QPainter(&important).fillRect(QRect(size.width() * 47 / 50 - size.width() / 20, size.height() / 3,
                                        size.width() / 20, size.height() / 5), QColor(0, 255, 0));

    const QImage reduced = removed(image, important, unimportant, false);
    const QImage restored = removed(image, important, unimportant, true);
    if (reduced.isNull() || restored.size() != size) {
        std::fprintf(stderr, "removal failed\n");
        return 1;
    }
    const int narrow = reduced.width();
    const int inserted = size.width() - narrow;

    // Per reduced column: the pixels inserted just before it, summed over
    // the rows; and the most inserted before one pixel of one row.
    std::vector<qint64> perColumn(narrow + 1, 0);
    int mostAtOnePlace = 0;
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
            for (int k = 0; k < before[c]; ++k)
                map.setPixel(x++, y, qRgb(255, 255, 255));
            ++x;
        }
    }
    std::printf("picture %dx%d, block %dx%d removed: %d columns taken, %d inserted\n",
                size.width(), size.height(), block.width(), block.height(), inserted, inserted);
    std::printf("rows measured: %d of %d\n", measuredRows, size.height());
    const qint64 total = qint64(inserted) * measuredRows;
    std::printf("inserted pixels per twentieth of the reduced width (%%):");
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
    std::printf("share in the busiest tenth of the columns: %.1f %%\n", 100.0 * double(busiest) / double(total));
    std::printf("most pixels inserted at one place of a row: %d\n", mostAtOnePlace);

    if (argc > 1) {
        const QString prefix = QString::fromLocal8Bit(argv[1]);
        restored.save(prefix + "-restored.png");
        map.save(prefix + "-inserted.png");
    }
    return 0;
}
