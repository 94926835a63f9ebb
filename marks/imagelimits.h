#ifndef IMAGELIMITS_H
#define IMAGELIMITS_H

#include <QSize>
#include <QtGlobal>

// Images larger than this many pixels are refused before anything of their
// size is allocated: a file's header, or a state left behind by the program,
// can claim any size. 256 megapixels (1 GiB at four bytes a pixel) is well
// above any camera.
constexpr qint64 MaxImagePixels = 256LL * 1024 * 1024;

// True for a size with both sides positive and no more than MaxImagePixels,
// computed without overflow.
constexpr bool isAllowedImageSize(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxImagePixels && height <= MaxImagePixels
           && width * height <= MaxImagePixels;
}

inline bool isAllowedImageSize(const QSize &size)
{
    return isAllowedImageSize(size.width(), size.height());
}

#endif
