/*
 * Checks carving of marked objects without a window: the object must go, important pixels must
 * come through whole, and the size must come back when asked for. The removal tests build a
 * picture with its two mark layers, hand them to an ObjectRemover and judge the outcome, image and
 * layer of the RemovalResult. The restore tests run the same removal twice, with and without
 * restoring, and insertedPixels() aligns the two images row by row to show where pixels were put
 * in. restoreBias() is tested directly on a tiny hand-made picture. Progress goes through
 * watchProgress() into atomics at file scope, which init() must clear before each run.
 */
#include "testenvironment.h"

#include "carvingfixtures.h"
#include "markedregion.h"
#include "objectremover.h"
#include "removalscene.h"
#include "restorebias.h"

#include <QBitArray>

using namespace CarvingFixtures;
using namespace RemovalScene;

namespace {

// A layer holding exactly this value in the rectangles.
QImage rect(const QSize &size, const QList<QRect> &rects, QRgb value = unimportantColor)
{
    QImage layer = emptyLayer(size);
    for (const QRect &r : rects) {
        // QRect::bottom() and right() name the last row and column inside the rectangle, so both
        // loops include them: QRect(5, 6, 1, 1) writes just the pixel (5, 6). Where rectangles
        // overlap, the same value is written twice, so shared pixels still count once.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                layer.setPixel(x, y, value);
        }
    }
    return layer;
}

// The callback is a plain function and has nowhere else to keep its state. The values are atomic
// so that it may be called from a thread other than the one that checks them.
std::atomic<int> progressCalls{0};
std::atomic<double> lastProgress{0.0};
std::atomic<bool> progressWentBack{false};

void watchProgress(double fraction)
{
    ++progressCalls;
    // An equal fraction is no step back. The flag stays set once raised, so a single drop is still
    // seen after later reports have climbed again.
    if (fraction < lastProgress)
        progressWentBack = true;
    lastProgress = fraction;
}

// The pixels of each restored row that the restore inserted: the reduced
// row's pixels come back unchanged, the inserted ones are those between. A
// row the reduced one matches more than one way (a flat run) is left empty.
QVector<QBitArray> insertedPixels(const QImage &reduced, const QImage &restored)
{
    // Every row starts as an empty bit array, which stands for "could not be measured"; only a row
    // that aligns cleanly is filled in below.
    QVector<QBitArray> rows(restored.height());
    for (int y = 0; y < restored.height(); ++y) {
        QBitArray inserted(restored.width());
        int column = 0;
        bool trailing = false;
        for (int x = 0; x < restored.width(); ++x) {
            // The match is greedy from the left. Reduced A B C against restored A X B C takes A,
            // marks X at index 1, then takes B and C. Among equal neighbours the last counts as
            // inserted: A A B against A A A B marks index 2.
            if (column < reduced.width() && restored.pixel(x, y) == reduced.pixel(column, y)) {
                ++column;
                continue;
            }
            // Once the reduced row is used up, whatever follows is left over at the end, and the
            // flag can no longer go back to false, as the column never decreases.
            trailing = column == reduced.width();
            inserted.setBit(x);
        }
        // A row counts only if all reduced pixels were found in order and nothing was left over
        // after them. Reduced A A against restored A A A ends with a leftover and stays empty, and
        // so does a row where a reduced pixel has no match.
        if (column == reduced.width() && !trailing)
            rows[y] = inserted;
    }
    return rows;
}

// The most pixels inserted at one place of one row, over the rows measured.
int mostInsertedAtOnePlace(const QVector<QBitArray> &inserted, int *rowsMeasured)
{
    int most = 0;
    *rowsMeasured = 0;
    // The result is the longest unbroken run of set bits. The run is declared inside this loop, so
    // one that reaches the right edge does not carry on into the next row.
    for (const QBitArray &row : inserted) {
        if (row.isEmpty())
            continue;
        // The count lets the caller tell "nothing piled up" from "nothing measured", as both
        // return 0. A row with a width but no bit set is not empty to QBitArray and is counted.
        ++*rowsMeasured;
        int run = 0;
        for (int x = 0; x < row.size(); ++x) {
            run = row.testBit(x) ? run + 1 : 0;
            most = qMax(most, run);
        }
    }
    return most;
}

} // namespace

