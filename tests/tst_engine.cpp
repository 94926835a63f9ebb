/*
 * Checks the carving of images, from the small functions that feed the Liquid Rescale library up
 * to whole runs of LiquidResizer. The lower tests build a carver by hand and look at the energy,
 * the packed pixels and the marks as bias; the upper ones go through carve() or a LiquidResizer
 * and judge the image that comes back. That image belongs to the caller, and a null pointer stands
 * for failure and cancel alike, so a test that must tell them apart asks its CarvingCancel. The
 * images are made here, flat or from noise with fixed seeds, so that the expected values can be
 * worked out. Progress goes into variables shared by the whole program, which init() clears before
 * every test.
 */
#include "testenvironment.h"

#include "carverbuffers.h"
#include "carvingfixtures.h"
#include "carvingcancel.h"
#include "liquidresizer.h"
#include "sobelenergy.h"

#include <QPainter>
#include <QRandomGenerator>

#include <atomic>
#include <cmath>
#include <cstring>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

// What the carver reported through its progress callback, which carries no
// user data.
QMutex progressMutex;
// Guarded by progressMutex, because some tests carve in a second thread.
QVector<double> progressFractions;
// Atomic, so that a test can watch it without the lock while another thread carves.
std::atomic<int> progressCalls{0};

// Runs in the thread that carves, hence the lock. The list and the counter grow together.
LqrRetVal recordProgress(gdouble fraction)
{
    const QMutexLocker locker(&progressMutex);
    progressFractions.append(fraction);
    ++progressCalls;
    return LQR_OK;
}

// Must not run during a carving, or the record would begin in the middle of a run.
void resetProgress()
{
    const QMutexLocker locker(&progressMutex);
    progressFractions.clear();
    progressCalls = 0;
}

using CarvingFixtures::emptyLayer;

// Gives an empty layer with one filled rectangle. The painter is a temporary and ends with its
// statement, so it no longer holds the image when that is returned.
QImage mark(const QSize &size, const QRect &rect, QRgb color)
{
    QImage image = emptyLayer(size);
    QPainter(&image).fillRect(rect, QColor::fromRgba(color));
    return image;
}

using CarvingFixtures::colourNoise;

// fill() takes a raw pixel value here, and with one byte a pixel just the lowest byte counts.
// qRgb() puts blue there, so a level of 128 fills the image with 128.
QImage grey(const QSize &size, int level)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(qRgb(level, level, level));
    return image;
}

// The caller owns the result and has to delete it. Nobody can request the cancel made here, so a
// null result means that the engine failed or refused. Null bounds mean that no Important area
// limits the enlargement step.
QImage *carve(const QImage &image, const QSize &target, const QImage &important,
              const QImage &unimportant, const QRect &importantBounds = QRect())
{
    const CarvingCancel cancel;
    return LiquidResizer(image, important, unimportant, importantBounds)
        .resize(target, recordProgress, cancel);
}

QImage *carve(const QImage &image, const QSize &target)
{
    return carve(image, target, emptyLayer(image.size()), emptyLayer(image.size()));
}

// The energy the carver computes with sobelEnergy for every pixel, row by row.
QVector<float> energyMap(const QImage &image, int orientation,
                         LqrEnergyFunc function = sobelEnergy, gpointer extraData = nullptr)
{
    const QImage carvable = carvableImage(image);
    // The carver takes over the buffer given up by release() and frees it when it is destroyed.
    LqrCarver *carver = lqr_carver_new_ext(packImage(carvable).release(), image.width(),
                                           image.height(), carverChannels(carvable),
                                           carverDepth(carvable));
    // The radius of 1 gives the energy function a window of 3 by 3 pixels, read as brightness.
    lqr_carver_set_energy_function(carver, function, 1, LQR_ER_BRIGHTNESS, extraData);
    QVector<float> map(image.width() * image.height());
    // The true energy is the function's own value, not scaled to the range found in the image, so
    // the tests can compare it with numbers worked out by hand. Orientation 0 is for carving the
    // width, 1 for the height.
    lqr_carver_get_true_energy(carver, map.data(), orientation);
    lqr_carver_destroy(carver);
    return map;
}

// Computes the map of the whole image to read one value. The rows follow each other, so the pixel
// (2, 2) of an image 5 wide is entry 12.
float energyAt(const QImage &image, const QPoint &pixel)
{
    return energyMap(image, 0).at(pixel.y() * image.width() + pixel.x());
}

