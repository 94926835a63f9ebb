#ifndef EXIV2ACCESS_H
#define EXIV2ACCESS_H

#include <QByteArray>

#include <exiv2/image.hpp>

// How the program reaches Exiv2. Exiv2 keeps process-wide state (its log
// level, whether it reads ISO BMFF files, the XMP toolkit), set up once
// here before any use, from whichever thread comes first.

// Sets Exiv2 up, once: silent (it warns on stderr about every oddity of a
// file; the program keeps metadata problems to itself), reading HEIF, AVIF,
// JPEG XL and CR3 containers, and with the XMP toolkit started under a lock
// for the namespaces files bring.
void prepareExiv2();

// An Exiv2 image over bytes, which must outlive it (Exiv2 copies them on its
// first write only), the format found from the content. Throws as Exiv2
// does for bytes of no format it knows.
Exiv2::Image::AutoPtr openExiv2Image(const QByteArray &bytes);

// Image::readMetadata and Image::writeMetadata, one image at a time in the
// process: the XMP toolkit parses and writes packets on state of its own,
// and two threads at once (the command-line resizer runs several pictures)
// lose packets without a word. Throw as those do.
void readMetadataOf(Exiv2::Image &image);
void writeMetadataOf(Exiv2::Image &image);

#endif
