/*
 * Checks that 16-bit pictures are carved without losing depth and along the same seams as their
 * 8-bit counterparts. It starts with the layout and packing of the pixels handed to the carver,
 * goes on to whole runs of LiquidResizer, SeamCarving and ObjectRemover, and ends with the
 * preview, which works at 8 bits. Two kinds of proof recur: on a ramp, the carved rows must be
 * made of the source's exact values; on noise, the same picture is carved at both depths and the
 * results are compared.
 */
#include "testenvironment.h"

#include "carverbuffers.h"
#include "carvingfixtures.h"
#include "depthfixtures.h"
#include "liquidresizer.h"
#include "objectremover.h"
#include "previewcarver.h"
#include "previewrequest.h"
#include "seamcarving.h"

#include <QPainter>
#include <QSet>

#include <memory>

// Lets a SeamEnergy be stored in a test data column and fetched from it; it has to stand at global
// scope, ahead of its first use in addColumn().
Q_DECLARE_METATYPE(SeamEnergy)

using namespace CarvingFixtures;
using namespace DepthFixtures;

namespace {

// Opaque green and red, the same values the canvas uses for important and unimportant marks.
constexpr QRgb importantColor = 0xFF00FF00;
constexpr QRgb unimportantColor = 0xFFFF0000;

// Whether every value of part appears in whole, in the same order.
bool isSubsequence(const QVector<quint64> &part, const QVector<quint64> &whole)
{
    // Index of the next value of part to find. Taking the earliest match each time is enough: {1,
    // 3} is found in {1, 2, 3}, while {3, 1} stops after the 3. An empty part is always found.
    int next = 0;
    for (quint64 value : whole) {
        if (next < part.size() && part.at(next) == value)
            ++next;
    }
    return next == part.size();
}

// The 8-bit formats and the 16-bit ones that hold the same picture exactly.
QImage::Format sixteenBitCounterpart(QImage::Format format)
{
    // The opaque RGB32 takes the default branch to RGBX64, so it gains depth but no alpha.
    switch (format) {
    case QImage::Format_Grayscale8:
        return QImage::Format_Grayscale16;
    case QImage::Format_ARGB32:
        return QImage::Format_RGBA64;
    default:
        return QImage::Format_RGBX64;
    }
}

// Colour noise with a transparent corner of hidden colours and a half
// transparent band, where the format has alpha.
QImage eightBitPicture(QImage::Format format, const QSize &size)
{
    QImage image = colourNoise(size, 11, format == QImage::Format_Grayscale8
                                             ? QImage::Format_Grayscale8
                                             : QImage::Format_ARGB32);
    // Only this format stores alpha; the other two stay opaque noise.
    if (format == QImage::Format_ARGB32) {
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // Clearing only the alpha byte leaves colours that cannot be seen but that the
                // carver still carries. In a 40 by 30 picture this is the corner of 10 by 10
                // pixels, and the half transparent band is rows 21 to 29.
                if (x < size.width() / 4 && y < size.height() / 3)
                    line[x] &= 0x00FFFFFF;
                else if (y > size.height() * 2 / 3)
                    line[x] = (line[x] & 0x00FFFFFF) | 0x80000000;
            }
        }
    }
    // Changes something only for RGB32, whose noise was made as ARGB32; the other formats already
    // match.
    return image.convertToFormat(format);
}

QImage layerWith(const QSize &size, const QRect &rect, QRgb colour)
{
    QImage layer = emptyLayer(size);
    // The temporary painter ends with this statement, so the layer is no longer being painted on
    // when it is returned.
    QPainter(&layer).fillRect(rect, QColor::fromRgba(colour));
    return layer;
}

// The brightness energy the carver computes for every pixel, as Sobel or
// across the seam, for the seams of the given orientation.
QVector<float> energyMap(const QImage &image, SeamEnergy energy, Qt::Orientation orientation)
{
    // Layers without marks, so that the energy comes from the picture alone.
    const QImage empty = emptyLayer(image.size());
    return SeamCarving(image, empty, empty, 2.0f, SeamCarving::DropMarks, energy).energy(orientation);
}

} // namespace

// 16-bit pictures carved at 16 bits, alpha carried as a channel, and the
// seams found as at 8 bits.
class CarvingDepthTest : public QObject
{
    Q_OBJECT

private slots:
    void carverLayout_data();
    void carverLayout();
    void packsSixteenBitChannelsAsTheImageHoldsThem();
    void keepsSixteenBits_data();
    void keepsSixteenBits();
    void scaledRestKeepsSixteenBits_data();
    void scaledRestKeepsSixteenBits();
    void energyReadsAsAtEightBits_data();
    void energyReadsAsAtEightBits();
    void findsTheSeamsOfEightBits_data();
    void findsTheSeamsOfEightBits();
    void removalKeepsSixteenBits();
    void previewCarvesAtEightBits();
};