// Counts the calls whose result changes when everything but the window does.
gfloat energyWithOtherArguments(gint x, gint y, gint width, gint height,
                                LqrReadingWindow *window, gpointer extraData)
{
    // The second call gets the same window but a position and size that are plainly different. For
    // the pixel (3, 2) of a 23 by 17 image it says (15, 26) in an image of 1 by 1000. A function
    // that treated borders by position would answer differently and be counted. The carver gets
    // the true energy either way.
    const gfloat energy = sobelEnergy(x, y, width, height, window, nullptr);
    if (sobelEnergy(height - y, width + x, 1, 1000, window, &x) != energy)
        ++*static_cast<int *>(extraData);
    return energy;
}

// Makes an image in which every row is the same list of levels, so its edges run straight down.
QImage columns(const QVector<int> &levels, int height)
{
    QImage image(levels.size(), height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < levels.size(); ++x)
            image.scanLine(y)[x] = uchar(levels.at(x));
    }
    return image;
}

// Compares whole QRgb values, alpha included, so the colour has to be opaque, as qRgb() makes it.
int countColumnsOf(const QImage &image, int row, QRgb color)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, row) == color;
    return count;
}

// The address space the process uses now, in bytes.
rlim_t addressSpaceInUse()
{
    // The first field of statm is the size of the process in pages: 1000 pages of 4096 bytes are
    // 4,096,000 bytes.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').first().toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}

// The limits leave room around the band of unimportantAreaGoesFirst(), with red from 220, green
// below 50 and blue 255. The grey field of 100 fails on all three.
bool isMagenta(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}

} // namespace

// The tests share the progress record, and one of them changes the address space limit of the
// process for a moment; otherwise each builds what it needs and can be run by itself.
class EngineTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sobelEnergyOfWindow_data();
    void sobelEnergyOfWindow();
    void sobelEnergyDependsOnTheWindowOnly();

    void packsPixelsAsRedGreenBlueAlpha();
    void packsMarksAsBias();
    void unpacksWhatWasPacked_data();
    void unpacksWhatWasPacked();

    void enlargementStep_data();
    void enlargementStep();
    void carverRefusesAStepOfOne();

    void importantObjectStaysIntact_data();
    void importantObjectStaysIntact();
    void unimportantAreaGoesFirst();
    void enlargesPastTheImportantBounds();
    void changesBothDimensionsInOneRun();
    void targetZeroFails_data();
    void targetZeroFails();
    void reportsProgressPerDimension_data();
    void reportsProgressPerDimension();
    void keepsColours_data();
    void keepsColours();
    void refusesLayersThatDoNotFit();
    void shortOfMemoryGivesNoResult_data();
    void shortOfMemoryGivesNoResult();

    void cancelWhileCarving();
    void cancelBeforeTheEngineStarts();
    void cancelsAtRandomMoments();
};

void EngineTest::init()
{
    resetProgress();
}

void EngineTest::sobelEnergyOfWindow_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<double>("energy");

    // Pixels outside the image read as 0. In a white corner each direction sees weights of 2 and 1
    // on its bright side and 0 on the other, a difference of 3. The length of (3, 3) is 3 times
    // the root of 2, and divided by 8 that is about 0.53.
    const double corner = 3.0 * std::sqrt(2.0) / 8.0;
    const QImage edge = columns({0, 0, 0, 255, 255, 255}, 5);
    const QImage white = grey(QSize(5, 5), 255);

    QTest::newRow("uniform") << grey(QSize(5, 5), 128) << QPoint(2, 2) << 0.0;
    // The weights 1, 2 and 1 add up to 4. From black to white that is 4 / 8 = 0.5, on both sides
    // of the edge, since each window reaches one column across it.
    QTest::newRow("edge, last dark column") << edge << QPoint(2, 2) << 0.5;
    QTest::newRow("edge, first bright column") << edge << QPoint(3, 2) << 0.5;
    QTest::newRow("edge, further dark") << edge << QPoint(1, 2) << 0.0;
    QTest::newRow("edge, further bright") << edge << QPoint(4, 2) << 0.0;
    QTest::newRow("horizontal edge")
        << columns({0, 0, 0, 255, 255, 255}, 5).transformed(QTransform().rotate(90))
        << QPoint(2, 2) << 0.5;
    // Around the column of 51 the neighbours are 34 and 68. Their difference of 34, times 4 and
    // divided by 8, is 17, or 17 / 255 as brightness.
    QTest::newRow("ramp of 17") << columns({0, 17, 34, 51, 68, 85, 102}, 5) << QPoint(3, 2)
                                << 17.0 / 255.0;
    QTest::newRow("ramp of 51") << columns({0, 51, 102, 153, 204, 255}, 5) << QPoint(2, 2)
                                << 51.0 / 255.0;
    // On a straight border one whole side of the window lies outside and reads as 0, so white
    // gives the same 0.5 as an edge against black.
    QTest::newRow("white, left border") << white << QPoint(0, 2) << 0.5;
    QTest::newRow("white, right border") << white << QPoint(4, 2) << 0.5;
    QTest::newRow("white, top border") << white << QPoint(2, 0) << 0.5;
    QTest::newRow("white, bottom border") << white << QPoint(2, 4) << 0.5;
    QTest::newRow("white, top-left corner") << white << QPoint(0, 0) << corner;
    QTest::newRow("white, bottom-right corner") << white << QPoint(4, 4) << corner;
    QTest::newRow("white RGB32, corner")
        << white.convertToFormat(QImage::Format_RGB32) << QPoint(4, 0) << corner;
    // Outside and inside are both 0, so a black image has no edge at its border.
    QTest::newRow("black, border") << grey(QSize(5, 5), 0) << QPoint(0, 2) << 0.0;

    // Brightness is the mean of red, green and blue, times alpha.
    QImage red(6, 5, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QPainter(&red).fillRect(0, 0, 3, 5, Qt::black);
    // Pure red has a brightness of 1/3, so the edge against black is a third of 0.5.
    QTest::newRow("red against black") << red << QPoint(3, 2) << 0.5 / 3.0;

    QImage transparent(6, 5, QImage::Format_ARGB32);
    // White with alpha 0 has a brightness of 0 and acts as black: a full edge against opaque white
    // and none within itself.
    transparent.fill(0x00FFFFFF);
    QPainter(&transparent).fillRect(3, 0, 3, 5, Qt::white);
    QTest::newRow("transparent white against white") << transparent << QPoint(2, 2) << 0.5;
    QTest::newRow("inside transparent white") << transparent << QPoint(1, 2) << 0.0;
}