// Carving away what is marked unimportant, without a window.
class ObjectRemoverTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each of its data rows, so no
    // row sees the progress of the one before.
    void init();

    void markedRegion_data();
    void markedRegion();
    void direction_data();
    void direction();
    void removesTheObject_data();
    void removesTheObject();
    void withoutRestoringTheSizeStaysSmaller_data();
    void withoutRestoringTheSizeStaysSmaller();
    void refusals_data();
    void refusals();
    void cancelled();
    void restoreSpreadsItsSeams();
    void restoreBiasOfACarving_data();
    void restoreBiasOfACarving();
    void restoreGoesIntoTheCarvedBand_data();
    void restoreGoesIntoTheCarvedBand();
};

void ObjectRemoverTest::init()
{
    progressCalls = 0;
    lastProgress = 0.0;
    progressWentBack = false;
}

void ObjectRemoverTest::markedRegion_data()
{
    QTest::addColumn<QImage>("layer");
    QTest::addColumn<int>("which");
    QTest::addColumn<qint64>("pixels");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("mostInRow");
    QTest::addColumn<int>("mostInColumn");

    const QSize size(60, 40);
    const int unimportant = MarkedRegion::Unimportant;
    QTest::newRow("empty") << emptyLayer(size) << unimportant << qint64(0) << QRect() << 0 << 0;
    QTest::newRow("one pixel") << rect(size, {QRect(5, 6, 1, 1)}) << unimportant << qint64(1)
                               << QRect(5, 6, 1, 1) << 1 << 1;
    // The maxima differ from the pixel count: 30 x 4 gives 120 pixels, but no row holds more than
    // 30 and no column more than 4.
    QTest::newRow("wide") << rect(size, {QRect(2, 3, 30, 4)}) << unimportant << qint64(120)
                          << QRect(2, 3, 30, 4) << 30 << 4;
    // Two objects in the same rows: a seam takes one pixel of a row, so both count.
    QTest::newRow("side by side") << rect(size, {QRect(0, 0, 5, 10), QRect(40, 5, 7, 10)})
                                  << unimportant << qint64(120) << QRect(0, 0, 47, 15) << 12
                                  << 10;
    // Both objects share columns 10 to 13, so a column holds 8 + 9 = 17 marked pixels. The
    // unmarked gap between them counts in the bounds, which are 29 high, but not in the maximum.
    QTest::newRow("one above the other") << rect(size, {QRect(10, 0, 4, 8), QRect(10, 20, 4, 9)})
                                         << unimportant << qint64(68) << QRect(10, 0, 4, 29)
                                         << 4 << 17;
    QTest::newRow("important marks are not unimportant")
        << rect(size, {QRect(1, 1, 9, 9)}, importantColor) << unimportant << qint64(0) << QRect()
        << 0 << 0;
    QTest::newRow("important layer") << rect(size, {QRect(1, 1, 9, 2)}, importantColor)
                                     << int(MarkedRegion::Important) << qint64(18)
                                     << QRect(1, 1, 9, 2) << 9 << 2;
    // The raw values are AARRGGBB. Red 128 with alpha 128 is enough to count; in the next row red
    // 127 is not, even though the pixel is fully opaque.
    QTest::newRow("half on counts") << rect(size, {QRect(3, 3, 2, 1)}, 0x80800000)
                                    << unimportant << qint64(2) << QRect(3, 3, 2, 1) << 2 << 1;
    QTest::newRow("less than half does not") << rect(size, {QRect(3, 3, 2, 1)}, 0xFF7F0000)
                                             << unimportant << qint64(0) << QRect() << 0 << 0;
    // A null layer must read as an empty region with a null rectangle, just like a layer without
    // marks.
    QTest::newRow("null layer") << QImage() << unimportant << qint64(0) << QRect() << 0 << 0;
}

