#ifndef TRANSPARENCY_H
#define TRANSPARENCY_H

#include <QByteArray>
#include <QImage>

// Transparency on its way into a file. A format whose writer keeps no alpha
// (JPEG, BMP, the portable maps) would show the colours that transparent
// pixels hide; it gets the picture laid over white instead, as it looks on a
// white page. Other formats get the pixels as they are.

// Whether any pixel of image is less than fully opaque.
bool hasTransparentPixels(const QImage &image);

// Whether writing image in format (as the image writers name it, "jpg")
// fills its transparent parts with white.
bool fillsTransparency(const QImage &image, const QByteArray &format);

// The pixels the writer of format is given: image laid over white where
// fillsTransparency, at its own depth (a 16-bit picture stays 16-bit, for
// the writer to convert once), with its colour space and resolution; image
// itself otherwise. Null when memory is short.
QImage writablePixels(const QImage &image, const QByteArray &format);

#endif