void EngineTest::sobelEnergyOfWindow()
{
    QFETCH(QImage, image);
    QFETCH(QPoint, pixel);
    QFETCH(double, energy);

    // The carver works in float and the expected values are double, so numbers such as 0.5 / 3
    // cannot match to the last digit.
    QVERIFY(std::abs(energyAt(image, pixel) - energy) < 1e-6);
}

void EngineTest::sobelEnergyDependsOnTheWindowOnly()
{
    // One 3x3 window of arbitrary brightness, put into images of several
    // sizes at several places, always has the same energy.
    const QImage window = colourNoise(QSize(3, 3), 7);
    const float reference = energyAt(window, QPoint(1, 1));
    // If the energy were close to 0, the comparisons below would also hold for a function that
    // returned 0 for everything.
    QVERIFY(reference > 0.01f);
    const struct
    {
        QSize size;
        // Every centre is at least one pixel from the border, so the window lies whole within its
        // image. Three of them touch a border with it, such as (30, 1) in an image 9 high, where
        // it covers the rows 0 to 2.
        QPoint centre;
    } placements[] = {{{5, 5}, {2, 2}}, {{40, 9}, {30, 1}}, {{9, 40}, {7, 33}}, {{64, 64}, {1, 62}}};
    for (const auto &placement : placements) {
        QImage image = colourNoise(placement.size, 99);
        // The noise around the window comes from another seed, so a function that looked beyond
        // its window would give another value.
        QPainter(&image).drawImage(placement.centre - QPoint(1, 1), window);
        QCOMPARE(energyAt(image, placement.centre), reference);
    }

    // Carving the height works on the transposed image: the same energies.
    const QImage image = colourNoise(QSize(23, 17), 5);
    QCOMPARE(energyMap(image, 1), energyMap(image, 0));

    int mismatches = 0;
    // Runs over all pixels of the image, borders included, and gathers the count through the extra
    // data pointer.
    energyMap(image, 0, energyWithOtherArguments, &mismatches);
    QCOMPARE(mismatches, 0);
}

void EngineTest::packsPixelsAsRedGreenBlueAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0x80FF4020);
    image.setPixel(1, 0, 0xFF010203);
    const CarverBuffer buffer = packImage(image);
    // The bytes are red, green, blue and alpha, whatever the byte order of the machine. The pixel
    // 0x80FF4020 gives FF 40 20 80, and 0xFF010203 gives 01 02 03 FF.
    const QByteArray bytes(reinterpret_cast<const char *>(buffer.get()), 8);
    QCOMPARE(bytes, QByteArray("\xFF\x40\x20\x80\x01\x02\x03\xFF", 8));

    // A pixel the carving keeps comes back as the same value.
    QImage flat(8, 6, QImage::Format_ARGB32);
    flat.fill(0x80FF4020);
    // Whichever seams go from a flat image, each pixel left must have the value it was filled
    // with, its half transparency included.
    const std::unique_ptr<QImage> result(carve(flat, QSize(5, 4)));
    QVERIFY(result);
    QCOMPARE(result->format(), QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x)
            QCOMPARE(result->pixel(x, y), 0x80FF4020u);
    }
}