void ObjectRemoverTest::markedRegion()
{
    QFETCH(QImage, layer);
    QFETCH(int, which);
    QFETCH(qint64, pixels);
    QFETCH(QRect, bounds);
    QFETCH(int, mostInRow);
    QFETCH(int, mostInColumn);

    const MarkedRegion region(layer, MarkedRegion::Layer(which));
    QCOMPARE(region.pixels, pixels);
    QCOMPARE(region.isEmpty(), pixels == 0);
    QCOMPARE(region.bounds, bounds);
    QCOMPARE(region.mostInRow, mostInRow);
    QCOMPARE(region.mostInColumn, mostInColumn);
}

void ObjectRemoverTest::direction_data()
{
    QTest::addColumn<QList<QRect>>("marks");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("resolved");

    const int automatic = int(RemovalDirection::Automatic);
    const int horizontal = int(RemovalDirection::Horizontal);
    const int vertical = int(RemovalDirection::Vertical);
    // A wide, low object is gone after a few rows, a tall, thin one after a
    // few columns.
    QTest::newRow("wide object: rows") << QList<QRect>{QRect(5, 10, 80, 6)} << automatic
                                       << vertical;
    QTest::newRow("tall object: columns") << QList<QRect>{QRect(40, 2, 6, 70)} << automatic
                                          << horizontal;
    // With 20 marked pixels both in a row and in a column neither way is shorter, and the tie must
    // go to columns.
    QTest::newRow("square: columns") << QList<QRect>{QRect(10, 10, 20, 20)} << automatic
                                     << horizontal;
    // Rows 5 to 24 cross both objects, so 40 marked pixels lie in one row but at most 25 in one
    // column. Taking rows is shorter, although each object alone is taller than wide.
    QTest::newRow("two tall objects in a row: rows")
        << QList<QRect>{QRect(0, 0, 20, 25), QRect(50, 5, 20, 25)} << automatic << vertical;
    // A direction that was chosen outright must come back from resolve() unchanged, even when the
    // marks speak for the other one.
    QTest::newRow("forced columns for a wide object")
        << QList<QRect>{QRect(5, 10, 80, 6)} << horizontal << horizontal;
    QTest::newRow("forced rows for a tall object")
        << QList<QRect>{QRect(40, 2, 6, 70)} << vertical << vertical;
}

void ObjectRemoverTest::direction()
{
    QFETCH(QList<QRect>, marks);
    QFETCH(int, chosen);
    QFETCH(int, resolved);

    const MarkedRegion region(rect(QSize(100, 80), marks), MarkedRegion::Unimportant);
    QCOMPARE(int(ObjectRemover::resolve(RemovalDirection(chosen), region)), resolved);
}

void ObjectRemoverTest::removesTheObject_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("object");
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<int>("direction");

    QTest::newRow("tall object, automatic")
        << QSize(200, 120) << QRect(60, 20, 24, 70) << QRect(120, 30, 30, 40)
        << int(RemovalDirection::Automatic);
    QTest::newRow("wide object, automatic")
        << QSize(160, 200) << QRect(20, 130, 90, 22) << QRect(40, 40, 50, 30)
        << int(RemovalDirection::Automatic);
    // The object ends at column 109 and the keeper starts at 112, and every row of the object also
    // crosses the keeper. The seams have only two free columns between them, so any straying shows
    // in the keeper.
    QTest::newRow("beside the keeper, columns")
        << QSize(200, 120) << QRect(80, 30, 30, 50) << QRect(112, 25, 20, 60)
        << int(RemovalDirection::Horizontal);
    QTest::newRow("above the keeper, rows")
        << QSize(200, 160) << QRect(50, 20, 60, 30) << QRect(40, 55, 80, 30)
        << int(RemovalDirection::Vertical);
    // An invalid rectangle stands for "no keeper" and selects the other branch of the checks in
    // removesTheObject().
    QTest::newRow("nothing to keep") << QSize(150, 100) << QRect(30, 10, 20, 80) << QRect()
                                     << int(RemovalDirection::Automatic);
}

