#include "testenvironment.h"

#include "filefixtures.h"
#include "imagefile.h"
#include "metadata.h"
#include "orientation.h"
#include "picturemetadata.h"

#include <QColorSpace>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

using namespace FileFixtures;

namespace {

bool hasThumbnail(const Exiv2::ExifData &exif)
{
    for (const Exiv2::Exifdatum &datum : exif) {
        if (datum.groupName() == "Thumbnail")
            return true;
    }
    return Exiv2::ExifThumbC(exif).copy().size_ > 0;
}

// What a load does with a file: decode, then read its metadata and turn upright.
struct Loaded
{
    QImage image;
    PictureMetadata metadata;
};

Loaded load(const QString &path)
{
    Loaded loaded;
    loaded.image = readUprightImage(path, loaded.metadata);
    return loaded;
}

void save(const Loaded &document, const QString &path)
{
    QString reason;
    QVERIFY2(writePicture(document.image, path, 90, document.metadata, reason), qPrintable(reason));
    QVERIFY(reason.isEmpty());
}

quint32 pngCrc(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool hasGroup(const Exiv2::ExifData &exif, const std::string &group)
{
    for (const Exiv2::Exifdatum &datum : exif) {
        if (datum.groupName() == group)
            return true;
    }
    return false;
}

// Smooth, with some detail, so that every codec keeps it close at a high quality.
QImage gradientPicture()
{
    QImage image(UprightSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 3, 255 - x - y));
    }
    QPainter(&image).fillRect(20, 20, 40, 30, QColor(240, 200, 40));
    return image;
}

// The mean difference of two pictures of one size, per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * first.width() * first.height());
}

// A little of each kind of metadata, as a picture made elsewhere has it.
PictureMetadata taggedMetadata()
{
    PictureMetadata metadata;
    metadata.exif["Exif.Image.Make"] = "Ombrel Test Camera";
    metadata.exif["Exif.Photo.DateTimeOriginal"] = "2024:05:01 10:00:00";
    addIptc(metadata.iptc, "Iptc.Application2.Keywords", "harbour");
    addIptc(metadata.iptc, "Iptc.Application2.Keywords", "boats");
    metadata.iptc["Iptc.Application2.Byline"] = "A. Photographer";
    metadata.xmp["Xmp.xmp.Rating"] = "3";
    metadata.xmp["Xmp.dc.title"] = "lang=x-default Evening";
    metadata.xmp["Xmp.dc.subject"] = "harbour";
    return metadata;
}

// The EXIF of exif as a file carries it: a TIFF structure of its own.
QByteArray exifBlob(const Exiv2::ExifData &exif)
{
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    return QByteArray(reinterpret_cast<const char *>(blob.data()), int(blob.size()));
}

