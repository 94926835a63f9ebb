/*
 * Checks that images written as raw bytes or kept in history files come back unchanged, and that
 * damaged data is refused. The stream tests turn an image into bytes in memory, cut or forge them
 * where the row asks for it, and expect an image or null from the reader. The history tests save a
 * whole image or a rectangle of a layer and load it again, also after the file was damaged or the
 * disk refused it. They share one history folder, set up before the first test and released after
 * the last.
 */
#include "testenvironment.h"

#include "depthfixtures.h"
#include "historyfolder.h"
#include "rawimage.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

#include <climits>
#include <cstring>

namespace {

// Paints in ARGB32 and converts last, so the same drawing serves formats a painter cannot draw on.
// The half-transparent background gives formats with alpha something to lose.
QImage drawnImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 128));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 90));
    painter.drawEllipse(1, 1, width - 2, height - 2);
    painter.setBrush(QColor(20, 220, 90, 200));
    painter.drawRect(width / 3, 0, 2, height);
    painter.end();
    return image.convertToFormat(format);
}

// The index is (x + 2y) mod 7: pixel (4, 2) gets 8 mod 7 = 1, the colour qRgb(225, 40, 97). Rows
// hold 13 bytes padded to 16, as QImage aligns scan lines to 32 bits.
QImage paletteImage()
{
    QVector<QRgb> palette;
    for (int i = 0; i < 7; ++i)
        palette.append(qRgb(255 - 30 * i, 40 * i, (97 * i) % 256));
    QImage image(13, 9, QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x + 2 * y) % palette.size()));
    }
    return image;
}

// Equal format, size, colour table and every byte of every scan line.
bool identical(const QImage &a, const QImage &b)
{
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable()
            || a.bytesPerLine() != b.bytesPerLine())
        return false;
    // Padding bytes count too. The colour space is not looked at, so colourSpaceKept compares the
    // profile on its own.
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) != 0)
            return false;
    }
    return true;
}

QByteArray rawBytes(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeRawImage(image, &buffer);
    return buffer.data();
}

// Returns null when the reader refuses the bytes. The caller owns the image, hence the scoped
// pointers in the tests.
QImage *readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readRawImage(&buffer);
}

// Builds the 12 bytes in front of the pixels, three 32-bit integers in the machine's byte order,
// so a test can forge one field and leave the rest plausible.
QByteArray header(qint32 width, qint32 height, qint32 format)
{
    QByteArray bytes;
    for (qint32 value : {width, height, format})
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    return bytes;
}

} // namespace

class RawImageTest : public QObject
{
    Q_OBJECT

private slots:
    // History files live in the process's history folder, as in the program.
    void initTestCase() { history = std::make_unique<HistoryFolder>(); }
    void cleanupTestCase() { history.reset(); }
    void roundTrip_data();
    void roundTrip();
    void paletteFromPngFileKeepsColours();
    void indexedImageWithoutTableGetsGreyRamp();
    void refusesDamagedData_data();
    void refusesDamagedData();
    void writeFailureIsReported();
    void rawFileCanBeReadAgain();
    void pngPieceRestoresExactMarks();
    void pngPieceIsClippedToLayer();
    void damagedPngPieceLeavesLayer();
    void colourSpaceKept_data();
    void colourSpaceKept();
    void refusesDamagedProfile_data();
    void refusesDamagedProfile();
    void refusedDiskKeepsDataInMemory_data();
    void refusedDiskKeepsDataInMemory();
    void truncatedFileIsNotRead();

private:
    std::unique_ptr<HistoryFolder> history;
};

