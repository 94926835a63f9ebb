#ifndef REMOVALRESULT_H
#define REMOVALRESULT_H

#include <QImage>
#include <QMetaType>
#include <QRect>

// What a removal of the marked content made: with Removed, the carved image
// and the important marks where the seams left them; otherwise nothing.
struct RemovalResult
{
    enum Outcome {
        Removed,
        Canceled,
        Failed,
        // The unimportant layer holds no marks.
        NothingMarked,
        // The seams through the marked region also took important marks.
        CannotRemove
    };

    Outcome outcome = Failed;
    QImage image;
    // An ARGB32 layer of the image's size, and the bounds of its marks.
    QImage importantLayer;
    QRect importantBounds;
};

Q_DECLARE_METATYPE(RemovalResult)

#endif
