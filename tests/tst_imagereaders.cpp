// Every format the installed image readers know, read as a load reads it:
// each orientation a format can carry turns the picture upright exactly
// once, a file that gives no picture says why, and what the libraries say
// on the way reaches neither Qt's messages nor the standard error.

#include "testenvironment.h"

#include "decodingwatch.h"
#include "formatfixtures.h"
#include "imagefile.h"
#include "openfilters.h"
#include "orientation.h"
#include "picturemetadata.h"
#include "terminalcapture.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

using namespace FormatFixtures;

Q_DECLARE_METATYPE(ImageFileStatus)

class ImageReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void uprightOnce_data();
    void uprightOnce();
    void contentDecidesOverName_data();
    void contentDecidesOverName();
    void everyRawSuffixTurnsOnce_data();
    void everyRawSuffixTurnsOnce();
    void unreadableFilesSayWhy_data();
    void unreadableFilesSayWhy();
    void warningsOfGoodFilesStayQuiet();
    void programLinesShowWhileDecoding();
    void openFiltersOfferEveryReader();
    void openFilterPerFamily_data();
    void openFilterPerFamily();

private:
    // The row's file written for the orientation; empty when it could not
    // be (the test then skips or fails).
    QString writeRowFile(const QString &formatName, int orientation, const QString &name);

    QTemporaryDir dir;
};

QString ImageReadersTest::writeRowFile(const QString &formatName, int orientation,
                                       const QString &name)
{
    const Format *format = formatNamed(formatName);
    if (!format) {
        QTest::qFail("unknown format", __FILE__, __LINE__);
        return QString();
    }
    const QString missing = missingEncoder(format->maker);
    if (!missing.isEmpty()) {
        QTest::qSkip(qPrintable("needs " + missing), __FILE__, __LINE__);
        return QString();
    }
    const QString path = dir.filePath(name + '.' + format->suffix);
    const QString problem = writeOriented(*format, path, orientation);
    if (!problem.isEmpty()) {
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
        return QString();
    }
    return path;
}

void ImageReadersTest::uprightOnce_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("orientation");
    for (const Format &format : formats) {
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%s %d", format.name, orientation) << QString(format.name) << orientation;
    }
}

// Each orientation a format carries turns the stored quadrants upright and
// unmirrored, once: the EXIF block's for JPEG, TIFF, WebP and PNG; the
// container's for HEIC and AVIF, whose EXIF block says the same and must
// not turn them again; the codestream's for JPEG XL; libraw's for DNG,
// whose TIFF orientation tag Exiv2 reads as EXIF too.
void ImageReadersTest::uprightOnce()
{
    QFETCH(QString, format);
    QFETCH(int, orientation);
    const QString path = writeRowFile(format, orientation, QTest::currentDataTag());
    if (path.isEmpty())
        return;

    PictureMetadata metadata;
    ImageFileStatus status = ImageFileStatus::Unsupported;
    const QImage image = readUprightImage(path, metadata, &status);
    QCOMPARE(status, ImageFileStatus::Read);
    QVERIFY2(quadrantsUpright(image), qPrintable(QStringLiteral("%1 x %2, top left %3")
                                                     .arg(image.width())
                                                     .arg(image.height())
                                                     .arg(image.pixel(10, 10), 0, 16)));
    // The pixels are upright: whatever the file said, the block says 1.
    if (formatNamed(format)->keepsExif)
        QCOMPARE(orientationOf(metadata.exif), 1L);
    else
        QVERIFY(orientationOf(metadata.exif) <= 1);
}

void ImageReadersTest::contentDecidesOverName_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG named .jpg") << "PNG, eXIf" << "png.jpg";
    QTest::newRow("JPEG named .png") << "JPEG" << "jpeg.png";
    QTest::newRow("WebP named .tif") << "WebP" << "webp.tif";
    QTest::newRow("HEIC named .jpg") << "HEIC" << "heic.jpg";
    QTest::newRow("JPEG named .heic") << "JPEG" << "jpeg.heic";
    QTest::newRow("AVIF without suffix") << "AVIF" << "avif";
}

// A file named for another format is read by the reader of its content,
// and turned as that reader needs.
void ImageReadersTest::contentDecidesOverName()
{
    QFETCH(QString, format);
    QFETCH(QString, name);
    const QString written = writeRowFile(format, 6, "misnamed-" + name);
    if (written.isEmpty())
        return;
    const QString path = dir.filePath(name);
    QVERIFY(QFile::rename(written, path));

    PictureMetadata metadata;
    QVERIFY(quadrantsUpright(readUprightImage(path, metadata)));
}

void ImageReadersTest::everyRawSuffixTurnsOnce_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("orientation");
    for (const char *suffix : {"cr2", "cr3", "nef", "arw", "orf", "raf", "rw2", "pef", "srw"}) {
        for (const int orientation : {5, 6})
            QTest::addRow("%s %d", suffix, orientation) << QString(suffix) << orientation;
    }
}

