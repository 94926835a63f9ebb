#ifndef PRESETFIT_H
#define PRESETFIT_H

#include <QSize>

// One aspect-ratio preset applied to an image.
struct PresetFitRequest
{
    QSize imageSize;
    // Extent of the important marks: Minimize never goes below it.
    QSize minimumSize;
    // The ratio with the larger number first; it always belongs to the long side.
    QSize preset;
    // Grow one side (true) or shrink one side (false).
    bool maximize = true;
};

// The target size for a preset. The result is not bounded to any range: the
// caller's spin boxes do that. A preset without two positive numbers leaves
// the image size as it is.
QSize presetFit(const PresetFitRequest &request);

#endif
