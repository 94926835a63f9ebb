#ifndef ORIENTATION_H
#define ORIENTATION_H

#include <QImage>

// The stored pixels of a photograph turned and mirrored as its EXIF
// orientation (1 to 8) says, so that they show as the camera saw them; any
// other value leaves them as stored. The colour space is kept. Null when
// memory is short.
QImage uprightImage(const QImage &stored, long orientation);

#endif
