#ifndef REMOVALSCENE_H
#define REMOVALSCENE_H

// A drawn scene for the removal's tests: a textured field, an object of a
// colour of its own to carve away, and a checked block to keep.

#include "carvingfixtures.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace RemovalScene {

constexpr QRgb importantColor = 0xFF00FF00;
constexpr QRgb unimportantColor = 0xFFFF0000;

// The object to remove has a colour of its own, found nowhere else.
constexpr QRgb objectColor = 0xFFFF00FF;

// A textured field: sky and ground with shapes and grain, never magenta.
inline QImage texture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), size.height() / 2, QColor(70, 120, 190));
    painter.fillRect(0, size.height() / 2, size.width(), size.height(), QColor(80, 110, 50));
    QRandomGenerator random(11);
    for (int i = 0; i < 30; ++i) {
        painter.setBrush(QColor(random.bounded(60, 200), random.bounded(60, 200), 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())),
                            4 + random.bounded(12), 4 + random.bounded(12));
    }
    painter.end();
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = random.bounded(-6, 7);
            line[x] = qRgb(qBound(0, qRed(line[x]) + grain, 255),
                           qBound(0, qGreen(line[x]) + grain, 255),
                           qBound(0, qBlue(line[x]) + grain, 255));
        }
    }
    return image;
}

// A checked block that no carving could make up: kept, it keeps every pixel.
inline QImage keeper(const QSize &size)
{
    QImage block(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            block.setPixel(x, y, (x / 3 + y / 3) % 2 ? qRgb(250, 240, 20) : qRgb(10, 20, 120));
    }
    return block;
}

struct Scene
{
    QImage image;
    QImage important;
    QImage unimportant;
    QRect object;
    QRect kept;
};

// The object is marked unimportant where its pixels are, in an ellipse; the
// keeper is marked important over its whole block. Either may be left out
// with a null rectangle.
inline Scene scene(const QSize &size, const QRect &object, const QRect &kept)
{
    Scene s{texture(size), CarvingFixtures::emptyLayer(size), CarvingFixtures::emptyLayer(size),
            object, kept};
    QPainter painter(&s.image);
    painter.setPen(Qt::NoPen);
    if (object.isValid()) {
        painter.setBrush(QColor::fromRgb(objectColor));
        painter.drawEllipse(object);
        QPainter unimportant(&s.unimportant);
        unimportant.setPen(Qt::NoPen);
        unimportant.setBrush(QColor::fromRgba(unimportantColor));
        unimportant.drawEllipse(object.adjusted(-1, -1, 1, 1));
    }
    if (kept.isValid()) {
        painter.drawImage(kept.topLeft(), keeper(kept.size()));
        QPainter(&s.important).fillRect(kept, QColor::fromRgba(importantColor));
    }
    return s;
}

inline int count(const QImage &image, QRgb value)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += line[x] == value;
    }
    return n;
}

} // namespace RemovalScene

#endif