// Each row gives a format, the one it is carved in, the one its 8-bit version is carved in, and
// the channels and depth the carver is told. Opaque colour formats have 4 channels too, as their
// pixels keep an unused fourth one.
void CarvingDepthTest::carverLayout_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QImage::Format>("carvable");
    QTest::addColumn<QImage::Format>("eightBit");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("depth");

    // Held as int so that the column needs no metatype for the library's enum.
    const int eight = LQR_COLDEPTH_8I;
    const int sixteen = LQR_COLDEPTH_16I;
    QTest::newRow("RGBA64") << QImage::Format_RGBA64 << QImage::Format_RGBA64
                            << QImage::Format_ARGB32 << 4 << sixteen;
    QTest::newRow("RGBX64") << QImage::Format_RGBX64 << QImage::Format_RGBX64
                            << QImage::Format_RGB32 << 4 << sixteen;
    // Premultiplied alpha stays so at both depths; turning it into plain alpha would round the
    // colours.
    QTest::newRow("RGBA64 premultiplied")
        << QImage::Format_RGBA64_Premultiplied << QImage::Format_RGBA64_Premultiplied
        << QImage::Format_ARGB32_Premultiplied << 4 << sixteen;
    QTest::newRow("Grayscale16") << QImage::Format_Grayscale16 << QImage::Format_Grayscale16
                                 << QImage::Format_Grayscale8 << 1 << sixteen;
    // Ten bits a channel are kept in sixteen.
    QTest::newRow("RGB30") << QImage::Format_RGB30 << QImage::Format_RGBX64
                           << QImage::Format_RGB32 << 4 << sixteen;
    QTest::newRow("A2BGR30") << QImage::Format_A2BGR30_Premultiplied << QImage::Format_RGBA64
                             << QImage::Format_ARGB32 << 4 << sixteen;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32 << QImage::Format_ARGB32
                            << QImage::Format_ARGB32 << 4 << eight;
    // Three bytes a pixel are widened to four, so that every colour picture has the same layout.
    QTest::newRow("RGB888") << QImage::Format_RGB888 << QImage::Format_RGB32
                            << QImage::Format_RGB32 << 4 << eight;
    QTest::newRow("Grayscale8") << QImage::Format_Grayscale8 << QImage::Format_Grayscale8
                                << QImage::Format_Grayscale8 << 1 << eight;
}

void CarvingDepthTest::carverLayout()
{
    QFETCH(QImage::Format, format);
    QFETCH(QImage::Format, carvable);
    QFETCH(QImage::Format, eightBit);
    QFETCH(int, channels);
    QFETCH(int, depth);

    // An odd width gives some formats padded scan lines: 7 bytes of Grayscale8 take up 8.
    QImage image(7, 5, format);
    image.fill(Qt::darkCyan);
    const QImage carved = carvableImage(image);
    QCOMPARE(carved.format(), carvable);
    QCOMPARE(carverChannels(carved), channels);
    QCOMPARE(int(carverDepth(carved)), depth);
    // Starts from the original picture, not from the carvable one, so each input format is tested
    // on both ways.
    QCOMPARE(eightBitCarvableImage(image).format(), eightBit);
    QCOMPARE(carverDepth(eightBitCarvableImage(image)), LQR_COLDEPTH_8I);
}

// Reads the packed buffer back as 16-bit numbers: channels in the order red, green, blue, alpha,
// pixels one after another without padding.
void CarvingDepthTest::packsSixteenBitChannelsAsTheImageHoldsThem()
{
    QImage colour(2, 1, QImage::Format_RGBA64);
    // Most values differ in their high and low bytes, so swapped bytes, a lost low byte or a wrong
    // channel order would show.
    colour.setPixelColor(0, 0, QColor::fromRgba64(0x1234, 0x5678, 0x9ABC, 0x8001));
    colour.setPixelColor(1, 0, QColor::fromRgba64(0x0001, 0xFFFE, 0x0100, 0xFFFF));
    const CarverBuffer colourBuffer = packImage(colour);
    // Only a view into the buffer, which keeps the memory, so the values are copied into a vector
    // for the comparison.
    const auto *channels = reinterpret_cast<const quint16 *>(colourBuffer.get());
    const QVector<quint16> packed(channels, channels + 8);
    QCOMPARE(packed, QVector<quint16>({0x1234, 0x5678, 0x9ABC, 0x8001, 0x0001, 0xFFFE, 0x0100,
                                       0xFFFF}));

    // Three pixels take 6 bytes while the image's scan line is padded to 8.
    QImage grey(3, 1, QImage::Format_Grayscale16);
    const QVector<quint16> levels = {0x0000, 0x0102, 0xFFFF};
    std::copy(levels.begin(), levels.end(), reinterpret_cast<quint16 *>(grey.scanLine(0)));
    const CarverBuffer greyBuffer = packImage(grey);
    const auto *greyLevels = reinterpret_cast<const quint16 *>(greyBuffer.get());
    QCOMPARE(QVector<quint16>(greyLevels, greyLevels + 3), levels);
}

