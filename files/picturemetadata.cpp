#include "picturemetadata.h"

#include "exiv2access.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// ESC % G, the ISO 2022 designation of UTF-8.
const std::string Utf8Designation("\x1b\x25\x47");

// EXIF groups of the pictures a file holds besides the main one: previews,
// the raw data of camera files, the other frames of multi-picture files.
// Copied into another file they would show the source's pixels, or point
// into bytes the new file does not have.
bool isOtherPicture(const std::string &group)
{
    return group.rfind("SubImage", 0) == 0 || group.rfind("SubThumb", 0) == 0
        || group == "Image2" || group == "Image3" || group == "MpfInfo";
}

// Tags of the main directory that describe how the source stored its pixels
// (or hold the IPTC, XMP and profile the program carries apart): the encoder
// of a new file writes its own, and a DNG's version would make any file
// claim to be a raw one.
bool describesSourceEncoding(uint16_t tag)
{
    static const uint16_t tags[] = {
        0x00fe, 0x00ff, // NewSubfileType, SubfileType
        0x0102, 0x0103, 0x0106, 0x0107, 0x010a, // BitsPerSample .. FillOrder
        0x0111, 0x0115, 0x0116, 0x0117, // StripOffsets .. StripByteCounts
        0x011c, 0x013d, 0x0140, // PlanarConfiguration, Predictor, ColorMap
        0x0142, 0x0143, 0x0144, 0x0145, // TileWidth .. TileByteCounts
        0x014a, 0x0152, 0x0153, 0x015b, // SubIFDs, ExtraSamples, SampleFormat, JPEGTables
        0x0201, 0x0202, 0x0212, // JPEGInterchangeFormat(Length), YCbCrSubSampling
        0x02bc, 0x83bb, 0x8649, 0x8773, // XMLPacket, IPTCNAA, ImageResources, InterColorProfile
        0xc612, 0xc613, // DNGVersion, DNGBackwardVersion
    };
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

template <typename Data, typename Key>
void setIfPresent(Data &data, const char *key, const std::string &value)
{
    const auto datum = data.findKey(Key(key));
    if (datum != data.end())
        datum->setValue(value);
}

void setExifIfPresent(Exiv2::ExifData &exif, const char *key, const std::string &value)
{
    setIfPresent<Exiv2::ExifData, Exiv2::ExifKey>(exif, key, value);
}

void setXmpIfPresent(Exiv2::XmpData &xmp, const char *key, const std::string &value)
{
    setIfPresent<Exiv2::XmpData, Exiv2::XmpKey>(xmp, key, value);
}

// A length in pixels, as a LONG: the source's tag may be a SHORT, too short
// for a picture wider than 65535 pixels.
void setLengthIfPresent(Exiv2::ExifData &exif, const char *key, int length)
{
    const auto datum = exif.findKey(Exiv2::ExifKey(key));
    if (datum != exif.end())
        *datum = uint32_t(length);
}

// The texts of an IPTC block are read in the character set it declares,
// Latin-1 or the like when it declares none: the program declares UTF-8
// only for texts that are UTF-8 already, so that none of them changes its
// meaning.
bool mayDeclareUtf8(const Exiv2::IptcData &iptc)
{
    const auto declared = iptc.findKey(Exiv2::IptcKey("Iptc.Envelope.CharacterSet"));
    if (declared != iptc.end())
        return declared->toString() == Utf8Designation;
    const char *detected = iptc.detectCharset();
    return detected && (!std::strcmp(detected, "ASCII") || !std::strcmp(detected, "UTF-8"));
}

} // namespace

bool PictureMetadata::empty() const
{
    return exif.empty() && iptc.empty() && xmp.empty();
}

void PictureMetadata::clear()
{
    exif.clear();
    iptc.clear();
    xmp.clear();
}

bool PictureMetadata::read(const QByteArray &bytes, PictureMetadata &metadata)
{
    // Exiv2 throws its own errors and standard ones (out_of_range, bad_alloc)
    // on damaged files.
    try {
        Exiv2::Image::AutoPtr source = openExiv2Image(bytes);
        readMetadataOf(*source);
        PictureMetadata read{source->exifData(), source->iptcData(), source->xmpData()};
        Exiv2::ExifThumb(read.exif).erase();
        for (auto datum = read.exif.begin(); datum != read.exif.end();) {
            if (isOtherPicture(datum->groupName()))
                datum = read.exif.erase(datum);
            else
                ++datum;
        }
        setExifIfPresent(read.exif, "Exif.Image.Orientation", "1");
        setXmpIfPresent(read.xmp, "Xmp.tiff.Orientation", "1");
        metadata = read;
        return true;
    } catch (...) {
        return false;
    }
}

PictureMetadata PictureMetadata::forSavedPicture(const QSize &size) const
{
    PictureMetadata saved = *this;
    for (auto datum = saved.exif.begin(); datum != saved.exif.end();) {
        if (datum->groupName() == "Image" && describesSourceEncoding(datum->tag()))
            datum = saved.exif.erase(datum);
        else
            ++datum;
    }
    const std::string width = std::to_string(size.width());
    const std::string height = std::to_string(size.height());
    setLengthIfPresent(saved.exif, "Exif.Photo.PixelXDimension", size.width());
    setLengthIfPresent(saved.exif, "Exif.Photo.PixelYDimension", size.height());
    setLengthIfPresent(saved.exif, "Exif.Image.ImageWidth", size.width());
    setLengthIfPresent(saved.exif, "Exif.Image.ImageLength", size.height());
    setXmpIfPresent(saved.xmp, "Xmp.exif.PixelXDimension", width);
    setXmpIfPresent(saved.xmp, "Xmp.exif.PixelYDimension", height);
    setXmpIfPresent(saved.xmp, "Xmp.tiff.ImageWidth", width);
    setXmpIfPresent(saved.xmp, "Xmp.tiff.ImageLength", height);

    // The program the picture now comes from; the version was the one's before.
    saved.iptc["Iptc.Application2.Program"] = std::string("Morphane");
    const auto version = saved.iptc.findKey(Exiv2::IptcKey("Iptc.Application2.ProgramVersion"));
    if (version != saved.iptc.end())
        saved.iptc.erase(version);
    if (mayDeclareUtf8(saved.iptc))
        saved.iptc["Iptc.Envelope.CharacterSet"] = Utf8Designation;
    return saved;
}
