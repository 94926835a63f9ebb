/*
 * Writes fixture pictures with writePicture, reads them back with readUprightImage, and checks
 * that 16-bit levels, orientation and alpha survive as far as the file format can hold them. The
 * file tests share one temporary folder and one small Exif block, and compare by rows, by pixels
 * or at the centres of the picture's three parts. Some rows reuse a file name, so a later write
 * replaces an earlier file. The last two tests need no file: they ask fillsTransparency and
 * writablePixels directly, the step that decides whether a picture is laid on white before it is
 * saved.
 */
#include "testenvironment.h"

#include "depthfixtures.h"
#include "imagefile.h"
#include "metadata.h"
#include "orientation.h"
#include "picturemetadata.h"
#include "transparency.h"

#include <QColorSpace>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

using namespace DepthFixtures;

namespace {

// Within tolerance of colour, channel by channel, at 16 bits.
bool near(const QColor &pixel, const QRgba64 &colour, int tolerance)
{
    // The channels are quint16 and become int before the subtraction, so a smaller value minus a
    // larger one turns negative instead of wrapping. An 8-bit level v widens to v * 0x0101, which
    // makes a tolerance of 0x0101 one 8-bit step and 0x0808 eight.
    const QRgba64 value = pixel.rgba64();
    return qAbs(value.red() - colour.red()) <= tolerance
           && qAbs(value.green() - colour.green()) <= tolerance
           && qAbs(value.blue() - colour.blue()) <= tolerance
           && qAbs(value.alpha() - colour.alpha()) <= tolerance;
}

QString describe(const QColor &pixel)
{
    // Used for failure messages only. The values are hexadecimal and padded with blanks to four
    // places, so 0x0101 prints as 101 with a blank before it.
    const QRgba64 value = pixel.rgba64();
    return QString("%1 %2 %3 %4")
        .arg(value.red(), 4, 16)
        .arg(value.green(), 4, 16)
        .arg(value.blue(), 4, 16)
        .arg(value.alpha(), 4, 16);
}

// The middle of each part of transparentPicture.
QList<QPoint> partCentres(const QSize &size)
{
    // The parts lie side by side, each a third of the width: for a width of 60 the points are at x
    // = 10, 30 and 50. The order is transparent, half-transparent blue, opaque green, and the
    // arrays of expected colours follow it. Centres stay clear of the borders, where lossy
    // compression mixes neighbouring colours.
    const int y = size.height() / 2;
    return {QPoint(size.width() / 6, y), QPoint(size.width() / 2, y),
            QPoint(size.width() * 5 / 6, y)};
}

// The camera block a save carries: a TIFF's goes through Exiv2 with it.
PictureMetadata cameraMetadata(long orientation = 1)
{
    PictureMetadata metadata;
    Exiv2::ExifData &exif = metadata.exif;
    exif["Exif.Image.Make"] = std::string("Morphane test camera");
    // Exif stores the orientation as an unsigned short, and Exiv2 takes the type of the value from
    // the type assigned, hence the cast. The default of 1 means the picture is upright already.
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    return metadata;
}

} // namespace

// 16-bit and transparent pictures through the files: read, turned upright,
// and written at the depth and with the alpha the format keeps.
class PictureDepthTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sixteenBitsSurviveTheFile_data();
    void sixteenBitsSurviveTheFile();
    void sixteenBitsTurnUpright_data();
    void sixteenBitsTurnUpright();
    void eightBitFormatsConvertOnce_data();
    void eightBitFormatsConvertOnce();
    void transparencyIsKept_data();
    void transparencyIsKept();
    void transparencyIsFilledWithWhite_data();
    void transparencyIsFilledWithWhite();
    void whenTransparencyIsFilled_data();
    void whenTransparencyIsFilled();
    void whiteGroundKeepsDepthAndColourSpace_data();
    void whiteGroundKeepsDepthAndColourSpace();

private:
    QString pathOf(const QString &name) const { return folder.filePath(name); }

    // Lives as long as the test object and removes its files with it.
    QTemporaryDir folder;
};

