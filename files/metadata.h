#ifndef METADATA_H
#define METADATA_H

#include <QString>

#include <exiv2/exif.hpp>

class QImage;

// Metadata carry-over: the EXIF block of a loaded file travels with the
// document and is written back, with a small IPTC block naming the program,
// into JPEG and TIFF files on save. Metadata never stop a load or a save:
// every problem is swallowed.

// Reads the EXIF block of the file at path into exif, without its thumbnail.
// Turns image upright for the orientations 3, 6 and 8 and then records
// orientation 1 in exif for every value other than 1 (mirrored orientations
// leave the pixels alone). On failure exif keeps what had been copied and
// image what had been done.
void captureMetadata(const QString &path, QImage &image, Exiv2::ExifData &exif);

// Writes the IPTC block and, when it is not empty, exif into the file at
// path, replacing whatever metadata it has.
void writeMetadata(const QString &path, const Exiv2::ExifData &exif);

#endif