// Some widths leave row padding: 5 RGB888 pixels take 15 bytes of a 16-byte row, and 7 Grayscale16
// pixels take 14 of 16.
void RawImageTest::roundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("argb32") << drawnImage(17, 11, QImage::Format_ARGB32);
    QTest::newRow("rgb32") << drawnImage(16, 5, QImage::Format_RGB32);
    QTest::newRow("rgb888 with row padding") << drawnImage(5, 7, QImage::Format_RGB888);
    QTest::newRow("grayscale8") << drawnImage(9, 4, QImage::Format_Grayscale8);
    QTest::newRow("indexed8 with palette") << paletteImage();
    QImage mono = drawnImage(21, 6, QImage::Format_Mono);
    // Conversion to Mono brings its own two colours. Replacing them with blue and yellow shows
    // whether the stored table, and not a default, comes back.
    mono.setColorTable({qRgb(0, 0, 128), qRgb(255, 255, 0)});
    QTest::newRow("mono with colours") << mono;
    QTest::newRow("rgba64") << drawnImage(3, 3, QImage::Format_RGBA64);
    // Levels between the 8-bit ones, and colours hidden under transparency.
    QTest::newRow("rgba64 beyond 8 bits") << DepthFixtures::sixteenBitRamp(QImage::Format_RGBA64);
    QTest::newRow("rgbx64 beyond 8 bits") << DepthFixtures::sixteenBitRamp(QImage::Format_RGBX64);
    QTest::newRow("rgba64 premultiplied")
        << DepthFixtures::sixteenBitRamp(QImage::Format_RGBA64_Premultiplied);
    QTest::newRow("grayscale16 with row padding")
        << DepthFixtures::sixteenBitRamp(QImage::Format_Grayscale16, QSize(7, 3));
    QTest::newRow("rgba64 transparent")
        << DepthFixtures::transparentPicture(QImage::Format_RGBA64);
    QTest::newRow("argb32 transparent")
        << DepthFixtures::transparentPicture(QImage::Format_ARGB32);
    QTest::newRow("one pixel") << drawnImage(1, 1, QImage::Format_ARGB32_Premultiplied);
}

void RawImageTest::roundTrip()
{
    QFETCH(QImage, image);
    QScopedPointer<QImage> back(readBytes(rawBytes(image)));
    QVERIFY(back);
    QVERIFY(identical(*back, image));
}

void RawImageTest::paletteFromPngFileKeepsColours()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("palette.png");
    QVERIFY(paletteImage().save(path, "PNG"));
    QImage loaded(path);
    QCOMPARE(loaded.format(), QImage::Format_Indexed8);
    QVERIFY(loaded.colorCount() > 0);

    QScopedPointer<QImage> back(readBytes(rawBytes(loaded)));
    QVERIFY(back);
    QVERIFY(identical(*back, loaded));
    QCOMPARE(back->pixel(4, 2), loaded.pixel(4, 2));
    // Index 1 has red 225 and green 40. A grey ramp in place of lost colours would make the two
    // equal.
    QVERIFY(qRed(back->pixel(1, 0)) != qGreen(back->pixel(1, 0)));
}

void RawImageTest::indexedImageWithoutTableGetsGreyRamp()
{
    QImage image(4, 2, QImage::Format_Indexed8);
    // Without a table the pixels are bare indexes, here 77 throughout. The round trip supplies 256
    // greys, so index 77 reads as qRgb(77, 77, 77) and the last entry is white.
    image.fill(77);
    QScopedPointer<QImage> back(readBytes(rawBytes(image)));
    QVERIFY(back);
    QCOMPARE(back->colorCount(), 256);
    QCOMPARE(back->pixel(3, 1), qRgb(77, 77, 77));
    QCOMPARE(back->colorTable().at(255), qRgb(255, 255, 255));
}