// The targets are set against the ramp's size of 60 by 20, so each name tells which sides shrink
// or grow.
void CarvingDepthTest::keepsSixteenBits_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("target");

    const QList<QPair<const char *, QImage::Format>> formats = {
        {"RGBA64", QImage::Format_RGBA64},
        {"RGBX64", QImage::Format_RGBX64},
        {"RGBA64 premultiplied", QImage::Format_RGBA64_Premultiplied},
        {"Grayscale16", QImage::Format_Grayscale16}};
    const QList<QPair<const char *, QSize>> targets = {{"narrower", QSize(45, 20)},
                                                       {"wider", QSize(75, 20)},
                                                       {"lower", QSize(60, 14)},
                                                       {"taller", QSize(60, 26)},
                                                       {"both", QSize(48, 14)}};
    for (const auto &format : formats) {
        for (const auto &target : targets)
            QTest::addRow("%s, %s", format.first, target.first) << format.second << target.second;
    }
}

// Carves a ramp and compares raw pixel values, so even a change in the lowest bit fails.
void CarvingDepthTest::keepsSixteenBits()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, target);

    const QImage image = sixteenBitRamp(format);
    // One row stands for the whole source, as the ramp's rows are alike; the checks hold every
    // carved row against it.
    const QVector<quint64> source = row(image, 0);
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> result(
        LiquidResizer(image, emptyLayer(image.size()), emptyLayer(image.size()), QRect())
            .resize(target, ignoreProgress, cancel));
    QVERIFY(result);
    QCOMPARE(result->format(), format);
    QCOMPARE(result->size(), target);
    // Every pixel kept keeps its value to the last bit: a narrower row is
    // the source row less some pixels, a wider one holds it all, and with
    // the height changed every value is one of the source's.
    const QSet<quint64> values(source.begin(), source.end());
    // The order of the cases matters: a wider target is tested first, then an unchanged height,
    // and what is left has only the set of values to go by, since a row there may mix pixels from
    // several source rows.
    for (int y = 0; y < result->height(); ++y) {
        const QVector<quint64> carved = row(*result, y);
        if (target.width() > image.width()) {
            QVERIFY2(isSubsequence(source, carved), qPrintable(QString::number(y)));
        } else if (target.height() == image.height()) {
            QVERIFY2(isSubsequence(carved, source), qPrintable(QString::number(y)));
        } else {
            for (quint64 value : carved)
                QVERIFY2(values.contains(value), qPrintable(QString::number(value, 16)));
        }
    }
    // Matching the source would prove little if the source had no more than 8 bits of detail, so
    // one level from the middle of the first row must pass beyondEightBits() as well.
    if (format == QImage::Format_Grayscale16 || format == QImage::Format_RGBA64) {
        const auto level = quint16(bitsAt(*result, result->width() / 2, 0));
        QVERIFY2(beyondEightBits(level), qPrintable(QString::number(level, 16)));
    }
}

void CarvingDepthTest::scaledRestKeepsSixteenBits_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("RGBA64") << QImage::Format_RGBA64;
    QTest::newRow("RGBX64") << QImage::Format_RGBX64;
    QTest::newRow("Grayscale16") << QImage::Format_Grayscale16;
}

// Scaling blends neighbours, so the result cannot be held against the source's values; the test
// counts the levels that need more than 8 bits instead.
void CarvingDepthTest::scaledRestKeepsSixteenBits()
{
    QFETCH(QImage::Format, format);

    // Half carved, half scaled: the scale too keeps the depth.
    const QImage image = sixteenBitRamp(format);
    CarvingOptions options;
    options.amount = 50;
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> result(
        LiquidResizer(image, emptyLayer(image.size()), emptyLayer(image.size()), QRect(), options)
            .resize(QSize(40, 16), ignoreProgress, cancel));
    QVERIFY(result);
    QCOMPARE(result->format(), format);
    QCOMPARE(result->size(), QSize(40, 16));
    // Counted along row 8, the middle of the 16. More than half of its 40 pixels must qualify, as
    // a blend may by chance land on a level that 8 bits can hold.
    int beyond = 0;
    for (int x = 0; x < result->width(); ++x)
        beyond += beyondEightBits(quint16(bitsAt(*result, x, 8)));
    QVERIFY2(beyond > result->width() / 2, qPrintable(QString::number(beyond)));
}