// Debian has no encoder of any camera's own raw format, but libraw reads a
// file by its content: a DNG under each camera's suffix goes to the raw
// reader the suffix names, which turns it, and the EXIF orientation Exiv2
// reads beside it turns nothing again.
void ImageReadersTest::everyRawSuffixTurnsOnce()
{
    QFETCH(QString, suffix);
    QFETCH(int, orientation);
    if (!QImageReader::supportedImageFormats().contains(suffix.toLatin1()))
        QSKIP("no raw reader installed for the suffix");
    const QString path = dir.filePath(QString("raw-%1.%2").arg(orientation).arg(suffix));
    writeBytes(path, DngFixture::dng(storedQuadrants(orientation), orientation));

    PictureMetadata metadata;
    QVERIFY(quadrantsUpright(readUprightImage(path, metadata)));
    QVERIFY(orientationOf(metadata.exif) <= 1);
}

void ImageReadersTest::unreadableFilesSayWhy_data()
{
    QTest::addColumn<QString>("format");
    // "text", "empty", "header" (the first 40 bytes), "cut" (two thirds).
    QTest::addColumn<QString>("content");
    QTest::addColumn<ImageFileStatus>("status");
    for (const Format &format : formats) {
        if (format.maker == Maker::Png16ExifChunk || format.maker == Maker::PngExifChunk)
            continue;
        QTest::addRow("%s, text", format.name) << QString(format.name) << "text"
                                               << ImageFileStatus::Unsupported;
        QTest::addRow("%s, empty", format.name) << QString(format.name) << "empty"
                                                << ImageFileStatus::Damaged;
        QTest::addRow("%s, header only", format.name) << QString(format.name) << "header"
                                                      << ImageFileStatus::Damaged;
        QTest::addRow("%s, cut", format.name) << QString(format.name) << "cut"
                                              << ImageFileStatus::Damaged;
    }
    QTest::newRow("no suffix, text") << "" << "text" << ImageFileStatus::Unsupported;
}

// Text under a picture's name is no kind of file the readers know; a
// picture that ends early, or holds nothing at all, is damaged. Whatever
// the libraries say about it stays unsaid.
void ImageReadersTest::unreadableFilesSayWhy()
{
    QFETCH(QString, format);
    QFETCH(QString, content);
    QFETCH(ImageFileStatus, status);
    const QString name = QString(QTest::currentDataTag()).replace(' ', '-').remove(',');
    FileBytes file;
    file.status = FileBytes::Read;
    QString path = dir.filePath(name);
    if (content == "text") {
        file.bytes = "Notes, not a picture.\n";
        if (!format.isEmpty())
            path += '.' + QString(formatNamed(format)->suffix);
    } else if (content != "empty") {
        path = writeRowFile(format, 6, name);
        if (path.isEmpty())
            return;
        const QByteArray whole = readBytes(path);
        file.bytes = content == "header" ? whole.left(40) : whole.left(whole.size() * 2 / 3);
    } else {
        path += '.' + QString(formatNamed(format)->suffix);
    }

    DecodedImage decoded;
    QByteArray written;
    QStringList said;
    {
        const TerminalCapture terminal;
        decoded = decodeImageFile(file, path);
        written = terminal.written();
        said = terminal.said();
    }
    QCOMPARE(decoded.status, status);
    QVERIFY(decoded.image.isNull());
    QVERIFY2(written.isEmpty(), written.constData());
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
}

// libpng warns about a damaged text chunk through Qt's messages, and the
// picture decodes all the same: nothing of it shows.
void ImageReadersTest::warningsOfGoodFilesStayQuiet()
{
    QByteArray png = withExifChunk(encoded(uprightPicture(), "PNG"), orientationExif(1));
    // A byte of the EXIF chunk's data: its checksum no longer fits.
    png[33 + 8 + 12] = char(png[33 + 8 + 12] ^ 0x55);
    FileBytes file;
    file.status = FileBytes::Read;
    file.bytes = png;
    {
        const TerminalCapture terminal;
        QVERIFY(isUpright(QImage::fromData(png, "PNG")));
        QVERIFY2(!terminal.said().isEmpty(), "libpng no longer warns: the test needs a new case");
    }

    DecodedImage decoded;
    QByteArray written;
    QStringList said;
    {
        const TerminalCapture terminal;
        decoded = decodeImageFile(file, dir.filePath("bad-chunk.png"));
        written = terminal.written();
        said = terminal.said();
    }
    QCOMPARE(decoded.status, ImageFileStatus::Read);
    QVERIFY(isUpright(decoded.image));
    QVERIFY2(written.isEmpty(), written.constData());
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
}

