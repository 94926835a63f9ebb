#include "strokepainting.h"

#include <QImage>
#include <QPainter>

void beginLayerPainting(QPainter &painter, QImage *layer, bool erase)
{
    painter.begin(layer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (erase)
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
}

void drawStroke(QPainter &painter, const QVector<QPoint> &points, QRgb color, int width)
{
    painter.setPen(QPen(QBrush(QColor::fromRgba(color)), width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    if (points.size() > 1 && points.count(points.first()) == points.size())
        painter.drawPoint(points.first());
    else if (!points.isEmpty())
        painter.drawPolyline(points.constData(), points.size());
}
