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
    if (points.size() == 1)
        painter.drawPoint(points.first());
    // A polyline's joins cover other pixels than the round caps of its
    // pieces drawn one by one.
    for (int i = 1; i < points.size(); ++i) {
        if (points.at(i) == points.at(i - 1))
            painter.drawPoint(points.at(i));
        else
            painter.drawPolyline(points.constData() + i - 1, 2);
    }
}
