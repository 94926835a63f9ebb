/*
 * Carves generated pictures and checks the resulting pixels, the mark layers and the carver's
 * state after a success, a cancel and a refused size. The pictures are noise from fixed seeds,
 * with an object and a band painted in colours the noise cannot produce, so counting a colour
 * tells what the carving did to them. Several tests carve one picture by two routes and demand
 * identical images. countProgress() feeds a shared counter that init() zeroes; a count still at
 * zero after a resize means that nothing was carved.
 */
#include "testenvironment.h"

#include "carvingfixtures.h"
#include "liquidresizer.h"

#include <QPainter>
#include <QRandomGenerator>

#include <atomic>
#include <memory>
#include <thread>

using namespace CarvingFixtures;

namespace {

// The four colours are opaque because QImage::pixel() returns alpha FF for an RGB32 image; with
// another alpha the comparisons would not match.
constexpr QRgb importantColor = 0xFF00FF00;
constexpr QRgb unimportantColor = 0xFFFF0000;
constexpr QRgb black = 0xFF000000;
constexpr QRgb magenta = 0xFFFF00FF;

// Atomic because in cancelWhileCarvingSpendsTheCarver() a worker thread counts while the main
// thread polls.
std::atomic<int> progressCalls{0};

void countProgress(double)
{
    ++progressCalls;
}

// Grey noise that no seam finds flat, never black nor magenta.
QImage noise(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same picture in each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The level runs from 40 to 199, and green adds at most 19, so 218 is the highest
            // channel. No channel reaches 0 or 255, which black and magenta need.
            const int level = 40 + random.bounded(160);
            line[x] = qRgb(level, level + random.bounded(20), level);
        }
    }
    return image;
}

// Noise with a black object marked important and a magenta band marked
// unimportant: wherever the carving takes their pixels, the marks must go.
struct Marked
{
    QImage image;
    QImage important;
    QImage unimportant;
    // Where the object lies before carving. It also goes to enlargementStep() and LiquidResizer;
    // an empty rectangle goes with a picture without marks.
    QRect object;
};

// The band is painted after the object and would cover it where they overlap, which would spoil
// the count of black pixels. Callers therefore keep the two rectangles apart.
Marked marked(const QSize &size, const QRect &object, const QRect &band)
{
    Marked picture{noise(size, 7), emptyLayer(size), emptyLayer(size), object};
    // Each painter is a temporary that ends with its statement. The image must be released before
    // the next painter opens it, as a paint device takes one painter at a time.
    QPainter(&picture.image).fillRect(object, QColor::fromRgb(black));
    QPainter(&picture.image).fillRect(band, QColor::fromRgb(magenta));
    QPainter(&picture.important).fillRect(object, QColor::fromRgba(importantColor));
    QPainter(&picture.unimportant).fillRect(band, QColor::fromRgba(unimportantColor));
    return picture;
}

int count(const QImage &image, QRgb value)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == value;
    }
    return n;
}

} // namespace

// The carver set-up that the full resize and the preview share.
class SeamCarvingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void carriesMarksAlongTheSeams_data();
    void carriesMarksAlongTheSeams();
    void dropsMarksWhenAsked();
    void carvesAsTheResizerDoes();
    void readsWiderSizesOutOfItsSeams();
    void widthThenHeightIsBothAtOnce_data();
    void widthThenHeightIsBothAtOnce();
    void withoutReadingCacheCarvesAlike_data();
    void withoutReadingCacheCarvesAlike();
    void cancelBeforeLeavesTheCarver();
    void cancelWhileCarvingSpendsTheCarver();
    void refusedTargetSpendsTheCarver();
};

// QtTest runs this before each test function and each data row. Without the reset, calls counted
// earlier would satisfy a check for progress above zero.
void SeamCarvingTest::init()
{
    progressCalls = 0;
}

