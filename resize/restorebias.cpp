#include "restorebias.h"

#include "marklayers.h"

#include <algorithm>
#include <cmath>

namespace {

// One line across the seams: a row when columns were taken, a column when
// rows were.
struct Line
{
    const uchar *bits;
    qsizetype step;
    int length;

    QRgb operator[](int i) const
    {
        return *reinterpret_cast<const QRgb *>(bits + i * step);
    }
};

Line line(const QImage &image, int index, bool rows)
{
    const qsizetype pixel = sizeof(QRgb);
    if (rows)
        return {image.constScanLine(index), pixel, image.width()};
    return {image.constBits() + index * pixel, image.bytesPerLine(), image.height()};
}

// Where in the original line each pixel of the reduced one came from; false
// when the reduced line is not the original one with pixels left out.
bool match(const Line &original, const Line &reduced, QVector<int> &from)
{
    int kept = 0;
    for (int i = 0; i < original.length && kept < reduced.length; ++i) {
        if (original[i] == reduced[kept])
            from[kept++] = i;
    }
    return kept == reduced.length;
}

} // namespace

QImage restoreBias(const QImage &original, const QVector<float> &originalEnergy,
                   const QImage &reduced, const QVector<float> &reducedEnergy)
{
    QImage bias = MarkLayers::emptyLayer(reduced.size());
    if (bias.isNull() || original.isNull()
        || originalEnergy.size() != qsizetype(original.width()) * original.height()
        || reducedEnergy.size() != qsizetype(reduced.width()) * reduced.height())
        return bias;
    const bool rows = reduced.width() < original.width();
    if (rows ? reduced.height() != original.height() : reduced.width() != original.width())
        return bias;
    // Compared at eight bits a channel: the carving moves pixels whole, so
    // equal pixels stay equal at any depth.
    const QImage from = original.convertToFormat(QImage::Format_ARGB32);
    const QImage to = reduced.convertToFormat(QImage::Format_ARGB32);
    if (from.isNull() || to.isNull())
        return bias;

    const int lines = rows ? to.height() : to.width();
    const int length = rows ? to.width() : to.height();
    QVector<int> source(length);
    for (int index = 0; index < lines; ++index) {
        if (!match(line(from, index, rows), line(to, index, rows), source))
            continue;
        for (int i = 0; i < length; ++i) {
            const int x = rows ? i : index;
            const int y = rows ? index : i;
            const int originalX = rows ? source[i] : index;
            const int originalY = rows ? index : source[i];
            const float excess = reducedEnergy[qsizetype(y) * to.width() + x]
                                 - originalEnergy[qsizetype(originalY) * from.width() + originalX];
            if (excess <= 0.0f)
                continue;
            const int level = std::min(255, int(std::lround(255.0f * excess / restoreBiasCeiling)));
            reinterpret_cast<QRgb *>(bias.scanLine(y))[x] = qRgba(level, 0, 0, 255);
        }
    }
    return bias;
}