// The stream runs header, pixels, profile length, profile, colour count, colours. Bytes taken off
// the end therefore hit the colour fields first, and a larger cut of 30 bytes reaches back into
// the pixels.
void RawImageTest::refusesDamagedData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = rawBytes(drawnImage(6, 4, QImage::Format_ARGB32));
    const QByteArray indexed = rawBytes(paletteImage());
    const QByteArray pixels = good.mid(12);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("half a header") << good.left(6);
    QTest::newRow("header only") << good.left(12);
    QTest::newRow("pixels cut short") << good.left(good.size() - 30);
    QTest::newRow("colour count missing") << good.left(good.size() - 4);
    // Entries are four bytes, so five remove the last colour and one byte of the colour before it.
    QTest::newRow("palette cut short") << indexed.left(indexed.size() - 5);
    QTest::newRow("zero width") << header(0, 4, QImage::Format_ARGB32) + pixels;
    QTest::newRow("zero height") << header(6, 0, QImage::Format_ARGB32) + pixels;
    QTest::newRow("negative width") << header(-6, 4, QImage::Format_ARGB32) + pixels;
    QTest::newRow("negative height") << header(6, -4, QImage::Format_ARGB32) + pixels;
    QTest::newRow("invalid format") << header(6, 4, QImage::Format_Invalid) + pixels;
    QTest::newRow("unknown format") << header(6, 4, QImage::NImageFormats) + pixels;
    QTest::newRow("negative format") << header(6, 4, -3) + pixels;
    // INT_MAX squared times 8 bytes is about 2^65, which overflows even a 64-bit size.
    QTest::newRow("overflowing size") << header(INT_MAX, INT_MAX, QImage::Format_RGBA64) + pixels;
    // This size fits in 64 bits, at 40,000,000,000 bytes, so the refusal has to come from
    // comparing it with the data at hand.
    QTest::newRow("more than the file holds") << header(100000, 100000, QImage::Format_ARGB32) + pixels;
    // Five rows of 24 bytes need 120, more than the 96 pixel bytes and the fields behind them
    // together.
    QTest::newRow("one row too many") << header(6, 5, QImage::Format_ARGB32) + pixels;

    QByteArray negativeCount = good;
    qint32 count = -1;
    negativeCount.replace(negativeCount.size() - 4, 4, reinterpret_cast<const char *>(&count), 4);
    QTest::newRow("negative colour count") << negativeCount;
    QByteArray hugeCount = good;
    count = 257;
    hugeCount.replace(hugeCount.size() - 4, 4, reinterpret_cast<const char *>(&count), 4);
    // All 257 colours are supplied, so the count itself is the only ground for refusal: an 8-bit
    // index reaches 256 entries at most.
    QTest::newRow("too many colours") << hugeCount + QByteArray(257 * 4, '\x7f');
}

void RawImageTest::refusesDamagedData()
{
    QFETCH(QByteArray, bytes);
    QScopedPointer<QImage> image(readBytes(bytes));
    QVERIFY(!image);
}

void RawImageTest::writeFailureIsReported()
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // Qt prints this warning for the refused write. Once announced here, the test also fails if it
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!writeRawImage(drawnImage(4, 4, QImage::Format_RGB32), &readOnly));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!writeRawImage(QImage(), &buffer));
    QCOMPARE(buffer.size(), qint64(0));
}

void RawImageTest::rawFileCanBeReadAgain()
{
    const QImage image = drawnImage(8, 8, QImage::Format_ARGB32);
    const int descriptors = openDescriptorCount();
    std::unique_ptr<HistoryFile> file = saveRawImage(image);
    // Written and closed: the history holds no descriptor.
    QVERIFY(QFileInfo::exists(file->path()));
    QCOMPARE(openDescriptorCount(), descriptors);
    for (int i = 0; i < 2; ++i) {
        QScopedPointer<QImage> back(loadRawImage(*file));
        QVERIFY(back);
        QVERIFY(identical(*back, image));
    }
    QCOMPARE(openDescriptorCount(), descriptors);
    // Removed with its owner.
    const QString path = file->path();
    file.reset();
    QVERIFY(!QFileInfo::exists(path));

    // A file gone from the folder is missing data, not an error.
    file = saveRawImage(image);
    QVERIFY(QFile::remove(file->path()));
    QVERIFY(!loadRawImage(*file));
}

