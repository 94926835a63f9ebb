/*
 * Paints a made-up picture of the given size and returns it by value. Layers go down back to front
 * with one painter, then the grain is added straight to the pixel rows. Blobs, shapes and grain
 * draw from one generator in sequence, so an added or dropped draw changes what follows it.
 */
#ifndef PHOTOGRAPH_H
#define PHOTOGRAPH_H

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

// Sky and ground gradients, soft blobs, hard-edged shapes and film grain:
// smooth areas for the seams to take and detail for them to avoid.
inline QImage photograph(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    QLinearGradient sky(0, 0, 0, h * 0.55);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(190, 215, 235));
    painter.fillRect(0, 0, w, int(h * 0.55), sky);
    QLinearGradient ground(0, h * 0.55, 0, h);
    ground.setColorAt(0, QColor(90, 120, 60));
    ground.setColorAt(1, QColor(50, 60, 30));
    // Starts at the same truncated row where the sky stops, so the strips meet: for h = 333 the
    // sky fills 183 rows and the ground the other 150.
    painter.fillRect(0, int(h * 0.55), w, h - int(h * 0.55), ground);

    QRandomGenerator random(2024);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF centre(random.bounded(w), random.bounded(h));
        const qreal radius = 50 + random.bounded(h / 6);
        QRadialGradient blob(centre, radius);
        const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256));
        blob.setColorAt(0, colour);
        blob.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setBrush(blob);
        painter.drawEllipse(centre, radius, radius);
    }
    for (int i = 0; i < 25; ++i) {
        painter.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
        const QRect box(random.bounded(w), int(h * 0.3) + random.bounded(h / 2),
                        30 + random.bounded(w / 12), 30 + random.bounded(h / 5));
        if (i % 2)
            painter.drawRect(box);
        else
            painter.drawEllipse(box);
    }
    // Painting must be finished before the rows are written directly.
    painter.end();

    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // One draw serves three channels, four bits apiece, shifting them by -8 to 7: 0x2F0
            // gives red -8, green +7 and blue -6. Clamping then keeps a red of 3 from going below
            // 0.
            const quint32 grain = random.generate();
            const int r = qRed(line[x]) + int(grain & 15) - 8;
            const int g = qGreen(line[x]) + int((grain >> 4) & 15) - 8;
            const int b = qBlue(line[x]) + int((grain >> 8) & 15) - 8;
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

#endif