void PictureDepthTest::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the test functions, so they can rely on a
    // folder that can be written to.
    QVERIFY(folder.isValid());
}

void PictureDepthTest::sixteenBitsSurviveTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    // A const char * streamed into a row is stored as a QString, which matches the type the name
    // column was declared with.
    for (const char *name : {"ramp.png", "ramp.tif", "ramp.tiff"}) {
        QTest::addRow("%s, RGBA64", name) << name << QImage::Format_RGBA64;
        QTest::addRow("%s, RGBX64", name) << name << QImage::Format_RGBX64;
        QTest::addRow("%s, Grayscale16", name) << name << QImage::Format_Grayscale16;
    }
}

void PictureDepthTest::sixteenBitsSurviveTheFile()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);

    const QImage image = sixteenBitRamp(format);
    QString reason;
    QVERIFY2(writePicture(image, pathOf(name), 90, cameraMetadata(), reason), qPrintable(reason));
    PictureMetadata metadata;
    const QImage read = readUprightImage(pathOf(name), metadata);
    // Comparing the format tells RGBX64 from RGBA64: an opaque picture must not come back with an
    // alpha channel. The size is checked before the loop, which takes its row numbers from the
    // written image.
    QCOMPARE(read.format(), format);
    QCOMPARE(read.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(row(read, y), row(image, y));
}

void PictureDepthTest::sixteenBitsTurnUpright_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("orientation");
    // The eight values of the Exif orientation tag. Values 5 to 8 include a quarter turn, so the
    // 30 x 20 picture has to come back as 20 x 30; its unequal sides make a missed turn visible.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        QTest::addRow("RGBA64, %d", orientation) << QImage::Format_RGBA64 << orientation;
        QTest::addRow("Grayscale16, %d", orientation) << QImage::Format_Grayscale16
                                                       << orientation;
    }
}

void PictureDepthTest::sixteenBitsTurnUpright()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, orientation);

    // A 16-bit TIFF as a camera stores it, read as it is seen: turned as an
    // 8-bit picture is, every level kept.
    const QImage stored = sixteenBitRamp(format, QSize(30, 20));
    const QString path = pathOf(QString("turned-%1-%2.tif").arg(format).arg(orientation));
    QString reason;
    QVERIFY2(writePicture(stored, path, 90, cameraMetadata(orientation), reason), qPrintable(reason));
    PictureMetadata metadata;
    const QImage read = readUprightImage(path, metadata);
    QCOMPARE(read.format(), format);

    // The expected picture is turned from an 8-bit copy, so the result for 16 bits is held against
    // a turn made at another depth. Grey stays grey, to keep both sides of the comparison in the
    // same format.
    const QImage::Format eightBit = format == QImage::Format_Grayscale16
                                        ? QImage::Format_Grayscale8
                                        : QImage::Format_ARGB32;
    const QImage expected = uprightImage(stored.convertToFormat(eightBit), orientation);
    QCOMPARE(read.convertToFormat(eightBit), expected);
    // The comparison above proves only the upper eight bits and would pass if the lower ones had
    // been lost. The sum over the middle row must therefore reach the row's width, which asks for
    // levels finer than eight bits across the whole row.
    int beyond = 0;
    for (int x = 0; x < read.width(); ++x)
        beyond += beyondEightBits(quint16(bitsAt(read, x, read.height() / 2)));
    QCOMPARE(beyond, read.width());
}

void PictureDepthTest::eightBitFormatsConvertOnce_data()
{
    QTest::addColumn<QString>("name");
    // Counted in 8-bit levels here, because the test compares QRgb values; the other tests in this
    // class count tolerance in 16-bit units.
    QTest::addColumn<int>("tolerance");
    // JPEG and WebP within their quality; BMP exactly.
    QTest::newRow("jpg") << "ramp.jpg" << 6;
    QTest::newRow("bmp") << "ramp.bmp" << 0;
    QTest::newRow("webp") << "ramp.webp" << 6;
}

