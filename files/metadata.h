#ifndef METADATA_H
#define METADATA_H

#include <QByteArray>
#include <QString>

#include <exiv2/exif.hpp>

// Metadata carry-over: the EXIF block of a loaded file travels with the
// document and is written back, with a small IPTC block naming the program,
// into JPEG and TIFF files on save. Metadata never stop a load or a save:
// every problem is swallowed.

// Reads the EXIF block of the file at path into exif, without its thumbnail,
// and returns the orientation the file records (1 when it records none).
// The caller turns the pixels upright (uprightImage), so exif records
// orientation 1. On failure exif keeps what had been copied.
long captureMetadata(const QString &path, Exiv2::ExifData &exif);

// Writes the IPTC block, exif when it is not empty, and the colour profile
// of the pixels (the ICC bytes, none when empty) into the file at path,
// replacing whatever metadata it has.
void writeMetadata(const QString &path, const Exiv2::ExifData &exif, const QByteArray &iccProfile);

#endif
