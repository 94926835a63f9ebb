#include "marklayers.h"

#include <QPainter>

namespace {

QRect markedBounds(const QImage &layer)
{
    int left = layer.width(), top = layer.height(), right = -1, bottom = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (!line[x])
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

MarkLayers MarkLayers::empty(const QSize &size)
{
    MarkLayers marks;
    marks.important = emptyLayer(size);
    marks.unimportant = emptyLayer(size);
    return marks;
}

QImage MarkLayers::emptyLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(0);
    return layer;
}

QSize MarkLayers::extent(const QRect &bounds)
{
    return bounds.isValid() ? bounds.size() : QSize(0, 0);
}

void MarkLayers::settle()
{
    for (int y = 0; y < important.height(); ++y) {
        const QRgb *kept = reinterpret_cast<const QRgb *>(important.constScanLine(y));
        QRgb *given = reinterpret_cast<QRgb *>(unimportant.scanLine(y));
        for (int x = 0; x < important.width(); ++x) {
            if (kept[x])
                given[x] = 0;
        }
    }
    importantBounds = markedBounds(important);
    unimportantBounds = markedBounds(unimportant);
}

void MarkLayers::markImportant(const QVector<QPolygon> &outlines)
{
    QPainter painter(&important);
    painter.setPen(QColor::fromRgba(importantColor));
    painter.setBrush(QColor::fromRgba(importantColor));
    for (const QPolygon &outline : outlines)
        painter.drawPolygon(outline);
    painter.end();
    settle();
}

bool MarkLayers::isEmpty() const
{
    return !importantBounds.isValid() && !unimportantBounds.isValid();
}

QSize MarkLayers::size() const
{
    return important.size();
}