void EngineTest::packsMarksAsBias()
{
    QImage marks(3, 1, QImage::Format_ARGB32);
    marks.setPixel(0, 0, 0xFF00FF00);
    marks.setPixel(1, 0, 0xFFFF0000);
    marks.setPixel(2, 0, 0x00000000);

    // Filled with a character that is not a bias value, so a byte that is not written shows up.
    // The zeros have to be written as well as the 0xFF.
    QByteArray bias(3, '?');
    packImportantBias(marks, reinterpret_cast<guchar *>(bias.data()));
    // Green marks are Important. The length is given because the expected bytes contain zeros, at
    // which a plain string would end.
    QCOMPARE(bias, QByteArray("\xFF\x00\x00", 3));
    // Red marks are Unimportant. The same buffer is used again: its first byte has to go from 0xFF
    // back to 0.
    packUnimportantBias(marks, reinterpret_cast<guchar *>(bias.data()));
    QCOMPARE(bias, QByteArray("\x00\xFF\x00", 3));
}

void EngineTest::unpacksWhatWasPacked_data()
{
    QTest::addColumn<QImage>("image");

    QTest::newRow("ARGB32") << colourNoise(QSize(13, 7), 1, QImage::Format_ARGB32);
    QTest::newRow("RGB32") << colourNoise(QSize(13, 7), 2);
    QTest::newRow("Grayscale8") << colourNoise(QSize(13, 7), 3, QImage::Format_Grayscale8);
    QImage transparent = colourNoise(QSize(13, 7), 4, QImage::Format_ARGB32);
    // A colour under full transparency would be lost on a way through premultiplied alpha, where
    // 0x00123456 becomes 0. It has to come back as it was.
    transparent.setPixel(3, 3, 0x00123456);
    transparent.setPixel(4, 3, 0x7F000000);
    QTest::newRow("ARGB32 with transparency") << transparent;
    // 16 bits a channel, levels between the 8-bit ones included.
    QImage deep(13, 7, QImage::Format_RGBA64);
    QRandomGenerator random(5);
    for (int y = 0; y < deep.height(); ++y) {
        // A pixel of this format is four channels of 16 bits, so one random 64-bit number fills
        // it.
        auto *line = reinterpret_cast<quint64 *>(deep.scanLine(y));
        for (int x = 0; x < deep.width(); ++x)
            line[x] = random.generate64();
    }
    QTest::newRow("RGBA64") << deep;
    QTest::newRow("RGBX64") << deep.convertToFormat(QImage::Format_RGBX64);
    QTest::newRow("RGBA64 premultiplied")
        << deep.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    QTest::newRow("Grayscale16") << deep.convertToFormat(QImage::Format_Grayscale16);
}

void EngineTest::unpacksWhatWasPacked()
{
    QFETCH(QImage, image);

    const QImage carvable = carvableImage(image);
    LqrCarver *carver = lqr_carver_new_ext(packImage(carvable).release(), image.width(),
                                           image.height(), carverChannels(carvable),
                                           carverDepth(carvable));
    QVERIFY(carver);
    // Nothing was carved, so the carver still has every pixel at its place, and any difference
    // comes from the packing or the unpacking.
    const QImage unpacked = unpackImage(carver, carvable.format());
    // Destroyed before the comparison, because a failed QCOMPARE returns at once and would leave
    // the carver behind.
    lqr_carver_destroy(carver);
    // QImage compares the format as well as the pixels, so carvableImage() has to leave each of
    // these formats as it is.
    QCOMPARE(unpacked, image);
}

void EngineTest::enlargementStep_data()
{
    QTest::addColumn<QRect>("importantBounds");
    QTest::addColumn<float>("step");

    // The step is 2 minus the larger share the Important bounds have of a side. No marks have a
    // share of 0 and give 2.0.
    QTest::newRow("no marks") << QRect() << 2.0f;
    QTest::newRow("half of each side") << QRect(100, 100, 500, 300) << 1.5f;
    // The width has a share of 0.25 and the height of 0.5; the larger counts, so the step is 1.5
    // and not 1.75.
    QTest::newRow("a quarter wide, half high") << QRect(0, 0, 250, 300) << 1.5f;
    QTest::newRow("full width") << QRect(0, 100, 1000, 300) << 1.0f;
    // One pixel is 1/1000 of the width and 1/600 of the height, so the step is 2 - 1/600, or
    // 1199/600.
    QTest::newRow("a single pixel") << QRect(10, 10, 1, 1) << 1199.0f / 600.0f;
}

void EngineTest::enlargementStep()
{
    QFETCH(QRect, importantBounds);
    QFETCH(float, step);

    QCOMPARE(LiquidResizer::enlargementStep(QSize(1000, 600), importantBounds), step);
}