QByteArray xmpPacket(const Exiv2::XmpData &xmp)
{
    std::string packet;
    Exiv2::XmpParser::encode(packet, xmp);
    return QByteArray::fromStdString(packet);
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A PNG with its EXIF in an eXIf chunk, as cameras and newer tools write it.
QByteArray pngWithExifChunk(const QImage &image, const Exiv2::ExifData &exif)
{
    const QByteArray png = encoded(image, "PNG");
    const QByteArray data = exifBlob(exif);
    const QByteArray typeAndData = "eXIf" + data;
    const QByteArray chunk = bigEndian32(data.size()) + typeAndData + bigEndian32(pngCrc(typeAndData));
    // After IHDR: signature, then 4 + 4 + 13 + 4 bytes.
    return png.left(33) + chunk + png.mid(33);
}

QByteArray isoBox(const char *type, const QByteArray &payload)
{
    return bigEndian32(8 + payload.size()) + QByteArray(type, 4) + payload;
}

// A JPEG XL file in its container, with EXIF and XMP boxes beside the
// codestream Qt's writer makes.
QByteArray jxlContainer(const QImage &image, const PictureMetadata &metadata)
{
    QByteArray codestream;
    QString reason;
    if (!encodeImage(image, "jxl", 90, codestream, reason))
        return QByteArray();
    return isoBox("JXL ", QByteArray("\x0d\x0a\x87\x0a", 4))
         + isoBox("ftyp", QByteArray("jxl \0\0\0\0jxl ", 12))
         + isoBox("Exif", bigEndian32(0) + exifBlob(metadata.exif))
         + isoBox("xml ", xmpPacket(metadata.xmp)) + isoBox("jxlc", codestream);
}

// A DNG's directories, as far as a TIFF made here can hold them: the DNG
// version, a thumbnail and a sub-image for the raw data.
void writeRawLikeTiff(const QString &path, const PictureMetadata &metadata)
{
    QVERIFY(gradientPicture().save(path, "TIFF"));
    Exiv2::Image::AutoPtr image = openMetadata(path);
    Exiv2::ExifData &exif = image->exifData();
    for (const Exiv2::Exifdatum &datum : metadata.exif)
        exif.add(datum);
    exif["Exif.Image.DNGVersion"] = "1 4 0 0";
    exif["Exif.Image.Orientation"] = uint16_t(8);
    exif["Exif.SubImage1.NewSubfileType"] = uint32_t(0);
    exif["Exif.SubImage1.ImageWidth"] = uint32_t(16);
    exif["Exif.SubImage1.ImageLength"] = uint32_t(12);
    const QByteArray thumbnail = encoded(QImage(16, 12, QImage::Format_RGB32), "JPEG");
    Exiv2::ExifThumb(exif).setJpegThumbnail(
        reinterpret_cast<const Exiv2::byte *>(thumbnail.constData()), thumbnail.size());
    image->setXmpData(metadata.xmp);
    image->writeMetadata();
}

// Runs a program of Debian's encoders; false, with the reason, when it is missing or fails.
bool runTool(const QString &program, const QStringList &arguments, QString &why)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        why = program + " is not installed";
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        why = program + " failed: " + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

// A small real PNG whose header claims the given size, with a valid checksum
// so that the reader believes it.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(QImage(4, 4, QImage::Format_RGB32), "PNG");
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(pngCrc(png.mid(12, 17)), png.data() + 29);
    return png;
}

} // namespace

class MetadataTest : public QObject
{
    Q_OBJECT

private slots:
    void orientation_data();
    void orientation();
    void readingLeavesOrientationToTake();
    void carriedWhole_data();
    void carriedWhole();
    void notWrittenWhereFormatHasNoPlace_data();
    void notWrittenWhereFormatHasNoPlace();
    void roundTrip_data();
    void roundTrip();
    void readFromEverySource_data();
    void readFromEverySource();
    void dimensionsFollowSize_data();
    void dimensionsFollowSize();
    void sourceEncodingNotCarried_data();
    void sourceEncodingNotCarried();
    void iptcCharacterSet_data();
    void iptcCharacterSet();
    void pasteGetsIptcOnly();
    void damagedExifStillLoads();
    void unreadableFilesRefused_data();
    void unreadableFilesRefused();
    void pathWithSpacesAndAccents();
    void cutFilesRefusedOnEveryThread();
    void metadataOnEveryThread();

private:
    QTemporaryDir dir;
};

void MetadataTest::orientation_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("orientation"); // 0: no tag

    // Qt writes every TIFF with an orientation tag.
    QTest::newRow("jpg no tag") << "jpg" << 0;
    // The TIFF reader would turn the pixels itself; they must turn once.
    for (const char *suffix : {"jpg", "tif"}) {
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%s %d", suffix, orientation) << QString(suffix) << orientation;
        // Not an orientation: the pixels stay as stored.
        QTest::addRow("%s 9", suffix) << QString(suffix) << 9;
    }
}

void MetadataTest::orientation()
{
    QFETCH(QString, suffix);
    QFETCH(int, orientation);

    const QString path = dir.filePath(QString("orientation-%1.%2").arg(QTest::currentDataTag(), suffix));
    writeOrientedQuadrants(path, orientation);

    const Loaded loaded = load(path);
    QVERIFY(quadrantsUpright(loaded.image));
    QCOMPARE(orientationOf(loaded.metadata.exif), orientation ? 1L : 0L);
}

