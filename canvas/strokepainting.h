#ifndef STROKEPAINTING_H
#define STROKEPAINTING_H

#include <QPoint>
#include <QRgb>
#include <QVector>

class QImage;
class QPainter;

// How marks go into a mask layer. The marker paints a stroke live and its
// command paints it again at every redo: both go through here, so that both
// leave the same pixels.

// Opens painter on a layer: without antialiasing, since a layer holds only
// its one colour, and clearing instead of painting when erase is set.
void beginLayerPainting(QPainter &painter, QImage *layer, bool erase);

// The marker's round brush of the given width along points, one piece
// between two points after the other, as the marker paints them while the
// mouse moves, so that a redo leaves exactly the pixels of the live stroke.
// A piece that never left its point (a click) leaves a disc, where Qt would
// draw nothing for a line of zero length.
void drawStroke(QPainter &painter, const QVector<QPoint> &points, QRgb color, int width);

#endif
