#include "metadata.h"

#include "imagefile.h"

#include <QColorSpace>
#include <QFile>

#include <exiv2/exiv2.hpp>

namespace {

// Exiv2 warns on stderr about every oddity of a file; the program keeps
// metadata problems to itself.
void muteExiv2()
{
    static const bool muted = (Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute), true);
    Q_UNUSED(muted)
}

// The image if it is a JPEG or a TIFF, the only formats the program carries
// metadata through; null for any other.
Exiv2::Image::AutoPtr carrierOnly(Exiv2::Image::AutoPtr image)
{
    const int type = image->imageType();
    if (type != Exiv2::ImageType::jpeg && type != Exiv2::ImageType::tiff)
        image.reset();
    return image;
}

// Opens the file for metadata if it is a carrier.
Exiv2::Image::AutoPtr openCarrier(const QString &path)
{
    muteExiv2();
#if defined(Q_OS_WIN) && defined(EXV_UNICODE_PATH)
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.toStdWString());
#else
    // Exiv2 takes the file system's own encoding of the name.
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
#endif
    return carrierOnly(std::move(image));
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

void writeMetadata(const QString &path, const Exiv2::ExifData &exif, const QByteArray &iccProfile)
{
    try {
        Exiv2::Image::AutoPtr target = openCarrier(path);
        if (!target.get())
            return;
        Exiv2::IptcData iptc;
        // ESC % G: the texts are UTF-8.
        iptc["Iptc.Envelope.CharacterSet"] = std::string("\x1b\x25\x47");
        iptc["Iptc.Application2.Program"] = std::string("Morphane");
        target->setIptcData(iptc);
        if (!exif.empty())
            target->setExifData(exif);
        // Exiv2 writes only the profile it holds, and the file's own was not
        // read: without it the colours would shift. The bytes go on as the
        // source had them, even those Qt could not make sense of.
        if (!iccProfile.isEmpty()) {
            Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte *>(iccProfile.constData()),
                                   iccProfile.size());
            target->setIccProfile(profile, false);
        }
        target->writeMetadata();
    } catch (...) {
    }
}

bool writePicture(const QImage &image, const QString &path, int quality,
                  const Exiv2::ExifData &exif, const std::function<bool()> &keep)
{
    if (!writeImageFile(image, path, quality, keep))
        return false;
    writeMetadata(path, exif, image.colorSpace().iccProfile());
    return true;
}
