#ifndef ORIENTATION_H
#define ORIENTATION_H

#include "filebytes.h"
#include "picturemetadata.h"

#include <QImage>
#include <QString>

// The stored pixels of a photograph turned and mirrored as its EXIF
// orientation (1 to 8) says, so that they show as the camera saw them; any
// other value leaves them as stored. The colour space is kept. Null when
// memory is short.
QImage uprightImage(const QImage &stored, long orientation);

// Reads the picture file at path as it is to be shown: decoded and turned
// upright, with its metadata for the carry-over in metadata (left as they
// were when the file has none Exiv2 can read). Null when the file cannot be
// read; read as for readImageFile.
QImage readUprightImage(const QString &path, PictureMetadata &metadata,
                        FileBytes::Status *read = nullptr);

#endif