void ObjectRemoverTest::removesTheObject()
{
    QFETCH(QSize, size);
    QFETCH(QRect, object);
    QFETCH(QRect, kept);
    QFETCH(int, direction);

    const Scene s = scene(size, object, kept);
    // Makes sure the object is in the picture to begin with; otherwise finding none of its color
    // afterwards would prove nothing.
    QVERIFY(count(s.image, objectColor) > 0);
    CarvingCancel cancel;
    const RemovalResult result = ObjectRemover(s.image, s.important, s.unimportant)
                                     .remove(RemovalDirection(direction), true, watchProgress,
                                             cancel);
    // Checked before everything else, as the image and the layer are worth comparing only after a
    // removal that went through.
    QCOMPARE(int(result.outcome), int(RemovalResult::Removed));

    QCOMPARE(result.image.size(), size);
    QCOMPARE(result.importantLayer.size(), size);
    QCOMPARE(result.importantLayer.format(), QImage::Format_ARGB32);
    QCOMPARE(count(result.image, objectColor), 0);
    if (kept.isValid()) {
        // The keeper is whole where its marks went, and its marks with it.
        QCOMPARE(result.importantBounds.size(), kept.size());
        // The marks must be neither thinned out nor stretched by the restore: a keeper of 30 x 40
        // still has exactly 1200 marked pixels.
        QCOMPARE(count(result.importantLayer, importantColor), kept.width() * kept.height());
        QCOMPARE(result.image.copy(result.importantBounds), keeper(kept.size()));
    } else {
        QVERIFY(!result.importantBounds.isValid());
        QCOMPARE(count(result.importantLayer, 0), size.width() * size.height());
    }
    QVERIFY(progressCalls > 0);
    QVERIFY(!progressWentBack);
    // The last report stays below 1.0, and as the fractions never fall, so do all the others.
    // Completion is told by the return of remove(), not by the callback.
    QVERIFY(lastProgress >= 0.9 && lastProgress < 1.0);
}

void ObjectRemoverTest::withoutRestoringTheSizeStaysSmaller_data()
{
    QTest::addColumn<QRect>("object");
    QTest::addColumn<QSize>("atMost");

    // These are upper limits, not exact sizes: the 24 columns of the object must be gone, which
    // leaves at most 176, but the removal may take more seams than that.
    QTest::newRow("tall object: narrower") << QRect(60, 20, 24, 70) << QSize(200 - 24, 120);
    QTest::newRow("wide object: lower") << QRect(20, 50, 120, 16) << QSize(200, 120 - 16);
}

void ObjectRemoverTest::withoutRestoringTheSizeStaysSmaller()
{
    QFETCH(QRect, object);
    QFETCH(QSize, atMost);

    const Scene s = scene(QSize(200, 120), object, QRect(150, 10, 20, 20));
    CarvingCancel cancel;
    const RemovalResult result = ObjectRemover(s.image, s.important, s.unimportant)
                                     .remove(RemovalDirection::Automatic, false, watchProgress,
                                             cancel);
    QCOMPARE(int(result.outcome), int(RemovalResult::Removed));
    QCOMPARE(count(result.image, objectColor), 0);
    QVERIFY2(result.image.width() <= atMost.width() && result.image.height() <= atMost.height(),
             qPrintable(QString("%1 x %2").arg(result.image.width()).arg(result.image.height())));
    // Only one dimension gives way.
    QVERIFY(result.image.width() == 200 || result.image.height() == 120);
    // The layer has to be carved along with the image. If it kept its old size, the marks would no
    // longer lie over the pixels they belong to.
    QCOMPARE(result.importantLayer.size(), result.image.size());
    QCOMPARE(result.image.copy(result.importantBounds), keeper(QSize(20, 20)));
    QVERIFY(!progressWentBack);
}