void PictureDepthTest::eightBitFormatsConvertOnce()
{
    QFETCH(QString, name);
    QFETCH(int, tolerance);

    // Opaque: nothing to fill.
    const QImage image = sixteenBitRamp(QImage::Format_RGBX64);
    QString reason;
    QVERIFY2(writePicture(image, pathOf(name), 100, cameraMetadata(), reason), qPrintable(reason));
    PictureMetadata metadata;
    const QImage read = readUprightImage(pathOf(name), metadata);
    // Accepts the 32-bit formats with or without alpha, but not a picture that still claims 64
    // bits.
    QCOMPARE(read.depth(), 32);
    // Qt's direct conversion is the yardstick. With the tolerance of 0 for BMP, the writer has to
    // round each level just as this single step does; a second conversion on the way could move a
    // level by one.
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = read.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            QVERIFY2(qAbs(qRed(a) - qRed(b)) <= tolerance
                         && qAbs(qGreen(a) - qGreen(b)) <= tolerance
                         && qAbs(qBlue(a) - qBlue(b)) <= tolerance,
                     qPrintable(QString("%1,%2: %3 for %4")
                                    .arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
        }
    }
}

void PictureDepthTest::transparencyIsKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    // In 16-bit units: 0x0808 allows WebP eight 8-bit levels, while PNG and TIFF must match
    // exactly.
    QTest::addColumn<int>("tolerance");
    // Sixteen bits in PNG and TIFF, eight in WebP, whose alpha is lossless.
    QTest::newRow("png, RGBA64") << "alpha16.png" << QImage::Format_RGBA64 << 0;
    QTest::newRow("tif, RGBA64") << "alpha16.tif" << QImage::Format_RGBA64 << 0;
    QTest::newRow("png, ARGB32") << "alpha8.png" << QImage::Format_ARGB32 << 0;
    QTest::newRow("tif, ARGB32") << "alpha8.tif" << QImage::Format_ARGB32 << 0;
    QTest::newRow("webp, RGBA64") << "alpha16.webp" << QImage::Format_RGBA64 << 0x0808;
    QTest::newRow("webp, ARGB32") << "alpha8.webp" << QImage::Format_ARGB32 << 0x0808;
}

void PictureDepthTest::transparencyIsKept()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);
    QFETCH(int, tolerance);

    const QImage image = transparentPicture(format);
    // Settles first that the format is one that keeps alpha. Otherwise a failure further down
    // could not tell a wrong decision from a wrong write.
    QVERIFY(!fillsTransparency(image, formatOfSuffix(name)));
    QString reason;
    QVERIFY2(writePicture(image, pathOf(name), 100, cameraMetadata(), reason), qPrintable(reason));
    PictureMetadata metadata;
    const QImage read = readUprightImage(pathOf(name), metadata);
    QVERIFY(read.hasAlphaChannel());
    // Only the exact 16-bit rows fix the format read back. WebP returns eight bits, and for ARGB32
    // it is enough that the colours and the alpha agree.
    if (tolerance == 0 && format == QImage::Format_RGBA64)
        QCOMPARE(read.format(), QImage::Format_RGBA64);
    const QList<QPoint> centres = partCentres(image.size());
    // What the transparent part hides need not survive, only that it is
    // transparent.
    QCOMPARE(read.pixelColor(centres.at(0)).alpha(), 0);
    // Starts at 1 because the hidden colour of the transparent part is not compared. near looks at
    // alpha too, so a half-transparent blue that had been blended with a ground would fail here.
    for (int part = 1; part < 3; ++part) {
        const QColor pixel = read.pixelColor(centres.at(part));
        const QColor wanted = image.pixelColor(centres.at(part));
        QVERIFY2(near(pixel, wanted.rgba64(), tolerance),
                 qPrintable(describe(pixel) + " for " + describe(wanted)));
    }
}

