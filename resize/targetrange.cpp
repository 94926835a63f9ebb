#include "targetrange.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Marked pixels, one byte each, row by row, and the same transposed, so
// that both counts walk memory in order.
struct MarkGrid
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> columns;
    // Whether each row (column) holds a mark at all.
    std::vector<std::uint8_t> rowMarked;
    std::vector<std::uint8_t> columnMarked;
};

MarkGrid readMarks(const QImage &layer)
{
    MarkGrid grid;
    grid.width = layer.width();
    grid.height = layer.height();
    const size_t pixels = size_t(grid.width) * size_t(grid.height);
    grid.rows.assign(pixels, 0);
    grid.columns.assign(pixels, 0);
    grid.rowMarked.assign(size_t(grid.height), 0);
    grid.columnMarked.assign(size_t(grid.width), 0);
    for (int y = 0; y < grid.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        std::uint8_t *row = grid.rows.data() + size_t(y) * size_t(grid.width);
        for (int x = 0; x < grid.width; ++x) {
            if (((line[x] >> 8) & 0xFF) < 128)
                continue;
            row[x] = 1;
            grid.columns[size_t(x) * size_t(grid.height) + size_t(y)] = 1;
            grid.rowMarked[size_t(y)] = 1;
            grid.columnMarked[size_t(x)] = 1;
        }
    }
    return grid;
}

// How many seams running from the first line to the last (one cell a line,
// at most one cell sideways from line to line, no two through one cell) can
// pass through unmarked cells: lines of length cells, count lines, stored one
// after the other. Sound, and kept to what the carver's own choice of seams
// reaches: the seams start on every unmarked cell of the first line and
// keep to their place, stepping one cell aside, left before right, where a
// mark stands in the way; a seam that finds no free cell is dropped. Seams
// that must wander far between marks at other heights are not counted: the
// carver, taking the cheapest seam first, does not keep room for them.
// Taken from the left, the seams found are seams of the picture carved by
// the ones before, as the carver takes them.
int clearSeams(const std::vector<std::uint8_t> &cells, int length, int count,
               const std::vector<std::uint8_t> &lineMarked)
{
    std::vector<int> seams;
    seams.reserve(size_t(length));
    for (int x = 0; x < length; ++x) {
        if (!cells[size_t(x)])
            seams.push_back(x);
    }
    std::vector<int> moved;
    moved.reserve(seams.size());
    for (int line = 1; line < count && !seams.empty(); ++line) {
        // A line without marks takes every seam where it is.
        if (!lineMarked[size_t(line)])
            continue;
        const std::uint8_t *marked = cells.data() + size_t(line) * size_t(length);
        moved.clear();
        int last = -1;
        for (const int at : seams) {
            for (const int step : {0, -1, 1}) {
                const int to = at + step;
                if (to > last && to < length && !marked[to]) {
                    moved.push_back(to);
                    last = to;
                    break;
                }
            }
        }
        seams.swap(moved);
    }
    return int(seams.size());
}

int markedLines(const std::vector<std::uint8_t> &lineMarked)
{
    return int(std::count(lineMarked.cbegin(), lineMarked.cend(), std::uint8_t(1)));
}

} // namespace

TargetRange::TargetRange(const QSize &imageSize, const QSize &smallest)
    : imageSize(imageSize),
      smallestWidth(std::max(1, smallest.width())),
      smallestHeight(std::max(1, smallest.height())),
      smallestHeightOnceNarrowed(smallestHeight),
      largest(imageSize * 3),
      marked(!smallest.isEmpty())
{
}

TargetRange TargetRange::fromMarks(const QSize &imageSize, const QImage &importantLayer)
{
    TargetRange range(imageSize, QSize(0, 0));
    if (importantLayer.size() != imageSize || importantLayer.isNull())
        return range;
    const QImage layer = importantLayer.format() == QImage::Format_ARGB32
                             ? importantLayer
                             : importantLayer.convertToFormat(QImage::Format_ARGB32);
    const MarkGrid grid = readMarks(layer);
    range.marked = markedLines(grid.rowMarked) > 0;
    const int width = grid.width;
    const int height = grid.height;
    range.smallestWidth =
        std::max(1, width - clearSeams(grid.rows, width, height, grid.rowMarked));
    range.smallestHeight =
        std::max(1, height - clearSeams(grid.columns, height, width, grid.columnMarked));
    range.smallestHeightOnceNarrowed =
        std::max(range.smallestHeight, markedLines(grid.rowMarked));
    return range;
}

QSize TargetRange::smallestAt(int width) const
{
    return QSize(smallestWidth,
                 width == imageSize.width() ? smallestHeight : smallestHeightOnceNarrowed);
}

QSize TargetRange::smallest() const
{
    return QSize(smallestWidth, smallestHeight);
}

QSize TargetRange::marksMinimum() const
{
    return marked ? smallest() : QSize(0, 0);
}

bool TargetRange::contains(const QSize &size) const
{
    const QSize least = smallestAt(size.width());
    return size.width() >= least.width() && size.height() >= least.height()
           && size.width() <= largest.width() && size.height() <= largest.height();
}

QSize TargetRange::raisedToMarks(const QSize &size) const
{
    QSize raised = size.expandedTo(QSize(std::min(smallestWidth, imageSize.width()), 1));
    const QSize least = smallestAt(raised.width());
    raised.setHeight(std::max(raised.height(), std::min(least.height(), imageSize.height())));
    return raised;
}

bool TargetRange::operator==(const TargetRange &other) const
{
    return imageSize == other.imageSize && smallestWidth == other.smallestWidth
           && smallestHeight == other.smallestHeight
           && smallestHeightOnceNarrowed == other.smallestHeightOnceNarrowed
           && largest == other.largest && marked == other.marked;
}