void CarvingDepthTest::energyReadsAsAtEightBits_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<SeamEnergy>("energy");
    // Only the first entry names its type; the list takes its element type from there.
    for (const auto &format : {QPair<const char *, QImage::Format>{"RGB32", QImage::Format_RGB32},
                               {"ARGB32", QImage::Format_ARGB32},
                               {"Grayscale8", QImage::Format_Grayscale8}}) {
        QTest::addRow("%s, Sobel", format.first) << format.second << SeamEnergy::Sobel;
        QTest::addRow("%s, across", format.first) << format.second << SeamEnergy::AcrossSeam;
    }
}

// The energy decides where the seams run, so equal maps at both depths are the ground for equal
// seams. They are compared for horizontal and vertical seams alike.
void CarvingDepthTest::energyReadsAsAtEightBits()
{
    QFETCH(QImage::Format, format);
    QFETCH(SeamEnergy, energy);

    const QImage picture = eightBitPicture(format, QSize(40, 30));
    const QImage deep = picture.convertToFormat(sixteenBitCounterpart(format));
    // Makes sure that going to 16 bits and back loses nothing, so a difference in the energy can
    // only come from how the carver reads the depth.
    QCOMPARE(deep.convertToFormat(format), picture);
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        QCOMPARE(energyMap(deep, energy, orientation), energyMap(picture, energy, orientation));
}

// The targets are set against a picture of 80 by 60: three of them only shrink it and are compared
// exactly, and two enlarge it and get a tolerance.
void CarvingDepthTest::findsTheSeamsOfEightBits_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<SeamEnergy>("energy");
    QTest::addColumn<QSize>("target");

    const QList<QPair<const char *, QImage::Format>> formats = {
        {"RGB32", QImage::Format_RGB32},
        {"ARGB32", QImage::Format_ARGB32},
        {"Grayscale8", QImage::Format_Grayscale8}};
    const QList<QPair<const char *, QSize>> targets = {{"narrower", QSize(60, 60)},
                                                       {"lower", QSize(80, 45)},
                                                       {"both", QSize(64, 48)},
                                                       {"wider", QSize(100, 60)},
                                                       {"taller", QSize(80, 75)}};
    for (const auto &format : formats) {
        for (const auto &target : targets) {
            QTest::addRow("%s, %s, Sobel", format.first, target.first)
                << format.second << SeamEnergy::Sobel << target.second;
            QTest::addRow("%s, %s, across", format.first, target.first)
                << format.second << SeamEnergy::AcrossSeam << target.second;
        }
    }
}

// Carves the same picture at both depths with the same marks and step, and compares first the
// marks carried along, then the pixels.
void CarvingDepthTest::findsTheSeamsOfEightBits()
{
    QFETCH(QImage::Format, format);
    QFETCH(SeamEnergy, energy);
    QFETCH(QSize, target);

    const QSize size(80, 60);
    const QImage picture = eightBitPicture(format, size);
    const QImage deep = picture.convertToFormat(sixteenBitCounterpart(format));
    QCOMPARE(deep.convertToFormat(format), picture);
    const QRect keep(30, 20, 12, 15);
    const QImage important = layerWith(size, keep, importantColor);
    // A strip over the full height, in columns 60 to 65, clear of the important block in columns
    // 30 to 41.
    const QImage unimportant = layerWith(size, QRect(60, 0, 6, 60), unimportantColor);
    // Worked out once from the size and the important block, and given to both carvers, so that it
    // cannot make them differ.
    const float step = LiquidResizer::enlargementStep(size, keep);

    // CarryMarks makes the layers follow the picture through the carving; they are read back
    // below.
    SeamCarving eightBits(picture, important, unimportant, step, SeamCarving::CarryMarks, energy);
    SeamCarving sixteenBits(deep, important, unimportant, step, SeamCarving::CarryMarks, energy);
    const CarvingCancel cancel;
    QVERIFY(eightBits.resize(target, ignoreProgress, cancel));
    QVERIFY(sixteenBits.resize(target, ignoreProgress, cancel));

    // The marks ride along the seams: they show where the seams went.
    QCOMPARE(sixteenBits.importantLayer(), eightBits.importantLayer());
    QCOMPARE(sixteenBits.unimportantLayer(), eightBits.unimportantLayer());
    const QImage carved = sixteenBits.image();
    QCOMPARE(carved.format(), deep.format());
    const QImage expected = eightBits.image();
    const QImage reduced = carved.convertToFormat(format);
    // Shrinking only takes pixels away, so the rest must match exactly once it is reduced to 8
    // bits.
    if (target.width() <= size.width() && target.height() <= size.height()) {
        QCOMPARE(reduced, expected);
        return;
    }
    // An inserted pixel is the mean of its neighbours, rounded at each depth.
    const QImage wide = reduced.convertToFormat(QImage::Format_ARGB32);
    // One common format lets the same channel comparison serve grey pictures too.
    const QImage wideExpected = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QRgb a = wide.pixel(x, y);
            const QRgb b = wideExpected.pixel(x, y);
            // The mean of 10 and 13 is 11.5, which one depth may turn into 11 and the other into
            // 12, so a channel may be off by 1, but no more.
            const bool close = qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1
                               && qAbs(qBlue(a) - qBlue(b)) <= 1
                               && qAbs(qAlpha(a) - qAlpha(b)) <= 1;
            QVERIFY2(close, qPrintable(QString("%1,%2: %3 against %4")
                                           .arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
        }
    }
}

