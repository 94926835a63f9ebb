#include "metadata.h"

#include "imagefile.h"
#include "wholefile.h"
#include "writefailure.h"

#include <QColorSpace>

#include <exiv2/exiv2.hpp>
#include <exiv2/pngimage.hpp>
#include <exiv2/webpimage.hpp>

#include <limits>

namespace {

// Exiv2 warns on stderr about every oddity of a file; the program keeps
// metadata problems to itself.
void muteExiv2()
{
    static const bool muted = (Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute), true);
    Q_UNUSED(muted)
}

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

// What a save gives a JPEG or a TIFF: a fresh IPTC block naming the
// program, the carried EXIF and the colour profile. The target is not read
// first, so these are exactly the metadata it gets.
void writeExifIptcAndProfile(Exiv2::Image &target, const Exiv2::ExifData &exif,
                             const QByteArray &iccProfile)
{
    Exiv2::IptcData iptc;
    // ESC % G: the texts are UTF-8.
    iptc["Iptc.Envelope.CharacterSet"] = std::string("\x1b\x25\x47");
    iptc["Iptc.Application2.Program"] = std::string("Morphane");
    target.setIptcData(iptc);
    if (!exif.empty())
        target.setExifData(exif);
    // Exiv2 writes only the profile it holds, and the encoded one was not
    // read: without it the colours would shift. The bytes go on as the
    // source had them, even those Qt could not make sense of.
    if (!iccProfile.isEmpty()) {
        Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte *>(iccProfile.constData()),
                               iccProfile.size());
        target.setIccProfile(profile, false);
    }
}

using MetadataWriter = void (*)(Exiv2::Image &target, const Exiv2::ExifData &exif,
                                const QByteArray &iccProfile);

// The metadata writer of each format that carries metadata, by Exiv2's
// image type; null for a format that carries none.
MetadataWriter metadataWriterFor(int type)
{
    switch (type) {
    case Exiv2::ImageType::jpeg:
    case Exiv2::ImageType::tiff:
        return writeExifIptcAndProfile;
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
        muteExiv2();
        Exiv2::Image::AutoPtr source = carrierOnly(Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size())));
        if (!source.get())
            return false;
        source->readMetadata();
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

bool embedMetadata(QByteArray &encoded, const Exiv2::ExifData &exif,
                   const QByteArray &iccProfile, QString &reason)
{
    // Exiv2 throws its own errors and standard ones (bad_alloc) alike.
    try {
        muteExiv2();
        const auto *bytes = reinterpret_cast<const Exiv2::byte *>(encoded.constData());
        const MetadataWriter write =
            metadataWriterFor(Exiv2::ImageFactory::getType(bytes, encoded.size()));
        if (!write)
            return true;
        Exiv2::Image::AutoPtr target = Exiv2::ImageFactory::open(bytes, encoded.size());
        write(*target, exif, iccProfile);
        target->writeMetadata();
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

bool writePicture(const QImage &image, const QString &path, int quality,
                  const Exiv2::ExifData &exif, QString &reason, const std::function<bool()> &keep)
{
    QByteArray encoded;
    return encodeImage(image, formatOfSuffix(path), quality, encoded, reason)
           && embedMetadata(encoded, exif, image.colorSpace().iccProfile(), reason)
           && writeWholeFile(path, encoded, reason, keep);
}