void PictureDepthTest::transparencyIsFilledWithWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("jpg, RGBA64") << "filled16.jpg" << QImage::Format_RGBA64 << 0x0808;
    QTest::newRow("jpg, ARGB32") << "filled8.jpg" << QImage::Format_ARGB32 << 0x0808;
    QTest::newRow("jpeg, ARGB32 premultiplied")
        << "filled8p.jpeg" << QImage::Format_ARGB32_Premultiplied << 0x0808;
    // BMP loses nothing but the step to eight bits. The expected 0x7FFE lies between 0x7F7F, 127
    // below it, and 0x8080, 130 above it; a tolerance of 257 takes both, and the next levels on
    // either side are out of reach.
    QTest::newRow("bmp, RGBA64") << "filled16.bmp" << QImage::Format_RGBA64 << 0x0101;
    QTest::newRow("bmp, ARGB32") << "filled8.bmp" << QImage::Format_ARGB32 << 0x0101;
}

void PictureDepthTest::transparencyIsFilledWithWhite()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);
    QFETCH(int, tolerance);

    const QImage image = transparentPicture(format);
    QVERIFY(fillsTransparency(image, formatOfSuffix(name)));
    QString reason;
    QVERIFY2(writePicture(image, pathOf(name), 100, cameraMetadata(), reason), qPrintable(reason));
    PictureMetadata metadata;
    const QImage read = readUprightImage(pathOf(name), metadata);
    QVERIFY(!read.isNull());
    const QList<QPoint> centres = partCentres(image.size());
    // White where it was transparent, not the red it hid; the blue half
    // way to white; the opaque part as it was.
    const QRgba64 white = QRgba64::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);
    // Pure blue with alpha a over white leaves red and green at 0xFFFF - a, so 0x7FFE belongs to
    // an alpha of 0x8001. With an 8-bit alpha of 0x80, widened to 0x8080, the result is 0x7F7F,
    // which the tolerances allow for.
    const QRgba64 lightBlue = QRgba64::fromRgba64(0x7FFE, 0x7FFE, 0xFFFF, 0xFFFF);
    const QRgba64 expected[3] = {white, lightBlue, OpaqueGreen};
    for (int part = 0; part < 3; ++part) {
        const QColor pixel = read.pixelColor(centres.at(part));
        QVERIFY2(near(pixel, expected[part], tolerance),
                 qPrintable(QString::number(part) + ": " + describe(pixel)));
    }
}

void PictureDepthTest::whenTransparencyIsFilled_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("fills");

    const QImage transparent = transparentPicture(QImage::Format_ARGB32);
    const QImage deep = transparentPicture(QImage::Format_RGBA64);
    QImage opaqueAlpha(20, 10, QImage::Format_ARGB32);
    opaqueAlpha.fill(qRgba(10, 20, 30, 255));
    // The copy shares its pixels until setPixel detaches it, so opaqueAlpha stays opaque. The
    // changed pixel is the last of the 20 x 10 picture and misses full alpha by one: a scan that
    // stops early or rounds would overlook it.
    QImage oneClear = opaqueAlpha;
    oneClear.setPixel(19, 9, qRgba(10, 20, 30, 254));
    QImage palette(4, 1, QImage::Format_Indexed8);
    // Entry 1 is transparent, but fill(0) leaves it unused. Qt reports an alpha channel for such a
    // palette all the same, so the answer has to come from the pixels; clearPalette uses the entry
    // in its last pixel.
    palette.setColorTable({qRgb(0, 0, 0), qRgba(255, 0, 0, 0)});
    palette.fill(0);
    QImage clearPalette = palette;
    clearPalette.setPixel(3, 0, 1);

    for (const char *format : {"jpg", "jpeg", "JPG", "bmp", "ppm"}) {
        // The explicit QByteArray matters: a bare const char * would be stored as a QString and
        // not fit the column.
        QTest::addRow("%s, transparent", format) << transparent << QByteArray(format) << true;
        QTest::addRow("%s, transparent RGBA64", format) << deep << QByteArray(format) << true;
    }
    QTest::newRow("jpg, one pixel not opaque") << oneClear << QByteArray("jpg") << true;
    QTest::newRow("jpg, alpha but opaque") << opaqueAlpha << QByteArray("jpg") << false;
    QTest::newRow("jpg, opaque RGBA64")
        << opaqueAlpha.convertToFormat(QImage::Format_RGBA64) << QByteArray("jpg") << false;
    QTest::newRow("jpg, no alpha")
        << transparent.convertToFormat(QImage::Format_RGB32) << QByteArray("jpg") << false;
    QTest::newRow("jpg, palette, transparent entry used") << clearPalette << QByteArray("jpg")
                                                          << true;
    QTest::newRow("jpg, palette, transparent entry unused") << palette << QByteArray("jpg")
                                                            << false;
    QTest::newRow("jpg, RGBA8888")
        << transparent.convertToFormat(QImage::Format_RGBA8888) << QByteArray("jpg") << true;
    for (const char *format : {"png", "tif", "tiff", "webp"}) {
        QTest::addRow("%s, transparent", format) << transparent << QByteArray(format) << false;
        QTest::addRow("%s, transparent RGBA64", format) << deep << QByteArray(format) << false;
    }
}

