#ifndef MARKLAYERS_H
#define MARKLAYERS_H

#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QRgb>
#include <QVector>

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
    // One unmarked layer of the given size.
    static QImage emptyLayer(const QSize &size);
    // The width and height that bounds of marks span: 0 by 0 for null bounds.
    static QSize extent(const QRect &bounds);

    // Makes layers whose pixels are set the way the encoding wants them
    // consistent: important marks win where both layers mark a pixel, and
    // the bounds enclose exactly the marks.
    void settle();
    // Paints the areas inside the outlines (in the picture's pixels) as
    // Important marks, over whatever was marked there, and settles.
    void markImportant(const QVector<QPolygon> &outlines);
    bool isEmpty() const;
    QSize size() const;

    QImage important;
    QImage unimportant;
    QRect importantBounds;
    QRect unimportantBounds;
};

#endif
