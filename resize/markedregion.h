#ifndef MARKEDREGION_H
#define MARKEDREGION_H

#include <QImage>
#include <QRect>

// Where the marks of one mask layer lie, and how many seams it takes at least
// to carve them all away: a seam takes one pixel of each row (or column) it
// crosses, so the row holding the most marked pixels needs that many seams.
struct MarkedRegion
{
    enum Layer { Important, Unimportant };

    MarkedRegion() = default;
    // Reads an ARGB32 layer as the carver does: a pixel is marked where the
    // layer's own component (green or red) is at least half on. A null
    // layer has no marks.
    MarkedRegion(const QImage &layer, Layer which);

    bool isEmpty() const { return pixels == 0; }

    qint64 pixels = 0;
    // Inclusive, null when nothing is marked.
    QRect bounds;
    // Vertical seams needed (the most marked pixels in any row), and
    // horizontal seams needed (the most in any column).
    int mostInRow = 0;
    int mostInColumn = 0;
};

#endif
