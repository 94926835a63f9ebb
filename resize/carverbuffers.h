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
// (Grayscale8, Grayscale16, or Indexed8 whose colour table is the grey ramp
// or absent) stays one channel; an image of four 8-bit or four 16-bit
// channels in the carver's order stays as it is; one of more than 8 bits a
// channel becomes RGBX64, or RGBA64 when it has alpha, anything else RGB32,
// or ARGB32 when it has alpha, so that no colour is lost. Null when memory
// is short.
QImage carvableImage(const QImage &image);
// The same at 8 bits a channel, for a carving that is only looked at (the
// live preview): a 16-bit image becomes its 8-bit counterpart.
QImage eightBitCarvableImage(const QImage &image);
// The number of channels a pixel of a carvable image has in the carver, and
// the depth of each: 16 bits for a 16-bit image, 8 otherwise.
int carverChannels(const QImage &carvable);
LqrColDepth carverDepth(const QImage &carvable);

// Null when memory is short.
CarverBuffer allocateCarverBuffer(qsizetype bytes);
// Hands back to the system the memory of carvers let go: the allocator keeps
// the blocks a thread freed for its own next allocations, which a carver of
// another size, or none, never reuses, while a full-size carving runs beside.
void returnFreedCarverMemory();

// Rows top to bottom, one grey byte a pixel, or red, green, blue, alpha from
// the 32-bit value 0xAARRGGBB; for a 16-bit image the 16-bit grey level, or
// red, green, blue and alpha, as the image holds them. Null when memory is
// short.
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

// The carver's current image in the given carvable format, which has the
// carver's channels and depth; a grey indexed image gets the 256-step grey
// ramp. Null when memory is short.
QImage unpackImage(LqrCarver *carver, QImage::Format format);

#endif
