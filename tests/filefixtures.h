#ifndef FILEFIXTURES_H
#define FILEFIXTURES_H

// Image files made by the tests of loading, saving and metadata: pictures
// drawn with QPainter, metadata written with Exiv2.

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

#include <exiv2/exiv2.hpp>

namespace FileFixtures {

// The picture as it should be seen: wider than high, with a red mark in the
// top-left corner on a blue ground.
const QSize UprightSize(120, 80);

// True where an installed image plugin writes files of this suffix.
inline bool writable(const QString &suffix)
{
    return QImageWriter::supportedImageFormats().contains(suffix.toLatin1());
}

inline QImage uprightPicture()
{
    QImage image(UprightSize, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(0, 0, 40, 30, Qt::red);
    return image;
}

// A picture whose quadrants have four colours, so that every turn and every
// mirror shows: red, green on top, blue, yellow below, wider than high.
const QSize QuadrantSize(120, 80);
const QRgb QuadrantColours[4] = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                                 qRgb(230, 220, 30)};

// The quadrant picture as a camera stores it for an EXIF orientation (1 to
// 8; other values: as for 1): the colours of the stored top left, top right,
// bottom left and bottom right, and for 5 to 8 on its side.
inline QImage storedQuadrants(int orientation)
{
    static const int order[9][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0},
                                    {2, 3, 0, 1}, {0, 2, 1, 3}, {1, 3, 0, 2}, {3, 1, 2, 0},
                                    {2, 0, 3, 1}};
    const int *colours = order[orientation >= 1 && orientation <= 8 ? orientation : 0];
    const bool sideways = orientation >= 5 && orientation <= 8;
    const QSize size = sideways ? QuadrantSize.transposed() : QuadrantSize;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(QuadrantColours[colours[0]]));
    painter.fillRect(w, 0, w, h, QColor(QuadrantColours[colours[1]]));
    painter.fillRect(0, h, w, h, QColor(QuadrantColours[colours[2]]));
    painter.fillRect(w, h, w, h, QColor(QuadrantColours[colours[3]]));
    return image;
}

inline bool near(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) < 50 && qAbs(qGreen(pixel) - qGreen(colour)) < 50
        && qAbs(qBlue(pixel) - qBlue(colour)) < 50;
}

// True when the image shows the quadrant picture as it was drawn.
inline bool quadrantsUpright(const QImage &image)
{
    const int w = QuadrantSize.width() / 4;
    const int h = QuadrantSize.height() / 4;
    return image.size() == QuadrantSize && near(image.pixel(w, h), QuadrantColours[0])
        && near(image.pixel(3 * w, h), QuadrantColours[1])
        && near(image.pixel(w, 3 * h), QuadrantColours[2])
        && near(image.pixel(3 * w, 3 * h), QuadrantColours[3]);
}

// Writes the quadrant picture as stored for the orientation, JPEG or TIFF by
// the suffix, with the orientation tag (none for 0).
inline void writeOrientedQuadrants(const QString &path, int orientation)
{
    QVERIFY(storedQuadrants(orientation).save(path));
    if (!orientation)
        return;
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Orientation"] = uint16_t(orientation);
    image->writeMetadata();
}

// How a photo viewer reads a file: turned as its orientation tag says.
inline QImage asViewerShows(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

inline QImage rotated(const QImage &image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees));
}

inline bool isMark(QRgb pixel)
{
    return qRed(pixel) > 180 && qBlue(pixel) < 80;
}

inline bool isGround(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 80;
}

// True when the image is the upright picture: the mark is at the top left
// and in no other corner.
inline bool isUpright(const QImage &image)
{
    return image.size() == UprightSize && isMark(image.pixel(10, 10))
        && isGround(image.pixel(110, 10)) && isGround(image.pixel(10, 70))
        && isGround(image.pixel(110, 70));
}

