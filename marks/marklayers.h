#ifndef MARKLAYERS_H
#define MARKLAYERS_H

#include <QImage>
#include <QRect>
#include <QRgb>

// The marks of a picture as values, in the encoding the canvas holds and the
// carving reads: two ARGB32 layers of the picture's size, each pixel 0
// (unmarked) or its layer's colour, and the bounds of each layer's marks
// (inclusive, null when the layer has none).
struct MarkLayers
{
    static constexpr QRgb unimportantColor = 0xFFFF0000;
    static constexpr QRgb importantColor = 0xFF00FF00;

    // Unmarked layers of the given size.
    static MarkLayers empty(const QSize &size);

    // Makes layers whose pixels are set the way the encoding wants them
    // consistent: important marks win where both layers mark a pixel, and
    // the bounds enclose exactly the marks.
    void settle();
    bool isEmpty() const;
    QSize size() const;

    QImage important;
    QImage unimportant;
    QRect importantBounds;
    QRect unimportantBounds;
};

#endif