// Reading the block keeps its orientation; taking it hands it over once and
// leaves 1, as the upright pixels need.
void MetadataTest::readingLeavesOrientationToTake()
{
    const QString jpeg = dir.filePath("take.jpg");
    writeOrientedQuadrants(jpeg, 6);
    Exiv2::ExifData exif;
    QVERIFY(readExif(readBytes(jpeg), exif));
    QCOMPARE(orientationOf(exif), 6L);
    QCOMPARE(takeOrientation(exif), 6L);
    QCOMPARE(orientationOf(exif), 1L);
    QCOMPARE(takeOrientation(exif), 1L);

    Exiv2::ExifData none;
    QCOMPARE(takeOrientation(none), 1L);
    const QString bmp = dir.filePath("take.bmp");
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(bmp));
    QVERIFY(!readExif(readBytes(bmp), none));
    QVERIFY(none.empty());
}

void MetadataTest::carriedWhole_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("jpeg") << "jpg";
    QTest::newRow("tiff") << "tif";
    QTest::newRow("png") << "png";
    QTest::newRow("webp") << "webp";
}

// A camera photograph loaded and saved: its EXIF, IPTC and XMP go into the
// new file, which says its own size and orientation.
void MetadataTest::carriedWhole()
{
    QFETCH(QString, suffix);
    const QString source = dir.filePath("camera.jpg");
    writeCameraJpeg(source);
    QVERIFY(hasThumbnail(openMetadata(source)->exifData()));

    const Loaded document = load(source);
    QVERIFY(isUpright(document.image));
    QVERIFY(!hasThumbnail(document.metadata.exif));

    const QString target = dir.filePath("carried." + suffix);
    save(document, target);

    QVERIFY(isUpright(QImage(target)));
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    const Exiv2::ExifData &exif = saved->exifData();
    QCOMPARE(valueOf(exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    QCOMPARE(valueOf(exif, "Exif.Photo.DateTimeOriginal"), std::string("2024:05:01 10:00:00"));
    // The camera stored 80 x 120; the picture is 120 x 80 upright.
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelXDimension"), std::string("120"));
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelYDimension"), std::string("80"));
    QCOMPARE(orientationOf(exif), 1L);
    QVERIFY(!hasThumbnail(exif));
    verifyCameraXmpKept(saved->xmpData());
    if (suffix == "webp") {
        // No place for IPTC: its keywords and caption go on in XMP.
        QVERIFY(saved->iptcData().empty());
        QCOMPARE(xmpValue(saved->xmpData(), "Xmp.dc.subject"), QString("source, holiday"));
        QCOMPARE(xmpValue(saved->xmpData(), "Xmp.dc.description"),
                 QString("lang=\"x-default\" Source caption"));
    } else {
        verifyCameraIptcKept(saved->iptcData());
    }
    QVERIFY(saved->comment().empty());
}

void MetadataTest::notWrittenWhereFormatHasNoPlace_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("bmp") << "bmp";
    // Exiv2 reads these containers but does not write them.
    QTest::newRow("avif") << "avif";
    QTest::newRow("heic") << "heic";
    QTest::newRow("jxl") << "jxl";
}

void MetadataTest::notWrittenWhereFormatHasNoPlace()
{
    QFETCH(QString, suffix);
    if (!writable(suffix))
        QSKIP("No image writer for this format is installed");
    const QString source = dir.filePath("camera.jpg");
    writeCameraJpeg(source);
    const Loaded document = load(source);
    QVERIFY(!document.metadata.exif.empty());

    const QString target = dir.filePath("pixels-only." + suffix);
    QByteArray pixels;
    QString reason;
    QVERIFY(encodeImage(document.image, suffix.toLatin1(), 90, pixels, reason));
    save(document, target);
    QCOMPARE(readBytes(target), pixels);
    QVERIFY(isUpright(QImage(target)));
}

void MetadataTest::roundTrip_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("tolerance"); // mean difference per channel
    QTest::addColumn<bool>("exif");
    QTest::addColumn<bool>("iptc");
    QTest::addColumn<bool>("xmp");

    QTest::newRow("JPEG") << "jpg" << 3.0 << true << true << true;
    QTest::newRow("PNG") << "png" << 0.0 << true << true << true;
    QTest::newRow("BMP") << "bmp" << 0.0 << false << false << false;
    QTest::newRow("TIFF") << "tif" << 0.0 << true << true << true;
    QTest::newRow("WebP") << "webp" << 3.0 << true << false << true;
    QTest::newRow("AVIF") << "avif" << 3.0 << false << false << false;
    QTest::newRow("HEIC") << "heic" << 3.0 << false << false << false;
    QTest::newRow("JPEG XL") << "jxl" << 3.0 << false << false << false;
}