void SeamCarvingTest::carriesMarksAlongTheSeams_data()
{
    QTest::addColumn<QSize>("target");

    // The source is 100x60, so the rows change the width alone, lower the height alone, and change
    // both sides in the same direction.
    QTest::newRow("narrower") << QSize(70, 60);
    QTest::newRow("lower") << QSize(100, 45);
    QTest::newRow("both smaller") << QSize(80, 50);
    QTest::newRow("wider") << QSize(130, 60);
    QTest::newRow("both larger") << QSize(125, 75);
}

void SeamCarvingTest::carriesMarksAlongTheSeams()
{
    QFETCH(QSize, target);

    // The object has 12 x 30 = 360 black pixels, which must be neither removed nor doubled. The
    // band is 8 columns wide over the full height, so vertical seams can take it out whole.
    const Marked picture = marked(QSize(100, 60), QRect(30, 10, 12, 30), QRect(70, 0, 8, 60));
    SeamCarving carving(picture.image, picture.important, picture.unimportant,
                        LiquidResizer::enlargementStep(QSize(100, 60), picture.object),
                        SeamCarving::CarryMarks);
    QVERIFY(carving.isValid());
    CarvingCancel cancel;
    QVERIFY(carving.resize(target, countProgress, cancel));

    const QImage image = carving.image();
    const QImage important = carving.importantLayer();
    const QImage unimportant = carving.unimportantLayer();
    QCOMPARE(image.size(), target);
    QCOMPARE(important.size(), target);
    QCOMPARE(unimportant.format(), QImage::Format_ARGB32);
    // The object keeps its pixels, and its marks are where they are.
    QCOMPARE(count(image, black), picture.object.width() * picture.object.height());
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QRgb mark = important.pixel(x, y);
            // Comparing two truth values tests both directions: a black pixel without its mark
            // fails, and so does a mark lying beside the object.
            QVERIFY2((pixel == black) == (mark == importantColor),
                     qPrintable(QString("important at %1, %2").arg(x).arg(y)));
            // Marks must move whole. A mark blended with its neighbour, as averaging inserted
            // pixels would give, fails here.
            QVERIFY(mark == importantColor || mark == 0);
            // What is left of the band, if anything, keeps its marks.
            if (pixel == magenta)
                QCOMPARE(unimportant.pixel(x, y), unimportantColor);
        }
    }
    // The widths 70 and 80 take out 30 and 20 columns, more than the band's 8, so nothing of it
    // may remain. In the row that only lowers the picture, a horizontal seam takes one pixel from
    // each column, and the band keeps its width.
    if (target.width() < 100) {
        QCOMPARE(count(image, magenta), 0);
        QCOMPARE(count(unimportant, unimportantColor), 0);
    }
}

void SeamCarvingTest::dropsMarksWhenAsked()
{
    const Marked picture = marked(QSize(60, 40), QRect(10, 10, 5, 5), QRect(40, 0, 4, 40));
    SeamCarving carving(picture.image, picture.important, picture.unimportant, 2.0f,
                        SeamCarving::DropMarks);
    CarvingCancel cancel;
    QVERIFY(carving.resize(QSize(50, 40), countProgress, cancel));
    // Dropped marks still come back as layers of the target size, blank instead of null.
    QCOMPARE(carving.importantLayer(), emptyLayer(QSize(50, 40)));
    QCOMPARE(carving.unimportantLayer(), emptyLayer(QSize(50, 40)));
}

void SeamCarvingTest::carvesAsTheResizerDoes()
{
    const Marked picture = marked(QSize(90, 50), QRect(20, 5, 10, 30), QRect(60, 0, 6, 50));
    const QSize target(70, 40);
    CarvingCancel resizerCancel;
    // The caller owns the image that resize() returns, and a null pointer means there is no
    // result; hence the check before it is dereferenced.
    const std::unique_ptr<QImage> resized(
        LiquidResizer(picture.image, picture.important, picture.unimportant, picture.object)
            .resize(target, countProgress, resizerCancel));
    QVERIFY(resized);

    SeamCarving carving(picture.image, picture.important, picture.unimportant,
                        LiquidResizer::enlargementStep(picture.image.size(), picture.object),
                        SeamCarving::CarryMarks);
    CarvingCancel cancel;
    QVERIFY(carving.resize(target, countProgress, cancel));
    QCOMPARE(carving.image(), *resized);
}

