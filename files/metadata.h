#ifndef METADATA_H
#define METADATA_H

#include "picturemetadata.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <exiv2/exif.hpp>

#include <functional>

// Metadata carry-over: the EXIF, IPTC and XMP of a loaded file
// (PictureMetadata) travel with the document and are written back, with the
// program named in the IPTC, into every saved file whose format carries
// them. Metadata never stop a load: a problem reading them is swallowed. A
// save carries them whole or fails.

// Reads the EXIF block whose orientation the decoded pixels of a file's
// bytes (FileBytes) may need: that of a JPEG, TIFF, WebP or PNG, without its
// thumbnail. False when the file is of another format or its metadata
// cannot be read; exif then keeps what had been copied.
bool readExif(const QByteArray &bytes, Exiv2::ExifData &exif);

// Returns the orientation exif records (1 when it records none or cannot be
// read) and records 1 in its place: the caller turns the pixels upright
// (uprightImage), and the block must say so when it is written again.
long takeOrientation(Exiv2::ExifData &exif);

// Writes the metadata of a picture of this size into its encoded bytes, as
// its format carries them, replacing whatever metadata the bytes hold:
// metadata as PictureMetadata::forSavedPicture gives them, and the colour
// profile of the pixels (the ICC bytes, none when empty). JPEG, TIFF and PNG
// take EXIF, IPTC and XMP; WebP, which has no place for IPTC, EXIF and XMP
// with the IPTC entries merged into the XMP properties made for them; other
// formats carry none and keep their bytes. False, with the reason,
// when the metadata could not be written.
bool embedMetadata(QByteArray &encoded, const QSize &size, const PictureMetadata &metadata,
                   const QByteArray &iccProfile, QString &reason);

// Whether a picture saved under path keeps its metadata: whether the format
// its suffix names is one embedMetadata writes them into (JPEG, TIFF, PNG,
// WebP).
bool carriesMetadata(const QString &path);

// How every picture leaves the program: encoded in the format of the path's
// suffix, with its metadata (embedMetadata), written as one whole file
// (writeWholeFile; keep as there), so that the target is either as it was
// or the complete new picture. False, with the reason where there is one,
// when anything on the way failed.
bool writePicture(const QImage &image, const QString &path, int quality,
                  const PictureMetadata &metadata, QString &reason,
                  const std::function<bool()> &keep = {});

#endif
