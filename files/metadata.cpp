#include "metadata.h"

#include "exiv2access.h"
#include "imagefile.h"
#include "wholefile.h"
#include "writefailure.h"

#include <QColorSpace>

#include <exiv2/exiv2.hpp>
// Not among the headers exiv2.hpp includes.
#include <exiv2/pngimage.hpp>
#include <exiv2/webpimage.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// The image if it is of a format whose EXIF block the program reads: JPEG
// and TIFF, which it carries metadata through, and WebP and PNG, whose
// pixels need the block's orientation; null for any other.
Exiv2::Image::AutoPtr carrierOnly(Exiv2::Image::AutoPtr image)
{
    switch (image->imageType()) {
    case Exiv2::ImageType::jpeg:
    case Exiv2::ImageType::tiff:
    case Exiv2::ImageType::webp:
    case Exiv2::ImageType::png:
        break;
    default:
        image.reset();
    }
    return image;
}

void setColourProfile(Exiv2::Image &target, const QByteArray &iccProfile)
{
    // Exiv2 writes only the profile it holds, and the encoded one was not
    // read: without it the colours would shift. The bytes go on as the
    // source had them, even those Qt could not make sense of.
    if (!iccProfile.isEmpty()) {
        Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte *>(iccProfile.constData()),
                               iccProfile.size());
        target.setIccProfile(profile, false);
    }
}

// The EXIF, IPTC and XMP a save gives a file that has a place for each.
void setExifIptcAndXmp(Exiv2::Image &target, const PictureMetadata &metadata)
{
    if (!metadata.exif.empty())
        target.setExifData(metadata.exif);
    target.setIptcData(metadata.iptc);
    if (!metadata.xmp.empty())
        target.setXmpData(metadata.xmp);
}

// The target is not read first, so these are exactly the metadata it gets.
void writeJpegOrTiff(Exiv2::Image &target, const PictureMetadata &metadata,
                     const QByteArray &iccProfile)
{
    setExifIptcAndXmp(target, metadata);
    setColourProfile(target, iccProfile);
}

// Exiv2 gives a profile it did not read no name, and libpng refuses an
// unnamed one: the profile Qt's writer put into the PNG is read and kept,
// and any other metadata read there is replaced.
void writePng(Exiv2::Image &target, const PictureMetadata &metadata, const QByteArray &)
{
    readMetadataOf(target);
    target.clearExifData();
    target.clearIptcData();
    target.clearXmpData();
    target.clearComment();
    setExifIptcAndXmp(target, metadata);
}

// The IPTC entries as the XMP properties made for them (keywords as the
// subject, the caption as the description, ...), into xmp: a property xmp
// lacks is added, and an array it has gets the items it lacks, so that a
// keyword kept in the IPTC only is not lost.
void addIptcAsXmp(const Exiv2::IptcData &iptc, Exiv2::XmpData &xmp)
{
    Exiv2::XmpData fromIptc;
    Exiv2::copyIptcToXmp(iptc, fromIptc);
    for (const Exiv2::Xmpdatum &datum : fromIptc) {
        const auto own = xmp.findKey(Exiv2::XmpKey(datum.key()));
        if (own == xmp.end()) {
            xmp.add(datum);
            continue;
        }
        const Exiv2::TypeId type = datum.typeId();
        if (own->typeId() != type || (type != Exiv2::xmpBag && type != Exiv2::xmpSeq))
            continue;
        Exiv2::XmpArrayValue merged(type);
        std::vector<std::string> items;
        for (long i = 0; i < own->count(); ++i)
            items.push_back(own->toString(i));
        for (long i = 0; i < datum.count(); ++i) {
            if (std::find(items.begin(), items.end(), datum.toString(i)) == items.end())
                items.push_back(datum.toString(i));
        }
        for (const std::string &item : items)
            merged.read(item);
        own->setValue(&merged);
    }
}