void RawImageTest::pngPieceRestoresExactMarks()
{
    QImage layer(40, 30, QImage::Format_ARGB32);
    layer.fill(0);
    QPainter painter(&layer);
    painter.setPen(QPen(QColor::fromRgba(0xFFFF0000), 5));
    painter.drawLine(3, 3, 35, 25);
    painter.end();
    const QImage before = layer;
    // Covers x 10 to 29 and y 5 to 22, so the pixels (9, 5) and (30, 22) checked below lie just
    // outside its left and right edges.
    const QRect rect(10, 5, 20, 18);

    const int descriptors = openDescriptorCount();
    std::unique_ptr<HistoryFile> file = savePngPiece(layer, rect);
    QVERIFY(QFileInfo::exists(file->path()));
    QCOMPARE(openDescriptorCount(), descriptors);
    // With opaque green underneath, transparent pixels of the piece have to replace what is there;
    // blending them over it would leave green inside the rectangle.
    layer.fill(0xFF00FF00);
    QVERIFY(restorePngPiece(*file, &layer, rect.topLeft()));
    QCOMPARE(layer.copy(rect), before.copy(rect));
    QCOMPARE(layer.pixel(9, 5), 0xFF00FF00);
    QCOMPARE(layer.pixel(30, 22), 0xFF00FF00);

    // A second undo finds it again.
    layer.fill(0);
    QVERIFY(restorePngPiece(*file, &layer, rect.topLeft()));
    QCOMPARE(openDescriptorCount(), descriptors);
    QCOMPARE(layer.copy(rect), before.copy(rect));
}

void RawImageTest::pngPieceIsClippedToLayer()
{
    QImage piece(10, 10, QImage::Format_ARGB32);
    piece.fill(0xFFFF0000);
    std::unique_ptr<HistoryFile> file = savePngPiece(piece, piece.rect());
    QImage layer(12, 12, QImage::Format_ARGB32);
    layer.fill(0);
    // The piece would reach (16, 17) but the layer ends at (11, 11), so 5 columns and 4 rows are
    // drawn. Clipping still counts as success.
    QVERIFY(restorePngPiece(*file, &layer, QPoint(7, 8)));
    QCOMPARE(layer.pixel(7, 8), 0xFFFF0000);
    QCOMPARE(layer.pixel(11, 11), 0xFFFF0000);
    QCOMPARE(layer.pixel(6, 11), 0u);
}

void RawImageTest::damagedPngPieceLeavesLayer()
{
    QImage piece(10, 10, QImage::Format_ARGB32);
    piece.fill(0xFFFF0000);
    std::unique_ptr<HistoryFile> file = savePngPiece(piece, piece.rect());
    // A PNG needs 33 bytes for its signature and header chunk alone, so 20 do not even give the
    // full image size.
    QVERIFY(QFile::resize(file->path(), 20));
    QImage layer(10, 10, QImage::Format_ARGB32);
    layer.fill(0);
    QVERIFY(!restorePngPiece(*file, &layer, QPoint(0, 0)));
    QCOMPARE(layer.pixel(5, 5), 0u);
}

// An image of a photograph keeps its colour profile, byte for byte, through
// the undo history.
void RawImageTest::colourSpaceKept_data()
{
    QTest::addColumn<QByteArray>("profile"); // empty: no colour space

    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    QByteArray foreign = adobe;
    // Bytes 16 to 19 of an ICC header name the colour space of the data. This makes an RGB profile
    // claim CMYK while its length stays the same.
    foreign.replace(16, 4, "CMYK");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("Adobe RGB") << adobe;
    QTest::newRow("Display P3") << QColorSpace(QColorSpace::DisplayP3).iccProfile();
    // Qt cannot use it, yet the bytes belong to the photograph.
    QTest::newRow("profile Qt cannot read") << foreign;
}

void RawImageTest::colourSpaceKept()
{
    QFETCH(QByteArray, profile);
    QImage image = drawnImage(7, 5, QImage::Format_RGB32);
    if (!profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(profile));

    QScopedPointer<QImage> back(readBytes(rawBytes(image)));
    QVERIFY(back);
    QVERIFY(identical(*back, image));
    QCOMPARE(back->colorSpace().iccProfile(), profile);
    // A profile Qt cannot use gives an invalid colour space that still hands out its bytes, so
    // validity is compared with the original, not demanded.
    QCOMPARE(back->colorSpace().isValid(), image.colorSpace().isValid());
}