void ObjectRemoverTest::refusals_data()
{
    QTest::addColumn<QList<QRect>>("unimportant");
    QTest::addColumn<QList<QRect>>("important");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("outcome");

    // Important marks alone give nothing to remove, which is an outcome of its own and not a
    // failure.
    QTest::newRow("nothing marked") << QList<QRect>{} << QList<QRect>{QRect(5, 5, 10, 10)}
                                    << int(RemovalDirection::Automatic)
                                    << int(RemovalResult::NothingMarked);
    // An important band across the picture and across the object, which
    // loses its marks there: every column through the object also crosses
    // the band, rows need not.
    const QList<QRect> cut{QRect(40, 20, 20, 25), QRect(40, 51, 20, 29)};
    const QList<QRect> band{QRect(0, 45, 120, 6)};
    QTest::newRow("cut by an important band, columns")
        << cut << band << int(RemovalDirection::Horizontal) << int(RemovalResult::CannotRemove);
    // By size alone columns would win, with 20 marked pixels in a row against 25 + 29 = 54 in a
    // column, but the band blocks them. Automatic is expected to get the object out all the same.
    QTest::newRow("cut by an important band, automatic goes round it")
        << cut << band << int(RemovalDirection::Automatic) << int(RemovalResult::Removed);
    // The band blocks every seam from top to bottom, and the bar over columns 50 to 53 blocks
    // every seam from left to right, so neither direction can work.
    QTest::newRow("inside an important cross")
        << QList<QRect>{QRect(40, 20, 10, 25), QRect(54, 20, 6, 25), QRect(40, 51, 10, 29),
                        QRect(54, 51, 6, 29)}
        << QList<QRect>{QRect(0, 45, 120, 6), QRect(50, 0, 4, 100)}
        << int(RemovalDirection::Automatic) << int(RemovalResult::CannotRemove);
    QTest::newRow("cut by an important band, rows")
        << cut << band << int(RemovalDirection::Vertical) << int(RemovalResult::Removed);
    // Rows 40 to 44 are marked over all 120 columns and columns 50 to 53 over all 100 rows. Either
    // direction would have to take the whole picture. Nothing is protected here, hence Failed
    // rather than CannotRemove.
    QTest::newRow("across the whole picture")
        << QList<QRect>{QRect(0, 40, 120, 5), QRect(50, 0, 4, 100)} << QList<QRect>{}
        << int(RemovalDirection::Automatic) << int(RemovalResult::Failed);
}

void ObjectRemoverTest::refusals()
{
    QFETCH(QList<QRect>, unimportant);
    QFETCH(QList<QRect>, important);
    QFETCH(int, direction);
    QFETCH(int, outcome);

    const QSize size(120, 100);
    const QImage image = texture(size);
    CarvingCancel cancel;
    const RemovalResult result =
        ObjectRemover(image, rect(size, important, importantColor), rect(size, unimportant))
            .remove(RemovalDirection(direction), true, watchProgress, cancel);
    QCOMPARE(int(result.outcome), outcome);
    // Only a removal that went through carries an image; for every refusal listed above it must be
    // null.
    QCOMPARE(result.image.isNull(), outcome != int(RemovalResult::Removed));
}

void ObjectRemoverTest::cancelled()
{
    const Scene s = scene(QSize(200, 120), QRect(60, 20, 24, 70), QRect());
    CarvingCancel cancel;
    // The request is made before the removal starts, so not one progress report may come and no
    // partly carved image may be returned.
    cancel.request();
    const RemovalResult result = ObjectRemover(s.image, s.important, s.unimportant)
                                     .remove(RemovalDirection::Automatic, true, watchProgress,
                                             cancel);
    QCOMPARE(int(result.outcome), int(RemovalResult::Canceled));
    QVERIFY(result.image.isNull());
    QCOMPARE(progressCalls.load(), 0);
}

