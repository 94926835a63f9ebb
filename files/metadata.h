#ifndef METADATA_H
#define METADATA_H

#include <QByteArray>
#include <QImage>
#include <QString>

#include <exiv2/exif.hpp>

#include <functional>

// Metadata carry-over: the EXIF block of a loaded file travels with the
// document and is written back, with a small IPTC block naming the program,
// into JPEG and TIFF files on save. Metadata never stop a load or a save:
// every problem is swallowed.

// Reads the EXIF block of a file's bytes (FileBytes) into exif, without its
// thumbnail. False when the file is no JPEG or TIFF or its metadata cannot
// be read; exif then keeps what had been copied.
bool readExif(const QByteArray &bytes, Exiv2::ExifData &exif);

// Returns the orientation exif records (1 when it records none or cannot be
// read) and records 1 in its place: the caller turns the pixels upright
// (uprightImage), and the block must say so when it is written again.
long takeOrientation(Exiv2::ExifData &exif);

// Writes the IPTC block, exif when it is not empty, and the colour profile
// of the pixels (the ICC bytes, none when empty) into the file at path,
// replacing whatever metadata it has.
void writeMetadata(const QString &path, const Exiv2::ExifData &exif, const QByteArray &iccProfile);

// How every picture leaves the program: the pixels as writeImageFile writes
// them (keep as there), then exif and the image's colour profile. False when
// the pixels could not be written.
bool writePicture(const QImage &image, const QString &path, int quality,
                  const Exiv2::ExifData &exif, const std::function<bool()> &keep = {});

#endif
