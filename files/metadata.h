#ifndef METADATA_H
#define METADATA_H

#include <QByteArray>
#include <QImage>
#include <QString>

#include <exiv2/exif.hpp>

#include <functional>

// Metadata carry-over: the EXIF block of a loaded file travels with the
// document and is written back, with a small IPTC block naming the program,
// into JPEG and TIFF files on save. Metadata never stop a load: a problem
// reading them is swallowed. A save carries them whole or fails.

// Reads the EXIF block of a file's bytes (FileBytes) into exif, without its
// thumbnail. False when the file is no JPEG, TIFF, WebP or PNG or its
// metadata cannot be read; exif then keeps what had been copied.
bool readExif(const QByteArray &bytes, Exiv2::ExifData &exif);

// Returns the orientation exif records (1 when it records none or cannot be
// read) and records 1 in its place: the caller turns the pixels upright
// (uprightImage), and the block must say so when it is written again.
long takeOrientation(Exiv2::ExifData &exif);

// Writes the metadata of a picture into its encoded bytes, as its format
// carries them: for JPEG and TIFF the IPTC block, exif when it is not empty
// and the colour profile of the pixels (the ICC bytes, none when empty),
// replacing whatever metadata the bytes hold; other formats carry none and
// keep their bytes. False, with the reason, when the metadata could not be
// written.
bool embedMetadata(QByteArray &encoded, const Exiv2::ExifData &exif,
                   const QByteArray &iccProfile, QString &reason);

// How every picture leaves the program: encoded in the format of the path's
// suffix, with its metadata (embedMetadata), written as one whole file
// (writeWholeFile; keep as there), so that the target is either as it was
// or the complete new picture. False, with the reason where there is one,
// when anything on the way failed.
bool writePicture(const QImage &image, const QString &path, int quality,
                  const Exiv2::ExifData &exif, QString &reason,
                  const std::function<bool()> &keep = {});

#endif