// Every format the program writes, read back as the program reads: the
// pixels as close as the format keeps them at quality 90, and each kind of
// metadata the format has a place for.
void MetadataTest::roundTrip()
{
    QFETCH(QString, suffix);
    QFETCH(double, tolerance);
    QFETCH(bool, exif);
    QFETCH(bool, iptc);
    QFETCH(bool, xmp);
    if (!writable(suffix))
        QSKIP("No image writer for this format is installed");

    const QString path = dir.filePath("round-trip." + suffix);
    save(Loaded{gradientPicture(), taggedMetadata()}, path);

    const Loaded back = load(path);
    QCOMPARE(back.image.size(), UprightSize);
    const double difference = meanDifference(back.image, gradientPicture());
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));

    QCOMPARE(valueOf(back.metadata.exif, "Exif.Image.Make"),
             std::string(exif ? "Ombrel Test Camera" : ""));
    QCOMPARE(iptcValues(back.metadata.iptc, "Iptc.Application2.Keywords"),
             iptc ? QStringList({"harbour", "boats"}) : QStringList());
    QCOMPARE(iptcValues(back.metadata.iptc, "Iptc.Application2.Byline"),
             iptc ? QStringList("A. Photographer") : QStringList());
    if (iptc)
        verifyProgramNamed(back.metadata.iptc);
    QCOMPARE(xmpValue(back.metadata.xmp, "Xmp.xmp.Rating"), QString(xmp ? "3" : ""));
    QCOMPARE(xmpValue(back.metadata.xmp, "Xmp.dc.title"),
             QString(xmp ? "lang=\"x-default\" Evening" : ""));
    // Where IPTC has no place, its keywords join the XMP subject.
    const QString subject = !xmp ? "" : iptc ? "harbour" : "harbour, boats";
    QCOMPARE(xmpValue(back.metadata.xmp, "Xmp.dc.subject"), subject);
}

void MetadataTest::readFromEverySource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("iptc");
    QTest::addColumn<bool>("xmp");

    QTest::newRow("JPEG") << "jpg" << true << true;
    QTest::newRow("TIFF") << "tif" << true << true;
    QTest::newRow("PNG, eXIf chunk") << "png" << false << false;
    QTest::newRow("WebP, made by cwebp") << "webp" << false << true;
    QTest::newRow("AVIF, made by avifenc") << "avif" << false << true;
    QTest::newRow("JPEG XL container") << "jxl" << false << true;
    QTest::newRow("DNG-like TIFF") << "dng" << false << true;
}