void EngineTest::carverRefusesAStepOfOne()
{
    // Full-width important bounds give a step of 1.0: the carver refuses it
    // and enlarges with its default of 2.0.
    LqrCarver *carver = lqr_carver_new(static_cast<guchar *>(g_malloc0(16)), 4, 4, 1);
    QCOMPARE(lqr_carver_set_enl_step(carver, 1.0f), LQR_ERROR);
    QCOMPARE(lqr_carver_get_enl_step(carver), 2.0f);
    // A refused step leaves the setting alone and does no harm to the carver, which takes the next
    // valid one.
    QCOMPARE(lqr_carver_set_enl_step(carver, 1.5f), LQR_OK);
    QCOMPARE(lqr_carver_get_enl_step(carver), 1.5f);
    lqr_carver_destroy(carver);
}

void EngineTest::importantObjectStaysIntact_data()
{
    QTest::addColumn<bool>("transposed");

    QTest::newRow("width") << false;
    QTest::newRow("height") << true;
}

void EngineTest::importantObjectStaysIntact()
{
    QFETCH(bool, transposed);

    // A thin flat object in a flat field has no energy of its own: only its
    // marks keep the seams out of it. The height is carved after a
    // transposition that must carry the marks along.
    const QTransform turn = transposed ? QTransform().rotate(90) : QTransform();
    // 120 of the 200 columns have to go, and 188 lie outside the object, so the seams can spare it
    // entirely.
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    const QRect object(60, 0, 12, 60);
    const QRgb blue = qRgb(30, 40, 220);
    QPainter(&image).fillRect(object, QColor(blue));
    image = image.transformed(turn);
    const QImage marks = mark(QSize(200, 60), object, 0xFF00FF00).transformed(turn);
    // The turn by 90 degrees sends the columns 60 to 71 to the rows 60 to 71, and the object's
    // height of 60 becomes its width.
    const QRect bounds = transposed ? QRect(0, 60, 60, 12) : object;
    const QSize target = transposed ? QSize(60, 80) : QSize(80, 60);
    // Turns the result back first, so that both directions are counted by row. A row is intact if
    // all 12 of its blue pixels are left.
    auto objectLines = [&](const QImage &carved) {
        const QImage straight = carved.transformed(turn.inverted());
        int intact = 0;
        for (int y = 0; y < straight.height(); ++y)
            intact += countColumnsOf(straight, y, blue) == object.width();
        return intact;
    };

    const std::unique_ptr<QImage> unmarked(carve(image, target));
    QVERIFY(unmarked);
    // The control without marks: if the object survived here too, the check below would say
    // nothing about the marks.
    QVERIFY(objectLines(*unmarked) < 60);

    const std::unique_ptr<QImage> result(carve(image, target, marks, emptyLayer(image.size()), bounds));
    QVERIFY(result);
    QCOMPARE(result->size(), target);
    QCOMPARE(objectLines(*result), 60);
}

void EngineTest::unimportantAreaGoesFirst()
{
    // A busy magenta band would outlast the grey field around it; marked
    // unimportant, it is the first to go.
    const QSize size(160, 50);
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(100, 100, 100));
    const QRect band(50, 0, 30, 50);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y) {
        // right() is the last column inside the band, 79, hence the comparison with <=.
        for (int x = band.left(); x <= band.right(); ++x)
            image.setPixel(x, y, qRgb(220 + random.bounded(36), random.bounded(50), 255));
    }
    auto magentaLeft = [](const QImage &carved) {
        int count = 0;
        for (int y = 0; y < carved.height(); ++y) {
            for (int x = 0; x < carved.width(); ++x)
                count += isMagenta(carved.pixel(x, y));
        }
        return count;
    };

    const std::unique_ptr<QImage> unmarked(carve(image, QSize(130, 50)));
    QVERIFY(unmarked);
    // The target takes away 30 columns, as many as the band has. Unmarked, more than 1000 of its
    // 1500 pixels must stay, which shows that the seams prefer the grey field.
    QVERIFY(magentaLeft(*unmarked) > 20 * 50);

    const std::unique_ptr<QImage> result(
        carve(image, QSize(130, 50), emptyLayer(size), mark(size, band, 0xFFFF0000)));
    QVERIFY(result);
    // Marked, the band supplies all 30 seams, so nothing of it may be left and the grey field is
    // not touched.
    QCOMPARE(magentaLeft(*result), 0);
    QCOMPARE(result->pixel(0, 0), qRgb(100, 100, 100));
}

