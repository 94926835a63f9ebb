#ifndef ORIENTATION_H
#define ORIENTATION_H

#include "filebytes.h"

#include <QImage>
#include <QString>

#include <exiv2/exif.hpp>

// The stored pixels of a photograph turned and mirrored as its EXIF
// orientation (1 to 8) says, so that they show as the camera saw them; any
// other value leaves them as stored. The colour space is kept. Null when
// memory is short.
QImage uprightImage(const QImage &stored, long orientation);

// Reads the picture file at path as it is to be shown: decoded and turned
// upright, with its EXIF block for the carry-over in exif. Null when the
// file cannot be read; read as for readImageFile.
QImage readUprightImage(const QString &path, Exiv2::ExifData &exif,
                        FileBytes::Status *read = nullptr);

#endif