// Pictures made by other programs: what Exiv2 reads of them is captured,
// without the thumbnail and the file's other pictures, orientation 1.
void MetadataTest::readFromEverySource()
{
    QFETCH(QString, source);
    QFETCH(bool, iptc);
    QFETCH(bool, xmp);

    PictureMetadata tagged = taggedMetadata();
    tagged.exif["Exif.Image.Orientation"] = uint16_t(6);
    const QString camera = dir.filePath("made-elsewhere.jpg");
    writeCameraJpeg(camera);
    const QString path = dir.filePath("made-elsewhere." + source);
    QString why;
    if (source == "jpg") {
        tagged = load(camera).metadata;
    } else if (source == "tif") {
        QVERIFY(gradientPicture().save(path));
        Exiv2::Image::AutoPtr image = openMetadata(path);
        for (const Exiv2::Exifdatum &datum : tagged.exif)
            image->exifData().add(datum);
        image->setIptcData(tagged.iptc);
        image->setXmpData(tagged.xmp);
        image->writeMetadata();
    } else if (source == "png") {
        writeBytes(path, pngWithExifChunk(gradientPicture(), tagged.exif));
    } else if (source == "webp" || source == "avif") {
        // Both take the EXIF and XMP of the camera's JPEG.
        const bool made = source == "webp"
            ? runTool("cwebp", {"-quiet", "-metadata", "exif,xmp", camera, "-o", path}, why)
            : runTool("avifenc", {"-s", "10", camera, path}, why);
        if (!made)
            QSKIP(qPrintable(why));
        tagged = load(camera).metadata;
    } else if (source == "jxl") {
        if (!writable("jxl"))
            QSKIP("No JPEG XL writer is installed");
        writeBytes(path, jxlContainer(gradientPicture(), tagged));
    } else {
        writeRawLikeTiff(path, tagged);
    }

    PictureMetadata read;
    QVERIFY(PictureMetadata::read(readBytes(path), read));
    QCOMPARE(valueOf(read.exif, "Exif.Image.Make"), valueOf(tagged.exif, "Exif.Image.Make"));
    QVERIFY(!valueOf(read.exif, "Exif.Image.Make").empty());
    QCOMPARE(orientationOf(read.exif), 1L);
    QVERIFY(!hasThumbnail(read.exif));
    QVERIFY(!hasGroup(read.exif, "SubImage1"));
    QCOMPARE(xmpValue(read.xmp, "Xmp.xmp.Rating"), xmp ? xmpValue(tagged.xmp, "Xmp.xmp.Rating") : QString());
    QVERIFY(!xmp || !xmpValue(read.xmp, "Xmp.xmp.Rating").isEmpty());
    QCOMPARE(iptcValues(read.iptc, "Iptc.Application2.Keywords"),
             iptc ? iptcValues(tagged.iptc, "Iptc.Application2.Keywords") : QStringList());
}

void MetadataTest::dimensionsFollowSize_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("jpeg") << "jpg";
    QTest::newRow("tiff") << "tif";
    QTest::newRow("png") << "png";
    QTest::newRow("webp") << "webp";
}

// Every tag that gives the picture's size says the size saved; a tag the
// source did not have is not made up.
void MetadataTest::dimensionsFollowSize()
{
    QFETCH(QString, suffix);
    PictureMetadata metadata;
    metadata.exif["Exif.Image.Make"] = "Ombrel Test Camera";
    metadata.exif["Exif.Image.ImageWidth"] = uint32_t(600);
    metadata.exif["Exif.Image.ImageLength"] = uint32_t(400);
    metadata.exif["Exif.Photo.PixelXDimension"] = uint16_t(600);
    metadata.exif["Exif.Photo.PixelYDimension"] = uint16_t(400);
    metadata.xmp["Xmp.exif.PixelXDimension"] = "600";
    metadata.xmp["Xmp.exif.PixelYDimension"] = "400";
    metadata.xmp["Xmp.tiff.ImageWidth"] = "600";
    metadata.xmp["Xmp.tiff.ImageLength"] = "400";
    const QImage carved = gradientPicture().scaled(57, 33);
    // Wider than a SHORT tag can say, and than a JPEG can be.
    QImage wide(70000, 2, QImage::Format_RGB32);
    wide.fill(Qt::gray);

    const QString path = dir.filePath("carved." + suffix);
    save(Loaded{carved, metadata}, path);
    QCOMPARE(QImage(path).size(), QSize(57, 33));
    Exiv2::Image::AutoPtr saved = openMetadata(path);
    const Exiv2::ExifData &exif = saved->exifData();
    QCOMPARE(valueOf(exif, "Exif.Image.ImageWidth"), std::string("57"));
    QCOMPARE(valueOf(exif, "Exif.Image.ImageLength"), std::string("33"));
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelXDimension"), std::string("57"));
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelYDimension"), std::string("33"));
    const Exiv2::XmpData &xmp = saved->xmpData();
    QCOMPARE(xmpValue(xmp, "Xmp.exif.PixelXDimension"), QString("57"));
    QCOMPARE(xmpValue(xmp, "Xmp.exif.PixelYDimension"), QString("33"));
    QCOMPARE(xmpValue(xmp, "Xmp.tiff.ImageWidth"), QString("57"));
    QCOMPARE(xmpValue(xmp, "Xmp.tiff.ImageLength"), QString("33"));

    if (suffix == "png") {
        const QString widePath = dir.filePath("wide.png");
        save(Loaded{wide, metadata}, widePath);
        QCOMPARE(valueOf(openMetadata(widePath)->exifData(), "Exif.Photo.PixelXDimension"),
                 std::string("70000"));
    }

    PictureMetadata sizeless;
    sizeless.exif["Exif.Image.Make"] = "Ombrel Test Camera";
    sizeless.xmp["Xmp.xmp.Rating"] = "2";
    save(Loaded{carved, sizeless}, path);
    saved = openMetadata(path);
    QCOMPARE(valueOf(saved->exifData(), "Exif.Photo.PixelXDimension"), std::string());
    QCOMPARE(xmpValue(saved->xmpData(), "Xmp.exif.PixelXDimension"), QString());
    QCOMPARE(xmpValue(saved->xmpData(), "Xmp.tiff.ImageWidth"), QString());
}

