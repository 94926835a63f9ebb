#include "testenvironment.h"

#include "filefixtures.h"
#include "imagefile.h"
#include "metadata.h"
#include "orientation.h"

#include <QColorSpace>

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

// What a load does with a file: decode, then read its EXIF and turn upright.
struct Loaded
{
    QImage image;
    Exiv2::ExifData exif;
};

Loaded load(const QString &path)
{
    Loaded loaded;
    loaded.image = readUprightImage(path, loaded.exif);
    return loaded;
}

void save(const Loaded &document, const QString &path)
{
    QString reason;
    QVERIFY2(writePicture(document.image, path, 90, document.exif, reason), qPrintable(reason));
    QVERIFY(reason.isEmpty());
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
    void carriedIntoJpegAndTiff_data();
    void carriedIntoJpegAndTiff();
    void notWrittenIntoPngOrBmp_data();
    void notWrittenIntoPngOrBmp();
    void pasteGetsIptcOnly();
    void damagedExifStillLoads();
    void unreadableFilesRefused_data();
    void unreadableFilesRefused();
    void pathWithSpacesAndAccents();
    void cutFilesRefusedOnEveryThread();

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
    QCOMPARE(orientationOf(loaded.exif), orientation ? 1L : 0L);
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

void MetadataTest::carriedIntoJpegAndTiff_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("jpeg") << "jpg";
    QTest::newRow("tiff") << "tif";
}

void MetadataTest::carriedIntoJpegAndTiff()
{
    QFETCH(QString, suffix);
    const QString source = dir.filePath("camera.jpg");
    writeCameraJpeg(source);
    QVERIFY(hasThumbnail(openMetadata(source)->exifData()));

    const Loaded document = load(source);
    QVERIFY(isUpright(document.image));
    QVERIFY(!hasThumbnail(document.exif));

    const QString target = dir.filePath("carried." + suffix);
    save(document, target);

    QVERIFY(isUpright(QImage(target)));
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    const Exiv2::ExifData &exif = saved->exifData();
    QCOMPARE(valueOf(exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    QCOMPARE(valueOf(exif, "Exif.Photo.DateTimeOriginal"), std::string("2024:05:01 10:00:00"));
    // Written as captured, although the pixels were turned.
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelXDimension"), std::string("80"));
    QCOMPARE(orientationOf(exif), 1L);
    QVERIFY(!hasThumbnail(exif));
    verifyProgramIptc(saved->iptcData());
    QVERIFY(saved->xmpData().empty());
    QVERIFY(saved->comment().empty());
}

void MetadataTest::notWrittenIntoPngOrBmp_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("png") << "png";
    QTest::newRow("bmp") << "bmp";
}

void MetadataTest::notWrittenIntoPngOrBmp()
{
    QFETCH(QString, suffix);
    const QString source = dir.filePath("camera.jpg");
    writeCameraJpeg(source);
    const Loaded document = load(source);
    QVERIFY(!document.exif.empty());

    const QString target = dir.filePath("pixels-only." + suffix);
    QByteArray pixels;
    QString reason;
    QVERIFY(encodeImage(document.image, suffix.toLatin1(), 90, pixels, reason));
    save(document, target);
    QCOMPARE(readBytes(target), pixels);
    QVERIFY(isUpright(QImage(target)));
}

void MetadataTest::pasteGetsIptcOnly()
{
    const QString target = dir.filePath("pasted.jpg");
    save(Loaded{uprightPicture(), Exiv2::ExifData()}, target);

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
    QVERIFY(document.exif.empty());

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
    QVERIFY(loaded.exif.empty());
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
    QCOMPARE(valueOf(document.exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));

    const QString target = folder.filePath(QString::fromUtf8("Résumé ñ 1.jpg"));
    save(document, target);
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    QCOMPARE(valueOf(saved->exifData(), "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    verifyProgramIptc(saved->iptcData());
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

MORPHANE_WINDOW_FREE_TEST_MAIN(MetadataTest)
#include "tst_metadata.moc"