void PictureDepthTest::whenTransparencyIsFilled()
{
    QFETCH(QImage, image);
    QFETCH(QByteArray, format);
    QFETCH(bool, fills);

    QCOMPARE(fillsTransparency(image, format), fills);
    const QImage pixels = writablePixels(image, format);
    // After a fill no alpha channel may be left. Without one the picture keeps whatever it had, so
    // an opaque ARGB32 picture still reports its channel.
    QCOMPARE(pixels.hasAlphaChannel(), !fills && image.hasAlphaChannel());
    // Equal cache keys mean that both images share the same data: with nothing to fill, the
    // picture is passed on without a copy or a conversion.
    if (!fills)
        QCOMPARE(pixels.cacheKey(), image.cacheKey());
}

void PictureDepthTest::whiteGroundKeepsDepthAndColourSpace_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QImage::Format>("flat");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("RGBA64") << QImage::Format_RGBA64 << QImage::Format_RGBX64 << 1;
    QTest::newRow("RGBA64 premultiplied") << QImage::Format_RGBA64_Premultiplied
                                          << QImage::Format_RGBX64 << 1;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32 << QImage::Format_RGB32 << 0x0101;
}

void PictureDepthTest::whiteGroundKeepsDepthAndColourSpace()
{
    QFETCH(QImage::Format, format);
    QFETCH(QImage::Format, flat);
    QFETCH(int, tolerance);

    QImage image = transparentPicture(format);
    // setColorSpace labels the pixels without converting them, so the channel values expected
    // below are the same as without it. The two resolutions differ, about 300 and 150 dots per
    // inch, so that mixing them up would show.
    image.setColorSpace(QColorSpace::DisplayP3);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(5905);
    const QImage pixels = writablePixels(image, "jpg");
    QCOMPARE(pixels.format(), flat);
    QCOMPARE(pixels.colorSpace(), image.colorSpace());
    QCOMPARE(pixels.dotsPerMeterX(), 11811);
    QCOMPARE(pixels.dotsPerMeterY(), 5905);
    const QList<QPoint> centres = partCentres(image.size());
    // The opaque part is expected exactly as the source holds it, read from image after its format
    // is settled, while white and light blue are the results of the blend.
    const QRgba64 expected[3] = {QRgba64::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF),
                                 QRgba64::fromRgba64(0x7FFE, 0x7FFE, 0xFFFF, 0xFFFF),
                                 image.pixelColor(centres.at(2)).rgba64()};
    for (int part = 0; part < 3; ++part) {
        const QColor pixel = pixels.pixelColor(centres.at(part));
        QVERIFY2(near(pixel, expected[part], tolerance),
                 qPrintable(QString::number(part) + ": " + describe(pixel)));
    }
}

MORPHANE_WINDOW_FREE_TEST_MAIN(PictureDepthTest)
#include "tst_picturedepth.moc"
