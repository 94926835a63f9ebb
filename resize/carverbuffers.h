#ifndef CARVERBUFFERS_H
#define CARVERBUFFERS_H

#include <QImage>

#include <lqr.h>
#include <memory>

// The byte buffers exchanged with the carver, and the conversions between
// them and images.

// Freed with g_free, as the carver frees the image buffer it was given.
struct CarverBufferDeleter
{
    void operator()(guchar *buffer) const { g_free(buffer); }
};
using CarverBuffer = std::unique_ptr<guchar[], CarverBufferDeleter>;

// The image in a layout the carver can take as it is: a true grey image
// (Grayscale8, or Indexed8 whose colour table is the grey ramp or absent)
// stays one channel; a 32-bit image of four 8-bit channels stays as it is;
// anything else becomes RGB32, or ARGB32 when it has alpha, so that no colour
// is lost. Null when memory is short.
QImage carvableImage(const QImage &image);
// The number of bytes a pixel of a carvable image takes in the carver.
int carverChannels(const QImage &carvable);

// Null when memory is short.
CarverBuffer allocateCarverBuffer(qsizetype bytes);

// Rows top to bottom, one grey byte a pixel, or red, green, blue, alpha from
// the 32-bit value 0xAARRGGBB. Null when memory is short.
CarverBuffer packImage(const QImage &carvable);
// One byte a pixel of an ARGB32 mask layer into a buffer of width x height
// bytes: 255 where the important layer holds an important (green) mark, and
// where the unimportant layer holds an unimportant (red) mark; 0 elsewhere.
void packImportantBias(const QImage &importantLayer, guchar *bias);
void packUnimportantBias(const QImage &unimportantLayer, guchar *bias);

// Both layers' marks as the two channels of one buffer, for a carver that
// carries them along the seams: the important byte, then the unimportant
// byte of each pixel, as in the bias buffers. Null when memory is short.
CarverBuffer packMarks(const QImage &importantLayer, const QImage &unimportantLayer);
// A mask layer back from the carried marks, in the layer's own colour. An
// enlargement averages the pixels beside an inserted seam: a byte of at
// least 128 counts as a mark. Null when memory is short.
QImage unpackImportantLayer(LqrCarver *marks);
QImage unpackUnimportantLayer(LqrCarver *marks);

// The carver's current image in the given carvable format; a grey indexed
// image gets the 256-step grey ramp. Null when memory is short.
QImage unpackImage(LqrCarver *carver, QImage::Format format);

#endif
