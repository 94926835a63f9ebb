/*
 * Scans a mask layer once, row by row, for its marked pixels. A row's count is settled when the
 * row ends, while column counts build up in an array whose maximum is taken after the scan.
 */
#include "markedregion.h"

#include <QVector>

#include <algorithm>

MarkedRegion::MarkedRegion(const QImage &layer, Layer which)
{
    if (layer.isNull())
        return;
    const QImage argb = layer.format() == QImage::Format_ARGB32
                            ? layer
                            : layer.convertToFormat(QImage::Format_ARGB32);
    const int shift = which == Important ? 8 : 16;
    const int width = argb.width();
    QVector<int> inColumn(width, 0);
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        int inRow = 0;
        for (int x = 0; x < width; ++x) {
            // In a QRgb green starts at bit 8 and red at bit 16; a value of 128 counts as marked,
            // 127 does not.
            if (((line[x] >> shift) & 0xFF) < 128)
                continue;
            ++inRow;
            ++inColumn[x];
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (inRow == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        pixels += inRow;
        mostInRow = std::max(mostInRow, inRow);
    }
    // Keeps bounds null instead of building them from the start values.
    if (pixels == 0)
        return;
    bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    mostInColumn = *std::max_element(inColumn.cbegin(), inColumn.cend());
}