// Removes a marked strip from the ramp, once leaving the picture narrower and once bringing it
// back to its old size, and checks the values as keepsSixteenBits() does.
void CarvingDepthTest::removalKeepsSixteenBits()
{
    const QImage image = sixteenBitRamp(QImage::Format_RGBA64);
    const QVector<quint64> source = row(image, 0);
    // Five columns over the full height of 20, so taking them out leaves 60 - 5 = 55.
    const QImage unimportant = layerWith(image.size(), QRect(20, 0, 5, 20), unimportantColor);
    const CarvingCancel cancel;
    const RemovalResult removal =
        ObjectRemover(image, emptyLayer(image.size()), unimportant, CarvingOptions())
            .remove(RemovalDirection::Horizontal, false, ignoreProgress, cancel);
    QCOMPARE(removal.outcome, RemovalResult::Removed);
    QCOMPARE(removal.image.format(), QImage::Format_RGBA64);
    QCOMPARE(removal.image.size(), QSize(55, 20));
    for (int y = 0; y < removal.image.height(); ++y)
        QVERIFY(isSubsequence(row(removal.image, y), source));

    // With true the picture is widened again after the removal, back to 60 by 20.
    const RemovalResult restored =
        ObjectRemover(image, emptyLayer(image.size()), unimportant, CarvingOptions())
            .remove(RemovalDirection::Horizontal, true, ignoreProgress, cancel);
    QCOMPARE(restored.outcome, RemovalResult::Removed);
    QCOMPARE(restored.image.format(), QImage::Format_RGBA64);
    QCOMPARE(restored.image.size(), image.size());
    // Widening adds pixels but must not change those that were there, so the narrower row is still
    // found in the restored one.
    QVERIFY(isSubsequence(row(removal.image, 0), row(restored.image, 0)));
}

void CarvingDepthTest::previewCarvesAtEightBits()
{
    // The preview is a view: its proxy is the 8-bit picture, whatever the
    // document's depth.
    const QImage picture = eightBitPicture(QImage::Format_ARGB32, QSize(90, 60));
    const QImage deep = picture.convertToFormat(QImage::Format_RGBA64);
    PreviewRequest request;
    request.marks.important = emptyLayer(picture.size());
    request.marks.unimportant = emptyLayer(picture.size());
    // Far larger than the 90 by 60 picture, so the viewport gives no cause to shrink it.
    request.viewport = QSize(4000, 4000);
    request.target = QSize(70, 50);
    const CarvingCancel cancel;
    // Uses a new carver each time, so nothing kept from the first picture can serve the second.
    // The request is shared, and only its image changes between the calls.
    const auto frameOf = [&](const QImage &image) {
        PreviewCarver carver;
        request.image = image;
        return carver.render(request, cancel, [](const PreviewPass &) {}).picture;
    };
    const QImage fromEightBits = frameOf(picture);
    // Two null pictures would compare equal, so the first must be known to hold something.
    QVERIFY(!fromEightBits.isNull());
    // No tolerance is needed: both are carved from the same 8-bit pixels.
    QCOMPARE(frameOf(deep), fromEightBits);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(CarvingDepthTest)
#include "tst_carvingdepth.moc"
