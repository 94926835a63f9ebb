#ifndef TARGETRANGE_H
#define TARGETRANGE_H

#include <QImage>
#include <QSize>

// The sizes a picture may be carved to, in the window and on the command
// line alike, without removing an Important pixel: no larger than three
// times the picture, no smaller than its Important marks let seams pass, and
// never below one pixel.
//
// The width is carved first, so the smallest width holds whatever the
// height. The smallest height depends on the width: while the width stays,
// it is counted like the width, by columns; once the width changes, the
// columns have moved and only the rows without a mark are sure to stay clear.
struct TargetRange
{
    TargetRange() = default;
    // The smallest sizes given: the same smallest height at any width.
    TargetRange(const QSize &imageSize, const QSize &smallest);
    // The smallest sizes counted on an ARGB32 Important layer of the
    // picture's size, read as the carver reads it (green at least half on).
    static TargetRange fromMarks(const QSize &imageSize, const QImage &importantLayer);

    // The smallest size the marks allow for a target of this width.
    QSize smallestAt(int width) const;
    // The smallest size with the width unchanged, the smallest width.
    QSize smallest() const;
    // The same as far as the marks ask for it: 0 by 0 without marks, where
    // only the one-pixel floor bounds the range.
    QSize marksMinimum() const;
    bool contains(const QSize &size) const;
    // size raised, side by side, to the smallest the marks allow; never
    // above the picture's own side.
    QSize raisedToMarks(const QSize &size) const;

    bool operator==(const TargetRange &other) const;
    bool operator!=(const TargetRange &other) const { return !(*this == other); }

    QSize imageSize;
    int smallestWidth = 1;
    int smallestHeight = 1;
    int smallestHeightOnceNarrowed = 1;
    QSize largest;
    bool marked = false;
};

#endif