// While threads decode damaged files, the standard error is closed to the
// libraries; the program's own lines still get through, and once the last
// decoding ends the standard error is as it was.
void ImageReadersTest::programLinesShowWhileDecoding()
{
    const QByteArray png = encoded(uprightPicture().scaled(1200, 800), "PNG");
    FileBytes cut;
    cut.status = FileBytes::Read;
    cut.bytes = png.left(png.size() / 2);

    QByteArray written;
    std::atomic<int> misread{0};
    {
        const TerminalCapture terminal;
        std::atomic<bool> stop{false};
        std::atomic<int> decodings{0};
        std::vector<std::thread> decoders;
        for (int t = 0; t < 3; ++t) {
            decoders.emplace_back([&] {
                while (!stop) {
                    if (decodeImageFile(cut, "cut.png").status != ImageFileStatus::Damaged)
                        ++misread;
                    ++decodings;
                }
            });
        }
        for (int line = 0; line < 50; ++line)
            std::fprintf(DecodingWatch::programErrors(), "line %d\n", line);
        // At least one decoding on each side of the lines' end.
        const int before = decodings;
        while (decodings < before + 3)
            std::this_thread::yield();
        stop = true;
        for (std::thread &decoder : decoders)
            decoder.join();
        std::fputs("after\n", stderr);
        written = terminal.written();
    }
    QCOMPARE(misread.load(), 0);
    QByteArray expected;
    for (int line = 0; line < 50; ++line)
        expected += "line " + QByteArray::number(line) + '\n';
    QCOMPARE(written, expected + "after\n");
}

// "All images" holds every pattern of every family and a pattern for each
// format a reader knows; "All files" comes last.
void ImageReadersTest::openFiltersOfferEveryReader()
{
    const QStringList filters = openFilters();
    QVERIFY(filters.size() >= 3);
    const QRegularExpression shape(QStringLiteral("^([^()]+) \\(([^()]+)\\)$"));
    QStringList names;
    QSet<QString> offered;
    for (const QString &filter : filters.mid(1, filters.size() - 2)) {
        const QRegularExpressionMatch match = shape.match(filter);
        QVERIFY2(match.hasMatch(), qPrintable(filter));
        names << match.captured(1);
        for (const QString &pattern : match.captured(2).split(' '))
            offered << pattern;
    }
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(!names.contains("All images") && !names.contains("All files"));

    const QRegularExpressionMatch all = shape.match(filters.first());
    QVERIFY2(all.hasMatch() && all.captured(1) == "All images", qPrintable(filters.first()));
    const QStringList every = all.captured(2).split(' ');
    QCOMPARE(QSet<QString>(every.begin(), every.end()), offered);
    QCOMPARE(every.size(), offered.size());
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        QVERIFY2(offered.contains("*." + QString::fromLatin1(format)), format.constData());
    QCOMPARE(filters.last(), QString("All files (*)"));
}

void ImageReadersTest::openFilterPerFamily_data()
{
    QTest::addColumn<QString>("family");
    // A type of the family, whose reader must be installed for the filter.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QStringList>("patterns");
    QTest::newRow("JPEG") << "JPEG" << QByteArray("image/jpeg") << QStringList{"*.jpg", "*.jpeg"};
    QTest::newRow("PNG") << "PNG" << QByteArray("image/png") << QStringList{"*.png"};
    QTest::newRow("TIFF") << "TIFF" << QByteArray("image/tiff") << QStringList{"*.tif", "*.tiff"};
    QTest::newRow("WebP") << "WebP" << QByteArray("image/webp") << QStringList{"*.webp"};
    QTest::newRow("HEIF") << "HEIF" << QByteArray("image/heif") << QStringList{"*.heic", "*.heif"};
    QTest::newRow("AVIF") << "AVIF" << QByteArray("image/avif") << QStringList{"*.avif"};
    QTest::newRow("JPEG XL") << "JPEG XL" << QByteArray("image/jxl") << QStringList{"*.jxl"};
    QTest::newRow("Camera raw") << "Camera raw" << QByteArray("image/x-adobe-dng")
                                << QStringList{"*.dng", "*.cr2", "*.cr3", "*.nef", "*.arw",
                                               "*.orf", "*.raf", "*.rw2", "*.pef", "*.srw"};
    QTest::newRow("GIF") << "GIF" << QByteArray("image/gif") << QStringList{"*.gif"};
    QTest::newRow("BMP") << "BMP" << QByteArray("image/bmp") << QStringList{"*.bmp"};
}

// A family is offered when its reader is installed, with its patterns, and
// its patterns are no other family's.
void ImageReadersTest::openFilterPerFamily()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, type);
    QFETCH(QStringList, patterns);
    if (!QImageReader::supportedMimeTypes().contains(type))
        QSKIP("no reader of the family installed");
    const QStringList filters = openFilters();
    const QStringList ours = filters.filter(QRegularExpression("^" + QRegularExpression::escape(family) + " \\("));
    QCOMPARE(ours.size(), 1);
    const QStringList offered = ours.first().section('(', 1).chopped(1).split(' ');
    for (const QString &pattern : patterns)
        QVERIFY2(offered.contains(pattern), qPrintable(pattern + " not in " + ours.first()));
    for (const QString &other : filters.mid(1, filters.size() - 2)) {
        if (other == ours.first())
            continue;
        for (const QString &pattern : patterns)
            QVERIFY2(!other.contains(pattern + ' ') && !other.contains(pattern + ')'),
                     qPrintable(pattern + " also in " + other));
    }
}

MORPHANE_WINDOW_FREE_TEST_MAIN(ImageReadersTest)

#include "tst_imagereaders.moc"
