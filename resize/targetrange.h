#ifndef TARGETRANGE_H
#define TARGETRANGE_H

#include <QSize>

// The sizes a picture may be resized to, in the window and on the command
// line alike: no smaller than its Important marks span (and one pixel), no
// larger than three times the picture.
struct TargetRange
{
    // importantExtent: the width and height the Important marks span.
    TargetRange(const QSize &imageSize, const QSize &importantExtent);

    bool contains(const QSize &size) const;

    QSize smallest;
    QSize largest;
};

#endif