void RawImageTest::refusesDamagedProfile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QImage image = drawnImage(6, 4, QImage::Format_ARGB32);
    image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QByteArray good = rawBytes(image);
    const int profileSize = image.colorSpace().iccProfile().size();
    // The profile's length stands after the pixels.
    const int lengthAt = 12 + 6 * 4 * 4;

    // The length starts at 12 + 96 = 108 and is whole here, but it promises twice the profile
    // bytes that follow.
    QTest::newRow("profile cut short") << good.left(lengthAt + 4 + profileSize / 2);
    QTest::newRow("profile length missing") << good.left(lengthAt + 2);
    // A negative length, one past the end of the data and the largest possible one; the profile
    // behind them stays intact.
    for (qint32 length : {-1, profileSize + 1000, INT_MAX}) {
        QByteArray forged = good;
        forged.replace(lengthAt, 4, reinterpret_cast<const char *>(&length), 4);
        QTest::addRow("profile length %d", length) << forged;
    }
}

void RawImageTest::refusesDamagedProfile()
{
    QFETCH(QByteArray, bytes);
    QScopedPointer<QImage> image(readBytes(bytes));
    QVERIFY(!image);
}

// A disk that takes nothing, or only the first bytes of a file: marks stay
// in memory, an image too while the memory allowance lasts, and nothing
// written half-way is left or read back.
void RawImageTest::refusedDiskKeepsDataInMemory_data()
{
    // Limits what the folder may write. The test's picture has 64 x 64 x 4 = 16384 bytes of
    // pixels, so a budget of 100 runs out during the file.
    QTest::addColumn<qint64>("budget");
    QTest::newRow("full") << qint64(0);
    QTest::newRow("fails half-way") << qint64(100);
}

void RawImageTest::refusedDiskKeepsDataInMemory()
{
    QFETCH(qint64, budget);
    HistoryFolder &folder = HistoryFolder::current();
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    const qint64 onDisk = folder.bytesOnDisk();
    const QImage image = drawnImage(64, 64, QImage::Format_ARGB32);

    HistoryFolder::setWriteBudget(budget);
    std::unique_ptr<HistoryFile> raw = saveRawImage(image);
    std::unique_ptr<HistoryFile> piece = savePngPiece(image, image.rect());
    // With the memory allowance taken, an image is kept nowhere; marks still are.
    qint64 taken = 0;
    // Takes the largest steps first and halves down to 1, so not a byte of the allowance is left.
    // With 5 of 8 bytes free, step 8 fails, 4 succeeds, 2 fails and 1 succeeds, and taken is 5.
    for (qint64 step = HistoryFolder::memoryAllowance; step > 0; step /= 2) {
        while (HistoryFolder::current().reserveMemory(step))
            taken += step;
    }
    std::unique_ptr<HistoryFile> lostRaw = saveRawImage(image);
    std::unique_ptr<HistoryFile> keptPiece = savePngPiece(image, image.rect());
    // Gives back just what the loop took, so memory held for the kept image stays accounted for.
    // Both limits are lifted before the first check, because a failed check leaves the function at
    // once and later tests would run under them.
    folder.releaseMemory(taken);
    HistoryFolder::setWriteBudget(-1);

    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    QCOMPARE(folder.bytesOnDisk(), onDisk);
    QVERIFY(raw->isKept() && raw->path().isEmpty());
    QScopedPointer<QImage> back(loadRawImage(*raw));
    QVERIFY(back && identical(*back, image));
    // The save returns an object even when nothing could be kept; isKept tells the difference, and
    // loading then gives null.
    QVERIFY(!lostRaw->isKept());
    QVERIFY(!loadRawImage(*lostRaw));
    for (HistoryFile *file : {piece.get(), keptPiece.get()}) {
        QVERIFY(file->isKept());
        QImage layer(64, 64, QImage::Format_ARGB32);
        layer.fill(0);
        QVERIFY(restorePngPiece(*file, &layer, QPoint(0, 0)));
        QCOMPARE(layer, image);
    }
}

// A history file cut short after it was written is never read as data.
void RawImageTest::truncatedFileIsNotRead()
{
    const QImage image = drawnImage(16, 16, QImage::Format_ARGB32);
    std::unique_ptr<HistoryFile> raw = saveRawImage(image);
    // The image has to be on disk here: kept in memory, it would have no file to cut.
    QVERIFY(!raw->path().isEmpty());
    QFile file(raw->path());
    QVERIFY(file.resize(file.size() - 1));
    QVERIFY(!loadRawImage(*raw));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(RawImageTest)
#include "tst_rawimage.moc"
