#ifndef SOBELENERGY_H
#define SOBELENERGY_H

#include <lqr.h>

// The carver's energy function: the magnitude of the brightness gradient,
// from a 3x3 Sobel operator scaled by 1/8 so that a ramp of step s gives s.
// Needs a reading window of radius 1 with the brightness reader; the position,
// the image size and the extra data do not matter.
gfloat sobelEnergy(gint x, gint y, gint width, gint height, LqrReadingWindow *window,
                   gpointer extraData);

#endif