void EngineTest::enlargesPastTheImportantBounds()
{
    // Important bounds across the full width make the step 1.0, which the
    // carver refuses; the enlargement still reaches its target.
    const QImage image = colourNoise(QSize(40, 30), 12);
    const QRect all(0, 10, 40, 10);
    const std::unique_ptr<QImage> result(carve(image, QSize(90, 30),
                                               mark(image.size(), all, 0xFF00FF00),
                                               emptyLayer(image.size()), all));
    QVERIFY(result);
    // Going from 40 to 90 is more than a doubling, so even with a step of 2.0 the carver needs two
    // stages: to 80, then to 90.
    QCOMPARE(result->size(), QSize(90, 30));
}

void EngineTest::changesBothDimensionsInOneRun()
{
    const QImage image = colourNoise(QSize(60, 40), 13);
    const std::unique_ptr<QImage> smaller(carve(image, QSize(45, 25)));
    QVERIFY(smaller);
    QCOMPARE(smaller->size(), QSize(45, 25));
    // Widens and lowers in the same run, so one dimension gains seams while the other loses them.
    const std::unique_ptr<QImage> mixed(carve(image, QSize(75, 30)));
    QVERIFY(mixed);
    QCOMPARE(mixed->size(), QSize(75, 30));
}

void EngineTest::targetZeroFails_data()
{
    QTest::addColumn<QSize>("target");

    // Each side is set to zero by itself with the other at a valid smaller size, so neither check
    // can hide behind the other.
    QTest::newRow("width 0") << QSize(0, 20);
    QTest::newRow("height 0") << QSize(30, 0);
    QTest::newRow("both 0") << QSize(0, 0);
}

void EngineTest::targetZeroFails()
{
    QFETCH(QSize, target);

    // The carver refuses before any work; an unchanged copy would pass for a
    // result. No cancel was asked for, so the caller can tell a failure.
    const QImage image = colourNoise(QSize(40, 30), 14, QImage::Format_ARGB32);
    const QImage empty = emptyLayer(image.size());
    CarvingCancel cancel;
    const std::unique_ptr<QImage> result(
            LiquidResizer(image, empty, empty, QRect()).resize(target, recordProgress, cancel));
    QVERIFY(!result);
    QVERIFY(!cancel.isRequested());
}

void EngineTest::reportsProgressPerDimension_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("runs");

    QTest::newRow("width") << QSize(100, 50) << 1;
    QTest::newRow("height") << QSize(200, 20) << 1;
    QTest::newRow("both") << QSize(150, 80) << 2;
    // Three seams are far fewer than a hundred, the case in which reports by the hundredth come
    // down to a few.
    QTest::newRow("few seams") << QSize(197, 50) << 1;
}

void EngineTest::reportsProgressPerDimension()
{
    QFETCH(QSize, target);
    QFETCH(int, runs);

    const std::unique_ptr<QImage> result(carve(colourNoise(QSize(200, 50), 15), target));
    QVERIFY(result);
    // The carving is over by now, so holding the lock to the end of the test blocks nobody.
    const QMutexLocker locker(&progressMutex);
    QVERIFY(!progressFractions.isEmpty());
    QCOMPARE(progressFractions.first(), 0.0);
    int starts = 0;
    for (int i = 0; i < progressFractions.size(); ++i) {
        const double fraction = progressFractions.at(i);
        QVERIFY(fraction >= 0.0 && fraction < 1.0);
        // Within a dimension the fraction does not fall. A fall means that the next dimension has
        // begun, and that has to start at 0. For 0, 0.5, 0, 0.5 there is one fall, and with the
        // first start that makes two runs.
        if (i > 0 && fraction < progressFractions.at(i - 1)) {
            QCOMPARE(fraction, 0.0);
            ++starts;
        }
    }
    QCOMPARE(starts + 1, runs);
    // About one report per hundredth of the seams of a dimension.
    QVERIFY(progressFractions.size() <= runs * 101);
}

