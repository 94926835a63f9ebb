#include "presetfit.h"

QSize presetFit(const PresetFitRequest &request)
{
    const QSize &image = request.imageSize;
    const int p = request.preset.width();
    const int q = request.preset.height();
    if (p <= 0 || q <= 0)
        return image;

    // Work on long and short sides so that one rule serves both orientations;
    // a square image counts as landscape.
    const bool landscape = image.width() >= image.height();
    const int longSide = landscape ? image.width() : image.height();
    const int shortSide = landscape ? image.height() : image.width();
    const int minLong = landscape ? request.minimumSize.width() : request.minimumSize.height();
    const int minShort = landscape ? request.minimumSize.height() : request.minimumSize.width();

    // Truncating division keeps both results exact multiples of the ratio.
    const int shortFit = (longSide / p) * q;
    const int longFit = (shortSide / q) * p;

    int newLong = longSide;
    int newShort = shortSide;
    if (request.maximize) {
        if (longSide < longFit)
            newLong = longFit;
        else
            newShort = shortFit;
    } else if (longFit >= minLong && shortFit >= minShort) {
        if (longSide > longFit)
            newLong = longFit;
        else
            newShort = shortFit;
    } else {
        // Shrinking would cut into the important marks: start from their
        // long side instead.
        newLong = minLong;
        newShort = (minLong / p) * q;
    }

    return landscape ? QSize(newLong, newShort) : QSize(newShort, newLong);
}