// Important marks near both edges, as wide as the picture nearly: the seams
// that restore the size must not pile up at one place (a resize of the
// reduced picture would insert them in rounds, each stretching further what
// the last one stretched).
void ObjectRemoverTest::restoreSpreadsItsSeams()
{
    const QSize size(480, 360);
    Scene s = scene(size, QRect(170, 70, 150, 220), QRect(8, 120, 24, 70));
    {
        QPainter important(&s.important);
        important.fillRect(QRect(444, 120, 24, 70), QColor::fromRgba(importantColor));
    }
    const CarvingCancel cancel;
    // The same removal runs once without and once with the restore. The first result serves as the
    // picture the second was grown from, which holds only because the same input is carved the
    // same way each time.
    const RemovalResult reduced = ObjectRemover(s.image, s.important, s.unimportant)
                                      .remove(RemovalDirection::Horizontal, false, ignoreProgress, cancel);
    const RemovalResult restored = ObjectRemover(s.image, s.important, s.unimportant)
                                       .remove(RemovalDirection::Horizontal, true, ignoreProgress, cancel);
    QCOMPARE(int(restored.outcome), int(RemovalResult::Removed));
    QCOMPARE(restored.image.size(), size);
    const int inserted = size.width() - reduced.image.width();
    // The limit per place further down means something only if there is much to insert. The object
    // is 150 columns wide, so well over 100 are expected.
    QVERIFY(inserted > 100);

    int rows = 0;
    // Both images are brought to RGB32 so that the pixels are compared by color alone, whatever
    // alpha they carry.
    const int most = mostInsertedAtOnePlace(
        insertedPixels(reduced.image.convertToFormat(QImage::Format_RGB32),
                       restored.image.convertToFormat(QImage::Format_RGB32)),
        &rows);
    // Rows that cannot be aligned are skipped, so more than 180 of the 360 must have been measured
    // before the maximum says anything.
    QVERIFY2(rows > size.height() / 2, qPrintable(QString::number(rows)));
    QVERIFY2(most <= 8, qPrintable(QStringLiteral("%1 pixels inserted at one place").arg(most)));
}

void ObjectRemoverTest::restoreBiasOfACarving_data()
{
    QTest::addColumn<bool>("columnsTaken");
    QTest::addColumn<bool>("carvedFromIt");

    QTest::newRow("columns taken") << true << true;
    QTest::newRow("rows taken") << false << true;
    QTest::newRow("a line not carved from the original") << true << false;
}

// Each pixel of the reduced picture is compared with the one it came from.
void ObjectRemoverTest::restoreBiasOfACarving()
{
    QFETCH(bool, columnsTaken);
    QFETCH(bool, carvedFromIt);

    // Three lines of six distinct pixels, each line losing the pixel at
    // 1 + its index; a line is a row when columns are taken.
    const int lines = 3;
    const int length = 6;
    // The two helpers swap the axes, so one test body serves both directions: position i along a
    // line is x when columns are taken and y when rows are.
    const auto sizeOf = [&](int along) {
        return columnsTaken ? QSize(along, lines) : QSize(lines, along);
    };
    const auto point = [&](int i, int line) {
        return columnsTaken ? QPoint(i, line) : QPoint(line, i);
    };
    QImage original(sizeOf(length), QImage::Format_RGB32);
    QImage reduced(sizeOf(length - 1), QImage::Format_RGB32);
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i)
            original.setPixel(point(i, line), qRgb(40 * i, 80 * line, 7));
        for (int i = 0; i < length - 1; ++i)
            reduced.setPixel(point(i, line), original.pixel(point(i < 1 + line ? i : i + 1, line)));
    }
    if (!carvedFromIt)
        reduced.setPixel(point(3, 1), qRgb(1, 2, 3));

    // The pixels taken were busy; what is left is as calm as it was, but
    // the first pixel calmer, the one after the gap busier by a quarter of
    // the ceiling, the last far busier.
    QVector<float> originalEnergy(length * lines, 0.25f);
    // The high energy sits only on pixels that are gone. Comparing a remaining pixel with one of
    // them by mistake would make it look calmer and lose the level expected below.
    for (int line = 0; line < lines; ++line) {
        const QPoint taken = point(1 + line, line);
        originalEnergy[taken.y() * original.width() + taken.x()] = 1.0f;
    }
    QVector<float> reducedEnergy((length - 1) * lines, 0.25f);
    // Energies are stored row by row with the width of their own picture. When columns are taken
    // that is 5 here and 6 in the original, so the two arrays must not share an index.
    const auto energyAt = [&](const QPoint &p) -> float & {
        return reducedEnergy[p.y() * reduced.width() + p.x()];
    };
    for (int line = 0; line < lines; ++line) {
        energyAt(point(0, line)) = 0.125f;
        energyAt(point(1 + line, line)) = 0.25f + restoreBiasCeiling / 4;
        energyAt(point(length - 2, line)) = 0.25f + 2 * restoreBiasCeiling;
    }

    const QImage bias = restoreBias(original, originalEnergy, reduced, reducedEnergy);
    QCOMPARE(bias.size(), reduced.size());
    QCOMPARE(bias.format(), QImage::Format_ARGB32);
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length - 1; ++i) {
            int level = 0;
            // The level is the gain in energy, with the ceiling at 255. A quarter of the ceiling
            // is 63.75, rounded to 64; twice the ceiling is cut off at 255; a pixel that got
            // calmer gives 0, not a negative level. A line that cannot be aligned gives 0
            // throughout.
            if (carvedFromIt || line != 1)
                level = i == length - 2 ? 255 : i == 1 + line ? 64 : 0;
            const QRgb pixel = bias.pixel(point(i, line));
            QVERIFY2(qRed(pixel) == level && (level == 0 || qAlpha(pixel) == 255),
                     qPrintable(QStringLiteral("line %1, pixel %2: %3")
                                    .arg(line)
                                    .arg(i)
                                    .arg(pixel, 8, 16, QChar('0'))));
        }
    }
}

