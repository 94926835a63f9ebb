#ifndef PICTUREMETADATA_H
#define PICTUREMETADATA_H

#include <QByteArray>
#include <QSize>

#include <exiv2/exif.hpp>
#include <exiv2/iptc.hpp>
#include <exiv2/xmp_exiv2.hpp>

// What a picture file tells about the picture beside its pixels, as Exiv2
// decodes it: its EXIF, IPTC and XMP. Captured from the bytes the pixels
// come from, kept with the document, and written into every file saved
// from it whose format carries them.
struct PictureMetadata
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;

    bool empty() const;
    void clear();

    // The metadata in the bytes of a picture file (FileBytes), of any format
    // Exiv2 reads, as they belong to the picture the program shows: without
    // the thumbnail and the file's other pictures (previews, sub-images),
    // and with the orientation 1, since the program's pixels are upright.
    // False, leaving metadata as it was, when Exiv2 cannot read them.
    static bool read(const QByteArray &bytes, PictureMetadata &metadata);

    // These metadata as a picture of this size saved by the program carries
    // them: the pixel dimensions of the new size, nothing that described the
    // source's encoding (compression, bits per sample, strips), and the IPTC
    // naming the program, set among the IPTC entries the source had.
    PictureMetadata forSavedPicture(const QSize &size) const;
};

#endif