void SeamCarvingTest::readsWiderSizesOutOfItsSeams()
{
    const QImage image = noise(QSize(120, 40), 3);
    const QImage empty = emptyLayer(image.size());
    SeamCarving carving(image, empty, empty, 2.0f, SeamCarving::DropMarks);
    CarvingCancel cancel;
    QVERIFY(carving.resize(QSize(60, 40), countProgress, cancel));
    // Shows that real carving does move the counter; otherwise the zero expected further down
    // would prove nothing.
    QVERIFY(progressCalls > 0);

    // Between the deepest seams and the original: no carving.
    progressCalls = 0;
    // The first resize went from 120 to 60 columns, so all these widths lie within the seams
    // already found. They jump up and down on purpose: going back to the original 120 must not
    // lose the seams needed for 80.
    for (int width : {100, 61, 119, 120, 80}) {
        QVERIFY(carving.resize(QSize(width, 40), countProgress, cancel));
        QCOMPARE(carving.image().size(), QSize(width, 40));
    }
    QCOMPARE(progressCalls.load(), 0);

    // Narrower: new seams.
    QVERIFY(carving.resize(QSize(50, 40), countProgress, cancel));
    // The counter was still 0 before this resize, so a positive value comes from the ten columns
    // below 60.
    QVERIFY(progressCalls > 0);
    QCOMPARE(carving.size(), QSize(50, 40));
}

void SeamCarvingTest::widthThenHeightIsBothAtOnce_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("withMarks");

    QTest::newRow("narrower, lower") << QSize(75, 45) << false;
    QTest::newRow("narrower, higher") << QSize(75, 75) << false;
    QTest::newRow("wider, lower") << QSize(125, 45) << false;
    QTest::newRow("wider, higher") << QSize(125, 75) << false;
    QTest::newRow("narrower, lower, marked") << QSize(75, 45) << true;
    QTest::newRow("narrower, higher, marked") << QSize(80, 70) << true;
}

void SeamCarvingTest::widthThenHeightIsBothAtOnce()
{
    QFETCH(QSize, target);
    QFETCH(bool, withMarks);

    // The preview serves a new height from the image carved to the width,
    // on a carver of its own: that must be the carving of both in one run.
    const QSize size(100, 60);
    Marked picture = marked(size, QRect(40, 20, 10, 15), QRect(80, 0, 5, 60));
    if (!withMarks)
        picture = {noise(size, 11), emptyLayer(size), emptyLayer(size), QRect()};
    // One step, taken from the original size and object, serves all three carvers. Taking it again
    // from the carved width could give the second stage a different step.
    const float step = LiquidResizer::enlargementStep(size, picture.object);

    SeamCarving atOnce(picture.image, picture.important, picture.unimportant, step,
                       SeamCarving::DropMarks);
    CarvingCancel cancel;
    QVERIFY(atOnce.resize(target, countProgress, cancel));

    // For the target 75x45 this carver goes from 100x60 to 75x60 and the next one on to 75x45. It
    // has to carry the marks, because its seams shift the object and the next carver needs the
    // layers to fit the carved image.
    SeamCarving width(picture.image, picture.important, picture.unimportant, step,
                      SeamCarving::CarryMarks);
    QVERIFY(width.resize(QSize(target.width(), size.height()), countProgress, cancel));
    SeamCarving height(width.image(), width.importantLayer(), width.unimportantLayer(), step,
                       SeamCarving::CarryMarks);
    QVERIFY(height.resize(target, countProgress, cancel));

    // atOnce drops its marks while the other two carry them, so this also shows that the choice
    // does not alter the image.
    QCOMPARE(height.image(), atOnce.image());
}

void SeamCarvingTest::withoutReadingCacheCarvesAlike_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("acrossSeam");

    QTest::newRow("narrower") << QSize(70, 60) << false;
    QTest::newRow("both smaller") << QSize(80, 45) << false;
    QTest::newRow("both smaller, across the seam") << QSize(80, 45) << true;
    QTest::newRow("wider and lower") << QSize(130, 50) << false;
    QTest::newRow("both larger, across the seam") << QSize(125, 75) << true;
}