// The removal's seams take the calmest pixels on their way, which leaves the
// band they carved through (over the whole height, not only the object's
// rows) busier than the grass beside it. The seams that restore the size
// must go into that band too: stretched grass beside an untouched band shows
// a break at the band's edges.
void ObjectRemoverTest::restoreGoesIntoTheCarvedBand_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("object");

    QTest::newRow("in the grass") << QSize(480, 270) << QRect(190, 150, 70, 100);
    QTest::newRow("in the grass, wide") << QSize(640, 360) << QRect(240, 200, 90, 140);
    // The object spans rows 100 to 319 and the sky's edge lies near row 180, so here the seams
    // pass through both textures beside the object.
    QTest::newRow("across the horizon") << QSize(640, 360) << QRect(260, 100, 100, 220);
}

void ObjectRemoverTest::restoreGoesIntoTheCarvedBand()
{
    QFETCH(QSize, size);
    QFETCH(QRect, object);
    const Scene s = scene(size, object, QRect());
    const CarvingCancel cancel;
    const ObjectRemover remover(s.image, s.important, s.unimportant);
    const RemovalResult reduced =
        remover.remove(RemovalDirection::Horizontal, false, ignoreProgress, cancel);
    const RemovalResult restored =
        remover.remove(RemovalDirection::Horizontal, true, ignoreProgress, cancel);
    QCOMPARE(int(restored.outcome), int(RemovalResult::Removed));
    QCOMPARE(restored.image.size(), size);
    const QVector<QBitArray> inserted =
        insertedPixels(reduced.image.convertToFormat(QImage::Format_RGB32),
                       restored.image.convertToFormat(QImage::Format_RGB32));

    // The share of inserted pixels in the grass, below the sky's edge: in
    // the columns where the object stood, and in all.
    int rows = 0;
    int inBand = 0;
    int inAll = 0;
    // Starts two rows below the middle to stay clear of the sky's edge: for a height of 270 that
    // is row 137, which leaves 133 rows.
    for (int y = size.height() / 2 + 2; y < size.height(); ++y) {
        if (inserted[y].isEmpty())
            continue;
        ++rows;
        inAll += inserted[y].count(true);
        // The restored picture has its full width again, so the object's original columns can be
        // used as they are to find the place where it stood.
        for (int x = object.left(); x <= object.right(); ++x)
            inBand += inserted[y].testBit(x);
    }
    // Also keeps the divisions below from dividing by zero. For a height of 270 at least 68 of the
    // 133 rows must have been measured.
    QVERIFY2(rows > size.height() / 4, qPrintable(QString::number(rows)));
    const double band = double(inBand) / (object.width() * rows);
    const double all = double(inAll) / (size.width() * rows);
    // Both shares are per pixel, so the band's width does not matter. If 15 % of a 480 wide
    // picture was inserted, the band needs 10.5 %, about 7 pixels a row among its 70 columns.
    QVERIFY2(band >= 0.7 * all,
             qPrintable(QStringLiteral("%1 % inserted where the object stood, %2 % in all")
                            .arg(100.0 * band, 0, 'f', 1)
                            .arg(100.0 * all, 0, 'f', 1)));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(ObjectRemoverTest)
#include "tst_objectremover.moc"