void EngineTest::keepsColours_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QImage>("looks");
    QTest::addColumn<QImage::Format>("format");

    // Stripes of distinct colours over a textured left part that must stay.
    QImage picture(90, 40, QImage::Format_RGB32);
    const QRgb stripes[] = {qRgb(200, 30, 30), qRgb(30, 160, 40), qRgb(20, 40, 200),
                            qRgb(240, 220, 30)};
    for (int x = 0; x < picture.width(); ++x) {
        // The left 30 columns change colour at every pixel along both axes. Beyond them each
        // stripe is 15 columns wide: the columns 30 to 44 have index 2, and those from 45 have 3,
        // then 0 and 1.
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, x < 30 ? stripes[(x + y) % 4] : stripes[(x / 15) % 4]);
    }
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    // Four colours fit the table exactly. With more entries the conversion would have altered
    // some, and the picture could no longer serve as the expected look.
    QVERIFY(indexed.colorCount() <= 4);

    QImage greyPicture(90, 40, QImage::Format_Grayscale8);
    for (int y = 0; y < greyPicture.height(); ++y) {
        for (int x = 0; x < greyPicture.width(); ++x)
            greyPicture.scanLine(y)[x] = uchar(x < 30 ? (x * 7 + y * 13) % 256 : 180);
    }
    // Indexed by grey level: Qt's own conversion would build a table of the
    // levels in use instead.
    QImage greyIndexed(greyPicture.size(), QImage::Format_Indexed8);
    // Copied row by row, because the rows of a QImage are padded to a multiple of 4 bytes: 90
    // pixels take 92.
    for (int y = 0; y < greyPicture.height(); ++y)
        std::memcpy(greyIndexed.scanLine(y), greyPicture.constScanLine(y), 90);
    QVector<QRgb> ramp;
    for (int i = 0; i < 256; ++i)
        ramp.append(qRgb(i, i, i));
    greyIndexed.setColorTable(ramp);
    QImage untabled = greyIndexed;
    untabled.setColorTable({});

    // An indexed image without a colour table reads as grey levels.
    QTest::newRow("Grayscale8") << greyPicture << greyPicture << QImage::Format_Grayscale8;
    QTest::newRow("grey Indexed8") << greyIndexed << greyPicture << QImage::Format_Indexed8;
    QTest::newRow("Indexed8 without colours") << untabled << greyPicture
                                              << QImage::Format_Indexed8;
    // Carving cannot mix entries of a colour table, so an image with real colours comes back as
    // RGB32, while a grey one keeps its format.
    QTest::newRow("colour Indexed8") << indexed << picture << QImage::Format_RGB32;
    QTest::newRow("RGB888") << picture.convertToFormat(QImage::Format_RGB888) << picture
                            << QImage::Format_RGB32;
    // Sixteen bits hold fewer levels than the picture has, so the converted image is its own
    // reference.
    const QImage rgb16 = picture.convertToFormat(QImage::Format_RGB16);
    QTest::newRow("RGB16") << rgb16 << rgb16 << QImage::Format_RGB32;
    QTest::newRow("RGBA64") << picture.convertToFormat(QImage::Format_RGBA64) << picture
                            << QImage::Format_RGBA64;
    QTest::newRow("Grayscale16") << greyPicture.convertToFormat(QImage::Format_Grayscale16)
                                 << greyPicture << QImage::Format_Grayscale16;
    QTest::newRow("RGBA8888") << picture.convertToFormat(QImage::Format_RGBA8888) << picture
                              << QImage::Format_ARGB32;
}

void EngineTest::keepsColours()
{
    QFETCH(QImage, image);
    QFETCH(QImage, looks);
    QFETCH(QImage::Format, format);

    // Shrinking removes seams from the flat stripes and copies every other
    // pixel: the textured part comes back unchanged, column for column.
    const std::unique_ptr<QImage> result(carve(image, QSize(60, 40)));
    QVERIFY(result);
    QCOMPARE(result->format(), format);
    QCOMPARE(result->size(), QSize(60, 40));
    for (int y = 0; y < 40; ++y) {
        // Stops before column 29, the last textured one, because it borders on the stripes.
        // pixel() gives both images as 32-bit colours, so different formats can be compared.
        for (int x = 0; x < 29; ++x)
            QCOMPARE(result->pixel(x, y), looks.pixel(x, y));
    }
}

