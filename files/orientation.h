#ifndef ORIENTATION_H
#define ORIENTATION_H

#include "imagefile.h"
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
// were when the file has none Exiv2 can read). The orientation is applied
// once, by whoever holds it: the EXIF block's for JPEG, TIFF, WebP and PNG;
// the container's, the codestream's or the camera's for the rest (HEIF,
// AVIF, JPEG XL, camera raw), whose readers turn the pixels themselves.
// Either way the metadata say 1 afterwards, as the pixels are upright. Null
// when the file cannot be read; status, when given, says how reading it
// went.
QImage readUprightImage(const QString &path, PictureMetadata &metadata,
                        ImageFileStatus *status = nullptr);

#endif