void MetadataTest::sourceEncodingNotCarried_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("jpeg") << "jpg";
    QTest::newRow("tiff") << "tif";
    QTest::newRow("png") << "png";
}

// How a TIFF or a raw file stored its pixels is no metadata of the picture:
// a new file says how it stores its own, and does not claim to be a DNG.
void MetadataTest::sourceEncodingNotCarried()
{
    QFETCH(QString, suffix);
    const QString source = dir.filePath("raw-like.tif");
    writeRawLikeTiff(source, taggedMetadata());
    const Loaded document = load(source);
    QVERIFY(!document.image.isNull());
    QCOMPARE(valueOf(document.metadata.exif, "Exif.Image.BitsPerSample"), std::string("8 8 8"));

    const QString target = dir.filePath("from-raw-like." + suffix);
    save(document, target);
    const QImage written(target);
    QCOMPARE(written.size(), document.image.size());
    QVERIFY(meanDifference(written, document.image) <= (suffix == "jpg" ? 3.0 : 0.0));
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    const Exiv2::ExifData &exif = saved->exifData();
    QCOMPARE(valueOf(exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    QCOMPARE(valueOf(exif, "Exif.Image.DNGVersion"), std::string());
    QVERIFY(!hasGroup(exif, "SubImage1"));
    QVERIFY(!hasThumbnail(exif));
    QCOMPARE(valueOf(exif, "Exif.Image.ImageWidth"), std::to_string(written.width()));
    if (suffix == "tif") {
        // The TIFF's own structure, as its writer made it.
        QCOMPARE(valueOf(exif, "Exif.Image.BitsPerSample"), std::string("8 8 8"));
        QVERIFY(!valueOf(exif, "Exif.Image.StripOffsets").empty());
    } else {
        for (const char *key : {"Exif.Image.BitsPerSample", "Exif.Image.Compression",
                                "Exif.Image.PhotometricInterpretation", "Exif.Image.StripOffsets",
                                "Exif.Image.StripByteCounts", "Exif.Image.RowsPerStrip",
                                "Exif.Image.SamplesPerPixel", "Exif.Image.PlanarConfiguration",
                                "Exif.Image.SubIFDs"})
            QVERIFY2(valueOf(exif, key).empty(), key);
    }
}

void MetadataTest::iptcCharacterSet_data()
{
    QTest::addColumn<QByteArray>("declared"); // empty: none
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("saved"); // the character set saved; empty: none

    const QByteArray utf8("\x1b\x25\x47");
    const QByteArray latin1("\x1b\x2e\x41");
    QTest::newRow("ASCII") << QByteArray() << QByteArray("Harbour") << utf8;
    QTest::newRow("UTF-8") << QByteArray() << QString::fromUtf8("Hafen Übersicht").toUtf8() << utf8;
    QTest::newRow("UTF-8 declared") << utf8 << QString::fromUtf8("Hafen Übersicht").toUtf8() << utf8;
    // Such texts would be read wrongly once the block says UTF-8.
    QTest::newRow("Latin-1") << QByteArray() << QString::fromUtf8("Hafen Übersicht").toLatin1() << QByteArray();
    QTest::newRow("Latin-1 declared") << latin1 << QString::fromUtf8("Hafen Übersicht").toLatin1() << latin1;
}

// The program is named in the IPTC the picture had; its texts keep the
// character set they were written in.
void MetadataTest::iptcCharacterSet()
{
    QFETCH(QByteArray, declared);
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, saved);
    PictureMetadata metadata;
    if (!declared.isEmpty())
        metadata.iptc["Iptc.Envelope.CharacterSet"] = declared.toStdString();
    metadata.iptc["Iptc.Application2.Caption"] = caption.toStdString();

    const QString path = dir.filePath("charset.jpg");
    save(Loaded{uprightPicture(), metadata}, path);
    const Exiv2::IptcData iptc = openMetadata(path)->iptcData();
    QCOMPARE(iptcValues(iptc, "Iptc.Application2.Caption"), QStringList(QString::fromStdString(caption.toStdString())));
    QCOMPARE(iptcValues(iptc, "Iptc.Application2.Program"), QStringList("Morphane"));
    QCOMPARE(iptcValues(iptc, "Iptc.Envelope.CharacterSet"),
             saved.isEmpty() ? QStringList() : QStringList(QString::fromStdString(saved.toStdString())));
}

void MetadataTest::pasteGetsIptcOnly()
{
    const QString target = dir.filePath("pasted.jpg");
    save(Loaded{uprightPicture(), PictureMetadata()}, target);

    Exiv2::Image::AutoPtr saved = openMetadata(target);
    QVERIFY(saved->exifData().empty());
    verifyProgramIptc(saved->iptcData());
}

void MetadataTest::damagedExifStillLoads()
{
    // An EXIF segment with a byte order that is neither "II" nor "MM":
    // the JPEG decoder skips it, Exiv2 throws on it.
    const QByteArray payload("Exif\0\0XX*\0\x08\0\0\0", 14);
    QByteArray segment("\xff\xe1");
    segment.append(char(0)).append(char(payload.size() + 2)).append(payload);
    const QByteArray jpeg = encoded(uprightPicture(), "JPEG");
    const QString path = dir.filePath("damaged-exif.jpg");
    writeBytes(path, jpeg.left(2) + segment + jpeg.mid(2));
    QVERIFY_EXCEPTION_THROWN(openMetadata(path), Exiv2::AnyError);

    const Loaded document = load(path);
    QVERIFY(isUpright(document.image));
    QVERIFY(document.metadata.empty());

    const QString target = dir.filePath("from-damaged.jpg");
    save(document, target);
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    QVERIFY(saved->exifData().empty());
    verifyProgramIptc(saved->iptcData());
}

void MetadataTest::unreadableFilesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    const QByteArray jpeg = encoded(uprightPicture(), "JPEG");
    const QByteArray png = encoded(uprightPicture(), "PNG");
    QTest::newRow("empty file") << "empty.jpg" << QByteArray();
    QTest::newRow("text file") << "notes.png" << QByteArray("These are notes, not a picture.\n");
    QTest::newRow("JPEG cut in its header") << "cut.jpg" << jpeg.left(60);
    QTest::newRow("JPEG cut in its pixel data") << "cut-data.jpg" << jpeg.left(jpeg.size() * 3 / 4);
    QTest::newRow("PNG cut in its data") << "cut.png" << png.left(png.size() / 2);
    QTest::newRow("PNG claiming 100000 x 100000") << "huge.png" << pngClaiming(100000, 100000);
    // Small enough for the decoder to allocate and fill, too big for us.
    QTest::newRow("JPEG claiming 17000 x 17000") << "huge.jpg" << jpegClaiming(17000, 17000);
}