void SeamCarvingTest::withoutReadingCacheCarvesAlike()
{
    QFETCH(QSize, target);
    QFETCH(bool, acrossSeam);

    // The background carving saves the memory of the cache; what it hands
    // over at OK must be the plain resize all the same.
    const Marked picture = marked(QSize(100, 60), QRect(40, 20, 10, 15), QRect(80, 0, 5, 60));
    CarvingOptions options;
    options.energy = acrossSeam ? SeamEnergy::AcrossSeam : SeamEnergy::Sobel;
    const LiquidResizer resizer(picture.image, picture.important, picture.unimportant,
                                picture.object, options);
    // The copy has the same picture, layers and energy, so the reading cache is the one difference
    // between the two runs.
    LiquidResizer lean = resizer;
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> cached(resizer.resize(target, countProgress, cancel));
    const std::unique_ptr<QImage> uncached(
        lean.withoutReadingCache().resize(target, countProgress, cancel));
    QVERIFY(cached && uncached);
    QCOMPARE(uncached->size(), target);
    QCOMPARE(*uncached, *cached);
}

void SeamCarvingTest::cancelBeforeLeavesTheCarver()
{
    const QImage image = noise(QSize(60, 40), 5);
    const QImage empty = emptyLayer(image.size());
    SeamCarving carving(image, empty, empty, 2.0f, SeamCarving::CarryMarks);
    CarvingCancel cancel;
    // Brings the carver to 50x40 first, so that the check below can tell the last result from the
    // original picture.
    QVERIFY(carving.resize(QSize(50, 40), countProgress, cancel));
    const QImage carved = carving.image();

    cancel.request();
    progressCalls = 0;
    // A request made before the start is noticed before any carving: the call fails without
    // progress, and the carver stays valid with its previous image.
    QVERIFY(!carving.resize(QSize(40, 40), countProgress, cancel));
    QCOMPARE(progressCalls.load(), 0);
    QVERIFY(carving.isValid());
    QCOMPARE(carving.image(), carved);
}

void SeamCarvingTest::cancelWhileCarvingSpendsTheCarver()
{
    // Going from 800 to 300 columns takes 500 seams, enough work for the cancel to arrive while
    // the worker is still carving.
    const QImage image = noise(QSize(800, 600), 5);
    const QImage empty = emptyLayer(image.size());
    SeamCarving carving(image, empty, empty, 2.0f, SeamCarving::CarryMarks);
    CarvingCancel cancel;
    bool carved = true;
    std::thread worker([&] { carved = carving.resize(QSize(300, 600), countProgress, cancel); });
    // Waiting for the first progress call makes sure that carving has begun; an earlier request
    // would be the case of cancelBeforeLeavesTheCarver().
    QTRY_VERIFY(progressCalls > 0);
    cancel.request();
    // The join must come before carved is read, since the worker writes that plain bool.
    worker.join();

    QVERIFY(!carved);
    // Stopped halfway, the carver holds neither the old size nor the new one, so it turns invalid
    // and hands out null images.
    QVERIFY(!carving.isValid());
    QVERIFY(carving.image().isNull());
    QVERIFY(carving.importantLayer().isNull());
}

void SeamCarvingTest::refusedTargetSpendsTheCarver()
{
    const QImage image = noise(QSize(30, 20), 6);
    const QImage empty = emptyLayer(image.size());
    SeamCarving carving(image, empty, empty, 2.0f, SeamCarving::DropMarks);
    CarvingCancel cancel;
    QVERIFY(!carving.resize(QSize(0, 20), countProgress, cancel));
    // resize() returns false for a refusal as for a cancel; the cancel object tells them apart.
    // Unlike a cancel before the start, a width of 0 leaves the carver invalid.
    QVERIFY(!cancel.isRequested());
    QVERIFY(!carving.isValid());
}

MORPHANE_WINDOW_FREE_TEST_MAIN(SeamCarvingTest)
#include "tst_seamcarving.moc"