// The checksum of a PNG chunk, over its type and data.
inline quint32 pngCrc(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// An EXIF block holding only the orientation tag, as a TIFF structure
// (what a PNG's eXIf chunk and a HEIF's Exif item hold).
inline QByteArray orientationExif(int orientation)
{
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    return QByteArray(reinterpret_cast<const char *>(blob.data()), int(blob.size()));
}

// The PNG with a chunk of the type and data right after its header, where
// readers look for the metadata chunks.
inline QByteArray withChunk(const QByteArray &png, const QByteArray &type, const QByteArray &data)
{
    // Signature (8 bytes) and the IHDR chunk (25).
    const int afterHeader = 33;
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray typed = type + data;
    chunk += typed;
    QByteArray crc(4, '\0');
    qToBigEndian(pngCrc(typed), crc.data());
    chunk += crc;
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

// The PNG with an eXIf chunk of the EXIF block.
inline QByteArray withExifChunk(const QByteArray &png, const QByteArray &exif)
{
    return withChunk(png, "eXIf", exif);
}

inline QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return buffer.data();
}

// A PNG of the picture whose colour profile libpng warns about when it reads
// it and again when it writes it (an sRGB profile claiming a rendering
// intent that does not exist), and that Qt reads and carries all the same.
inline QByteArray pngWithWrongIntentProfile(const QImage &picture)
{
    QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    // Bytes 64 to 67 of the header: the rendering intent, 0 to 3, big-endian.
    const QByteArray intent("\0\0\0\7", 4);
    profile.replace(64, intent.size(), intent);
    // iCCP: a name, a zero byte, the compression method (0: zlib) and the
    // zlib stream, which qCompress gives after a length of its own.
    const QByteArray data = QByteArray("sRGB, wrong intent") + '\0' + '\0' + qCompress(profile).mid(4);
    return withChunk(encoded(picture, "PNG"), "iCCP", data);
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Everything in the folder, hidden files too.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

inline Exiv2::Image::AutoPtr openMetadata(const QString &path)
{
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    return image;
}

// Adds a dataset to an IPTC block, beside those of the same key.
inline void addIptc(Exiv2::IptcData &iptc, const char *key, const std::string &text)
{
    Exiv2::StringValue value(text);
    iptc.add(Exiv2::IptcKey(key), &value);
}

// A camera photograph: stored turned left with orientation 6, with a
// thumbnail, an IPTC caption and keywords, XMP with a rating and a comment
// beside the EXIF.
inline void writeCameraJpeg(const QString &path)
{
    writeBytes(path, encoded(rotated(uprightPicture(), 270), "JPEG"));
    Exiv2::Image::AutoPtr image = openMetadata(path);
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Make"] = "Ombrel Test Camera";
    exif["Exif.Image.Model"] = "T-1";
    exif["Exif.Image.Orientation"] = uint16_t(6);
    exif["Exif.Photo.DateTimeOriginal"] = "2024:05:01 10:00:00";
    exif["Exif.Photo.PixelXDimension"] = uint32_t(80);
    exif["Exif.Photo.PixelYDimension"] = uint32_t(120);
    const QByteArray thumbnail = encoded(QImage(16, 12, QImage::Format_RGB32), "JPEG");
    Exiv2::ExifThumb(exif).setJpegThumbnail(
        reinterpret_cast<const Exiv2::byte *>(thumbnail.constData()), thumbnail.size());
    image->iptcData()["Iptc.Application2.Caption"] = "Source caption";
    addIptc(image->iptcData(), "Iptc.Application2.Keywords", "source");
    addIptc(image->iptcData(), "Iptc.Application2.Keywords", "holiday");
    image->iptcData()["Iptc.Application2.Program"] = "Camera firmware";
    image->iptcData()["Iptc.Application2.ProgramVersion"] = "1.0";
    image->xmpData()["Xmp.xmp.CreatorTool"] = "Source tool";
    image->xmpData()["Xmp.xmp.Rating"] = "4";
    image->setComment("Source comment");
    image->writeMetadata();
}

inline long orientationOf(const Exiv2::ExifData &exif)
{
    const auto datum = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    return datum == exif.end() ? 0 : datum->toLong();
}

inline std::string valueOf(const Exiv2::ExifData &exif, const char *key)
{
    const auto datum = exif.findKey(Exiv2::ExifKey(key));
    return datum == exif.end() ? std::string() : datum->toString();
}

// The values of every dataset of the key, in their order.
inline QStringList iptcValues(const Exiv2::IptcData &iptc, const char *key)
{
    QStringList values;
    for (const Exiv2::Iptcdatum &datum : iptc) {
        if (datum.key() == key)
            values << QString::fromStdString(datum.toString());
    }
    return values;
}

inline QString xmpValue(const Exiv2::XmpData &xmp, const char *key)
{
    const auto datum = xmp.findKey(Exiv2::XmpKey(key));
    return datum == xmp.end() ? QString() : QString::fromStdString(datum->toString());
}

// The IPTC entries of the program, which every saved file that has IPTC carries.
inline void verifyProgramNamed(const Exiv2::IptcData &iptc)
{
    QCOMPARE(iptcValues(iptc, "Iptc.Envelope.CharacterSet"), QStringList("\x1b\x25\x47"));
    QCOMPARE(iptcValues(iptc, "Iptc.Application2.Program"), QStringList("Morphane"));
    QVERIFY(iptcValues(iptc, "Iptc.Application2.ProgramVersion").isEmpty());
}

// The IPTC block of a file saved from a picture without IPTC of its own:
// the program's entries, and nothing else.
inline void verifyProgramIptc(const Exiv2::IptcData &iptc)
{
    QCOMPARE(iptc.count(), 2L);
    verifyProgramNamed(iptc);
}

// The IPTC of writeCameraJpeg as a save keeps it: its caption and keywords,
// the program now Morphane.
inline void verifyCameraIptcKept(const Exiv2::IptcData &iptc)
{
    QCOMPARE(iptcValues(iptc, "Iptc.Application2.Caption"), QStringList("Source caption"));
    QCOMPARE(iptcValues(iptc, "Iptc.Application2.Keywords"), QStringList({"source", "holiday"}));
    verifyProgramNamed(iptc);
}

// The XMP of writeCameraJpeg as a save keeps it.
inline void verifyCameraXmpKept(const Exiv2::XmpData &xmp)
{
    QCOMPARE(xmpValue(xmp, "Xmp.xmp.CreatorTool"), QString("Source tool"));
    QCOMPARE(xmpValue(xmp, "Xmp.xmp.Rating"), QString("4"));
}

// Noise compresses badly: its files take the room they promise.
inline QImage noisePicture(const QSize &size, quint32 seed = 12345)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = seed;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (state >> 8);
        }
    }
    return image;
}

// A photograph of noise with a camera's EXIF, as large as a real one's
// file is for its size.
inline void writeNoisePhoto(const QString &path, const QSize &size)
{
    QVERIFY(noisePicture(size).save(path, nullptr, 90));
    Exiv2::Image::AutoPtr image = openMetadata(path);
    image->exifData()["Exif.Image.Make"] = "Ombrel Test Camera";
    image->exifData()["Exif.Photo.DateTimeOriginal"] = "2024:05:01 10:00:00";
    image->writeMetadata();
}

// A small real JPEG whose frame header claims the given size: the decoder
// would allocate it and fill the missing rows.
inline QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray jpeg = encoded(QImage(16, 16, QImage::Format_RGB32), "JPEG");
    const int frame = jpeg.indexOf("\xff\xc0");
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg;
}

} // namespace FileFixtures

#endif