// A WebP has no place for IPTC: its entries go on in the XMP.
void writeWebP(Exiv2::Image &target, const PictureMetadata &metadata,
               const QByteArray &iccProfile)
{
    if (!metadata.exif.empty())
        target.setExifData(metadata.exif);
    Exiv2::XmpData xmp = metadata.xmp;
    addIptcAsXmp(metadata.iptc, xmp);
    if (!xmp.empty())
        target.setXmpData(xmp);
    setColourProfile(target, iccProfile);
}

using MetadataWriter = void (*)(Exiv2::Image &target, const PictureMetadata &metadata,
                                const QByteArray &iccProfile);

// The metadata writer of each format that carries metadata, by Exiv2's
// image type; null for a format that carries none.
MetadataWriter metadataWriterFor(int type)
{
    switch (type) {
    case Exiv2::ImageType::jpeg:
    case Exiv2::ImageType::tiff:
        return writeJpegOrTiff;
    case Exiv2::ImageType::png:
        return writePng;
    case Exiv2::ImageType::webp:
        return writeWebP;
    default:
        return nullptr;
    }
}

// The whole content of an Exiv2 memory image.
bool readBack(Exiv2::BasicIo &io, QByteArray &content)
{
    if (io.open() != 0 || io.size() > std::numeric_limits<int>::max())
        return false;
    content.resize(int(io.size()));
    const bool read = io.read(reinterpret_cast<Exiv2::byte *>(content.data()), content.size())
                      == long(content.size());
    io.close();
    return read;
}

} // namespace

bool readExif(const QByteArray &bytes, Exiv2::ExifData &exif)
{
    // Exiv2 throws its own errors and standard ones (out_of_range, bad_alloc)
    // on damaged files.
    try {
        Exiv2::Image::AutoPtr source = carrierOnly(openExiv2Image(bytes));
        if (!source.get())
            return false;
        readMetadataOf(*source);
        exif = source->exifData();
        Exiv2::ExifThumb(exif).erase();
        return true;
    } catch (...) {
        return false;
    }
}

long takeOrientation(Exiv2::ExifData &exif)
{
    try {
        const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (orientation == exif.end())
            return 1;
        const long value = orientation->getValue()->toLong(0);
        if (value != 1)
            orientation->setValue("1");
        return value;
    } catch (...) {
        return 1;
    }
}

bool embedMetadata(QByteArray &encoded, const QSize &size, const PictureMetadata &metadata,
                   const QByteArray &iccProfile, QString &reason)
{
    // Exiv2 throws its own errors and standard ones (bad_alloc) alike.
    try {
        prepareExiv2();
        const auto *bytes = reinterpret_cast<const Exiv2::byte *>(encoded.constData());
        const MetadataWriter write =
            metadataWriterFor(Exiv2::ImageFactory::getType(bytes, encoded.size()));
        if (!write)
            return true;
        Exiv2::Image::AutoPtr target = openExiv2Image(encoded);
        write(*target, metadata.forSavedPicture(size), iccProfile);
        writeMetadataOf(*target);
        QByteArray written;
        if (readBack(target->io(), written)) {
            encoded = written;
            return true;
        }
    } catch (...) {
    }
    reason = WriteFailure::metadataRefused();
    return false;
}

bool carriesMetadata(const QString &path)
{
    // The writers' names of the formats metadataWriterFor has a writer for.
    static const QList<QByteArray> carriers = {"jpg", "jpeg", "tif", "tiff", "png", "webp"};
    return carriers.contains(formatOfSuffix(path));
}

bool writePicture(const QImage &image, const QString &path, int quality,
                  const PictureMetadata &metadata, QString &reason,
                  const std::function<bool()> &keep)
{
    QByteArray encoded;
    return encodeImage(image, formatOfSuffix(path), quality, encoded, reason)
           && embedMetadata(encoded, image.size(), metadata, image.colorSpace().iccProfile(),
                            reason)
           && writeWholeFile(path, encoded, reason, keep);
}