void MetadataTest::unreadableFilesRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir.filePath(name);
    writeBytes(path, content);

    // Refused before anything the size of the claim is allocated.
    const long peakBefore = peakMemoryMiB();
    const Loaded loaded = load(path);
    QVERIFY(loaded.image.isNull());
    QVERIFY(loaded.metadata.empty());
    QVERIFY2(peakMemoryMiB() - peakBefore < 100, "decoding was not refused up front");
}

void MetadataTest::pathWithSpacesAndAccents()
{
    QDir folder(dir.path());
    const QString name = QString::fromUtf8("Ferien 2024 – Übersicht");
    QVERIFY(folder.mkpath(name));
    QVERIFY(folder.cd(name));

    const QString source = folder.filePath(QString::fromUtf8("Straße am Meer é.jpg"));
    writeCameraJpeg(source);
    const Loaded document = load(source);
    QVERIFY(isUpright(document.image));
    QCOMPARE(valueOf(document.metadata.exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));

    const QString target = folder.filePath(QString::fromUtf8("Résumé ñ 1.jpg"));
    save(document, target);
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    QCOMPARE(valueOf(saved->exifData(), "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    verifyCameraIptcKept(saved->iptcData());
}

// The command-line resizer reads several files at once: a file cut inside
// its pixel data must be refused whichever threads read at the same time.
void MetadataTest::cutFilesRefusedOnEveryThread()
{
    // Large enough that the decodings overlap.
    const QByteArray jpeg = encoded(uprightPicture().scaled(1200, 800), "JPEG");
    const QString whole = dir.filePath("whole-for-threads.jpg");
    const QString cut = dir.filePath("cut-for-threads.jpg");
    writeBytes(whole, jpeg);
    writeBytes(cut, jpeg.left(jpeg.size() * 3 / 4));

    const QtMessageHandler before = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(before);

    std::atomic<int> acceptedCut{0};
    std::atomic<int> refusedWhole{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 6; ++t) {
        readers.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                const bool readCut = (i + t) % 2 == 0;
                const QImage image = readImageFile(readCut ? cut : whole);
                if (readCut && !image.isNull())
                    ++acceptedCut;
                if (!readCut && image.isNull())
                    ++refusedWhole;
            }
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    QCOMPARE(acceptedCut.load(), 0);
    QCOMPARE(refusedWhole.load(), 0);
    // Still watched on this thread once the others are done; afterwards
    // messages go to the handler that was there before, not to a watch
    // that would pass them on to itself.
    QVERIFY(readImageFile(cut).isNull());
    const QtMessageHandler after = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(after);
    QVERIFY(after == before);
}

// The command-line resizer reads and writes several pictures at once: their
// metadata, and the XMP namespaces a file brings that Exiv2 did not know,
// come through whichever threads meet.
void MetadataTest::metadataOnEveryThread()
{
    const int threads = 6;
    QStringList sources;
    for (int t = 0; t < threads; ++t) {
        const QString source = dir.filePath(QString("threaded-%1.jpg").arg(t));
        writeCameraJpeg(source);
        // A namespace of its own for each file, registered as it is read.
        const std::string prefix = "album" + std::to_string(t);
        Exiv2::Image::AutoPtr image = openMetadata(source);
        image->setXmpPacket("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                            "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:" + prefix
                            + "=\"http://ombrel.example/" + prefix + "/1.0/\" xmp:Rating=\"4\" " + prefix
                            + ":Name=\"Seaside\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>");
        image->writeXmpFromPacket(true);
        image->writeMetadata();
        sources << source;
    }

    std::atomic<int> lost{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const char *suffixes[] = {"jpg", "png", "webp", "tif"};
            for (int i = 0; i < 8; ++i) {
                PictureMetadata metadata;
                const QImage image = readUprightImage(sources.at(t), metadata);
                const QString target = dir.filePath(QString("threaded-%1-%2.%3").arg(t).arg(i).arg(suffixes[i % 4]));
                QString reason;
                PictureMetadata back;
                if (image.isNull() || !writePicture(image, target, 90, metadata, reason)
                    || !PictureMetadata::read(readBytes(target), back)
                    || xmpValue(back.xmp, "Xmp.xmp.Rating") != "4"
                    || valueOf(back.exif, "Exif.Image.Make") != "Ombrel Test Camera")
                    ++lost;
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    QCOMPARE(lost.load(), 0);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(MetadataTest)
#include "tst_metadata.moc"