void EngineTest::refusesLayersThatDoNotFit()
{
    const QImage image = colourNoise(QSize(40, 30), 16);
    const QImage fitting = emptyLayer(image.size());
    // Four cases: a layer one row too short, a null layer, one of the right size in another
    // format, and no image at all. Each must give a null result.
    QVERIFY(!carve(image, QSize(20, 30), emptyLayer(QSize(40, 29)), fitting));
    QVERIFY(!carve(image, QSize(20, 30), fitting, QImage()));
    QVERIFY(!carve(image, QSize(20, 30), fitting,
                   fitting.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    QVERIFY(!carve(QImage(), QSize(20, 30), QImage(), QImage()));
}

void EngineTest::shortOfMemoryGivesNoResult_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("headroom");

    // A 3 MP image: 3 MB a buffer for grey, 12 MB for colour; the carver's
    // own maps take several times as much.
    QImage picture(2000, 1500, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[x] = uchar((x * 7 + y * 13) % 251);
    }
    // The headroom in MB grows from row to row, so that each gets past the allocation that stopped
    // the one before. 1 MB is too little for any buffer, and 5 MB holds one of 3 MB but not two.
    QTest::newRow("converting to 32 bits") << picture.convertToFormat(QImage::Format_RGB888) << 1;
    QTest::newRow("the image buffer") << picture << 1;
    QTest::newRow("the bias buffers") << picture << 5;
    QTest::newRow("the carver") << picture << 12;
    QTest::newRow("the carver's maps") << picture << 40;
    QTest::newRow("carving") << picture << 80;
}

void EngineTest::shortOfMemoryGivesNoResult()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer needs address space beyond any limit set here");
#endif
    QFETCH(QImage, image);
    QFETCH(int, headroom);

    // The layers and the resizer are made while memory is still free, so that what runs short is
    // the resizing and not the test's own setup.
    const QImage empty = emptyLayer(image.size());
    const LiquidResizer resizer(image, empty, empty, QRect());
    CarvingCancel cancel;
    rlimit unlimited;
    QCOMPARE(getrlimit(RLIMIT_AS, &unlimited), 0);
    // Just the soft limit is lowered, to what is in use plus the headroom. The hard limit has to
    // stay, since an ordinary process could not raise it again.
    const rlimit tight{addressSpaceInUse() + rlim_t(headroom) * 1024 * 1024, unlimited.rlim_max};
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    QImage *result = resizer.resize(QSize(1980, 1490), recordProgress, cancel);
    // Lifted before the result is looked at, because the test framework needs memory too, and a
    // failed check would return with the limit still in force.
    QCOMPARE(setrlimit(RLIMIT_AS, &unlimited), 0);

    QVERIFY(!result);
}

void EngineTest::cancelWhileCarving()
{
    const QImage image = colourNoise(QSize(600, 400), 17);
    const QImage empty = emptyLayer(image.size());
    CarvingCancel cancel;
    QImage *result = nullptr;
    std::thread worker([&] {
        result = LiquidResizer(image, empty, empty, QRect())
                     .resize(QSize(300, 200), recordProgress, cancel);
    });
    // Waits for the first report, so that the cancel meets a carving under way and not one still
    // being prepared.
    QTRY_VERIFY(progressCalls > 0);
    cancel.request();
    // The result is written by the worker without a lock, so it may be read only after the join.
    worker.join();

    QVERIFY(!result);
}

void EngineTest::cancelBeforeTheEngineStarts()
{
    // The carver would ignore this cancel: it has not started yet.
    CarvingCancel cancel;
    cancel.request();
    const QImage image = colourNoise(QSize(60, 40), 18);
    const QImage empty = emptyLayer(image.size());
    QVERIFY(!LiquidResizer(image, empty, empty, QRect())
                 .resize(QSize(30, 20), recordProgress, cancel));
    // No report at all shows that the engine was not started; init() has set the counter to 0.
    QCOMPARE(progressCalls.load(), 0);
}

void EngineTest::cancelsAtRandomMoments()
{
    const QImage image = colourNoise(QSize(48, 40), 19);
    const QImage empty = emptyLayer(image.size());
    // One resizer serves all the runs, one after another, so a cancelled run must leave nothing in
    // it that disturbs the next.
    const LiquidResizer resizer(image, empty, empty, QRect());
    // One target shrinks both sides and the other enlarges both, and the runs take turns between
    // them.
    const QSize targets[] = {QSize(30, 25), QSize(70, 55)};

    // Cancels spread over the whole of a run: preparing, either pass, the
    // turn between them, reading back and after the end.
    QElapsedTimer timer;
    timer.start();
    CarvingCancel timed;
    delete resizer.resize(targets[0], recordProgress, timed);
    // The length of one whole run on this machine, from which the delays are drawn, so the spread
    // fits slow and fast machines alike.
    const qint64 runTime = timer.nsecsElapsed();

    QRandomGenerator random(20);
    int cancelled = 0;
    for (int run = 0; run < 400; ++run) {
        CarvingCancel cancel;
        const QSize target = targets[run % 2];
        // Up to 1.2 times that length: if a run takes 5 ms, the cancel comes between 0 and 6 ms,
        // and some come after the end.
        const qint64 delay = qint64(random.bounded(1.2 * double(runTime)));
        QImage *result = nullptr;
        std::thread worker([&] { result = resizer.resize(target, recordProgress, cancel); });
        timer.start();
        // Waits by turning in place, since a sleep is too coarse for moments within a run this
        // short.
        while (timer.nsecsElapsed() < delay) {
        }
        cancel.request();
        worker.join();

        // There are two valid ends, a complete image of the target size or none. An image of some
        // size in between would mean that a half-carved state got out.
        if (result)
            QCOMPARE(result->size(), target);
        else
            ++cancelled;
        delete result;
    }
    qInfo("%d of 400 runs cancelled", cancelled);
    // How many runs are cancelled depends on the timing, so the test asks for at least one and
    // prints the number.
    QVERIFY(cancelled > 0);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(EngineTest)
#include "tst_engine.moc"
