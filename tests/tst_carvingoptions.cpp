/*
 * Tests how far a marked picture can be carved, and how CarvingOptions splits a resize between
 * seam carving and plain scaling. Pictures are made in memory: scene() puts marked noise on flat
 * grey, TargetRange derives the smallest sizes from the marks, resized() runs LiquidResizer, and
 * holds() looks for the blocks in the result pixel for pixel. Later tests hand options to
 * ObjectRemover, BackgroundResizer and PreviewCarver and compare the outcome with a direct resize,
 * a scaled picture or a run with the other energy. Each test builds its own pictures and carvers,
 * so they share no state and need no order.
 */
#include "testenvironment.h"

#include "backgroundresizer.h"
#include "carverbuffers.h"
#include "carvingcancel.h"
#include "carvingfixtures.h"
#include "carvingoptions.h"
#include "liquidresizer.h"
#include "marklayers.h"
#include "markedregion.h"
#include "objectremover.h"
#include "previewcarver.h"
#include "previewpass.h"
#include "previewrequest.h"
#include "targetrange.h"

#include <QPainter>

#include <memory>

using namespace CarvingFixtures;

namespace {

// A flat grey picture (every seam costs the same) with blocks of colour
// noise marked Important: the seams go between them, if they can.
struct Scene
{
    QImage image;
    QImage important;
    QImage unimportant;
    // The rectangles given to scene(), in source coordinates. Marks that a test paints into the
    // layers later are not added, so this lists what holds() can look for, not everything that is
    // marked.
    QList<QRect> blocks;

    // Worked out from the layer at each call, so marks painted after scene() has returned count as
    // well.
    QRect bounds() const { return MarkedRegion(important, MarkedRegion::Important).bounds; }
};

Scene scene(const QSize &size, const QList<QRect> &blocks)
{
    Scene made;
    made.image = QImage(size, QImage::Format_RGB32);
    made.image.fill(QColor(128, 128, 128));
    made.important = emptyLayer(size);
    made.unimportant = emptyLayer(size);
    made.blocks = blocks;
    QPainter picture(&made.image);
    QPainter marks(&made.important);
    quint32 seed = 1;
    for (const QRect &block : blocks) {
        // The seed goes up with each block, so two blocks of the same size get different noise and
        // holds() can tell one from the other. Picture and mark use the same rectangle, so the
        // whole of the noise is protected and none of the grey.
        picture.drawImage(block.topLeft(), colourNoise(block.size(), seed++));
        marks.fillRect(block, QColor::fromRgba(MarkLayers::importantColor));
    }
    return made;
}

// Runs one resize to its end, with a cancel object that nothing here triggers. If the resizer
// hands back no picture the result is a null QImage, whose size and content then fail the caller's
// comparisons.
QImage resized(const Scene &s, const QSize &target, const CarvingOptions &options = {})
{
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> result(
        LiquidResizer(s.image, s.important, s.unimportant, s.bounds(), options)
            .resize(target, ignoreProgress, cancel));
    return result ? *result : QImage();
}

// Whether result holds block of the source unchanged, where the seams left it.
bool holds(const QImage &result, const QImage &source, const QRect &block)
{
    // Tries each position where the block fits entirely: a 60x80 block in a 120x120 result gives x
    // from 0 to 60 and y from 0 to 40. A result smaller than the block in either direction gives
    // no position, and so false.
    const QImage wanted = source.copy(block);
    for (int y = 0; y + block.height() <= result.height(); ++y) {
        for (int x = 0; x + block.width() <= result.width(); ++x) {
            // The first pixel is compared before the block is copied out, which spares a copy at
            // nearly all positions. The comparison of the whole block still decides.
            if (result.pixel(x, y) == wanted.pixel(0, 0)
                && result.copy(QRect(QPoint(x, y), block.size())) == wanted)
                return true;
        }
    }
    return false;
}

} // namespace

class CarvingOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void blocksAtBothEdgesCarveToTheNewMinimum();
    void blocksAtTopAndBottomCarveToTheNewMinimum();
    void diagonalBlocksLeaveNoStraightCorridor();
    void oneBlobKeepsTheBoundOfItsBox_data();
    void oneBlobKeepsTheBoundOfItsBox();
    void heightOnceTheWidthChangesCountsRows();
    void belowTheRangeCarvesThenScales();
    void removalBeyondTheMarksStopsAtOnce();
    void amount_data();
    void amount();
    void amountOfAnEnlargement();
    void energiesFindDifferentSeams();
    void energyReachesTheRemoval();
    void backgroundAgreesWithTheResize_data();
    void backgroundAgreesWithTheResize();
    void previewFollowsTheOptions();
};

// Two blocks at opposite edges: the bounding box refused any narrowing;
// the seams pass between them.
void CarvingOptionsTest::blocksAtBothEdgesCarveToTheNewMinimum()
{
    const Scene s = scene(QSize(300, 120), {QRect(0, 20, 60, 80), QRect(240, 30, 60, 80)});
    const TargetRange range = TargetRange::fromMarks(s.image.size(), s.important);
    // The blocks take columns 0-59 and 240-299, 120 in all, so the 180 columns between them can
    // go. Their rows, 20-99 and 30-109, overlap and together cover 20-109, which leaves 90.
    QCOMPARE(range.smallest(), QSize(120, 90));
    QVERIFY(range.contains(QSize(120, 120)));
    // One column less than the minimum must be refused; together with the line above this pins the
    // limit exactly.
    QVERIFY(!range.contains(QSize(119, 120)));

    const QImage result = resized(s, QSize(120, 120));
    QCOMPARE(result.size(), QSize(120, 120));
    QVERIFY(holds(result, s.image, s.blocks[0]));
    QVERIFY(holds(result, s.image, s.blocks[1]));
    // The height alone, too.
    const QImage lower = resized(s, QSize(300, 90));
    // At full width only the 20 rows above the blocks and the 10 below them are free, just enough
    // for the step from 120 to 90.
    QVERIFY(holds(lower, s.image, s.blocks[0]));
    QVERIFY(holds(lower, s.image, s.blocks[1]));
}

void CarvingOptionsTest::blocksAtTopAndBottomCarveToTheNewMinimum()
{
    const Scene s = scene(QSize(120, 300), {QRect(20, 0, 80, 60), QRect(30, 240, 80, 60)});
    const TargetRange range = TargetRange::fromMarks(s.image.size(), s.important);
    // The same layout turned on its side: columns 20-99 and 30-109 cover 90 between them, and two
    // blocks of 60 rows make 120.
    QCOMPARE(range.smallestAt(120), QSize(90, 120));

    const QImage result = resized(s, QSize(120, 120));
    QCOMPARE(result.size(), QSize(120, 120));
    QVERIFY(holds(result, s.image, s.blocks[0]));
    QVERIFY(holds(result, s.image, s.blocks[1]));
}

// Each row holds 90 marked pixels, but a seam cannot step from one side of
// the blocks to the other where they meet: the carving stops where the
// seams beside the blocks end.
void CarvingOptionsTest::diagonalBlocksLeaveNoStraightCorridor()
{
    const Scene s = scene(QSize(200, 100), {QRect(20, 0, 90, 50), QRect(90, 50, 90, 50)});
    const MarkedRegion marked(s.important, MarkedRegion::Important);
    // Neither row band holds more than one block, so counting marks by row alone would promise a
    // width of 90.
    QCOMPARE(marked.mostInRow, 90);
    const TargetRange range = TargetRange::fromMarks(s.image.size(), s.important);
    QVERIFY(range.smallestWidth > marked.mostInRow);
    // Between them the blocks span columns 20-179. To use the space right of the upper block and
    // then left of the lower one, a seam would have to go from column 110 to 89 in a single row,
    // but it moves at most one column per row. Only the 20 columns at either edge can go: 200 - 40
    // = 160.
    QCOMPARE(range.smallestWidth, 160);

    const QImage result = resized(s, QSize(range.smallestWidth, 100));
    QVERIFY(holds(result, s.image, s.blocks[0]));
    QVERIFY(holds(result, s.image, s.blocks[1]));
}

void CarvingOptionsTest::oneBlobKeepsTheBoundOfItsBox_data()
{
    QTest::addColumn<bool>("disc");
    QTest::newRow("block") << false;
    QTest::newRow("disc") << true;
}

void CarvingOptionsTest::oneBlobKeepsTheBoundOfItsBox()
{
    QFETCH(bool, disc);
    Scene s = scene(QSize(300, 150), {});
    QPainter marks(&s.important);
    // With a pen, drawRect() would paint an outline as well and mark 51x31 pixels instead of
    // 50x30, and the expected box would no longer be that of the brush alone.
    marks.setPen(Qt::NoPen);
    marks.setBrush(QColor::fromRgba(MarkLayers::importantColor));
    if (disc)
        marks.drawEllipse(QRect(100, 40, 61, 61));
    else
        marks.drawRect(QRect(100, 40, 50, 30));
    marks.end();
    // Taken after the shape is painted, since scene() was given no blocks and its layer started
    // out empty. For a single blob, the box is the limit both overall and when the width has
    // already changed to 200.
    const QSize box = MarkLayers::extent(s.bounds());
    QCOMPARE(TargetRange::fromMarks(s.image.size(), s.important).smallest(), box);
    QCOMPARE(TargetRange::fromMarks(s.image.size(), s.important).smallestAt(200), box);
    // Without marks nothing holds the carving back, and the limit is a single pixel.
    QCOMPARE(TargetRange::fromMarks(s.image.size(), emptyLayer(s.image.size())).smallest(),
             QSize(1, 1));
}

// Once the width is carved, the blocks' columns may come together: only the
// rows without a mark are sure to stay clear for the height.
void CarvingOptionsTest::heightOnceTheWidthChangesCountsRows()
{
    // A sliver of a mark in the first column: with the width kept, the
    // seams step round it; once the width changes, the columns move and
    // its rows count whole.
    Scene s = scene(QSize(200, 200), {QRect(20, 0, 60, 70), QRect(120, 130, 60, 70)});
    // The temporary painter ends with this statement, so the sliver is in the layer before the
    // range is read from it.
    QPainter(&s.important).fillRect(QRect(0, 80, 1, 40), QColor::fromRgba(MarkLayers::importantColor));
    const TargetRange range = TargetRange::fromMarks(s.image.size(), s.important);
    // Rows 0-69, 80-119 and 130-199 hold marks.
    QCOMPARE(range.smallestAt(150).height(), 180);
    QVERIFY(range.smallestAt(200).height() < 180);
    QVERIFY(range.contains(QSize(200, range.smallestAt(200).height())));
    QVERIFY(!range.contains(QSize(150, 179)));

    // The two limits are carved for real: first the height alone at the kept width of 200, then
    // both directions with the width at 150. The blocks must survive either way.
    const QImage lower = resized(s, range.smallestAt(200));
    QVERIFY(holds(lower, s.image, s.blocks[0]));
    QVERIFY(holds(lower, s.image, s.blocks[1]));
    const QImage both = resized(s, range.smallestAt(150));
    QVERIFY(holds(both, s.image, s.blocks[0]));
    QVERIFY(holds(both, s.image, s.blocks[1]));
}

// Carved as far as the marks allow, the rest scaled: the marked blocks are
// scaled with the picture, never carved.
void CarvingOptionsTest::belowTheRangeCarvesThenScales()
{
    const Scene s = scene(QSize(300, 120), {QRect(0, 20, 60, 80), QRect(240, 30, 60, 80)});
    CarvingOptions options;
    options.marksLimit = TargetRange::fromMarks(s.image.size(), s.important);
    // Once the width changes, only the rows without marks are sure to go.
    QCOMPARE(options.carvedSize(s.image.size(), QSize(80, 60)), QSize(120, 90));

    const QImage carved = resized(s, QSize(120, 90));
    QVERIFY(holds(carved, s.image, s.blocks[0]));
    QVERIFY(holds(carved, s.image, s.blocks[1]));
    const QImage result = resized(s, QSize(80, 60), options);
    QCOMPARE(result.size(), QSize(80, 60));
    // The carved 120x90 picture shrinks by two thirds in both directions. Comparing with a
    // separate carving to that size shows that the scale comes after the carving and works on its
    // finished result.
    QCOMPARE(result, carved.scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Within the range the limit changes nothing.
    QCOMPARE(resized(s, QSize(150, 120), options), resized(s, QSize(150, 120)));
}

void CarvingOptionsTest::removalBeyondTheMarksStopsAtOnce()
{
    // The blocks fill the full height and leave only columns 90-109 free, while the region to
    // remove spans columns 60-139. Most of it lies under Important marks, and 20 free columns are
    // too few for its width of 80.
    Scene s = scene(QSize(200, 100), {QRect(0, 0, 90, 100), QRect(110, 0, 90, 100)});
    QPainter(&s.unimportant).fillRect(QRect(60, 40, 80, 20),
                                       QColor::fromRgba(MarkLayers::unimportantColor));
    int reports = 0;
    const CarvingCancel cancel;
    const RemovalResult result =
        ObjectRemover(s.image, s.important, s.unimportant)
            .remove(RemovalDirection::Horizontal, true,
                    [&](double) { ++reports; },
                    cancel);
    QCOMPARE(result.outcome, RemovalResult::CannotRemove);
    // The refusal has to come before any progress is reported, so the count also shows that no
    // partial carving was announced first.
    QCOMPARE(reports, 0);
}

void CarvingOptionsTest::amount_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("colour") << QImage::Format_RGB32;
    QTest::newRow("grey") << QImage::Format_Grayscale8;
}

void CarvingOptionsTest::amount()
{
    QFETCH(QImage::Format, format);
    Scene s;
    s.image = colourNoise(QSize(160, 90), 7, format);
    s.important = s.unimportant = emptyLayer(s.image.size());
    const QSize target(100, 70);

    // All carved: exactly the carving without options.
    CarvingOptions all;
    all.amount = 100;
    const QImage carved = resized(s, target, all);
    // With the full amount and empty mark layers, the options must not alter a single pixel
    // compared with the carving helper.
    QCOMPARE(carved, carvedWithoutMarks(s.image, {target}));

    CarvingOptions none;
    none.amount = 0;
    const QImage scaled = resized(s, target, none);
    // Smooth scaling may return a different pixel format from the one it was given, so the
    // expected picture is converted back. The format check then makes sure that a grey picture
    // stays grey.
    QCOMPARE(scaled, s.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(format));
    QCOMPARE(scaled.format(), format);

    CarvingOptions half;
    half.amount = 50;
    // Half of each change is carved: from 160 to 100 stops at 130, from 90 to 70 at 80. The scale
    // covers the remaining 30 columns and 10 rows.
    QCOMPARE(half.carvedSize(s.image.size(), target), QSize(130, 80));
    const QImage mixed = resized(s, target, half);
    QCOMPARE(mixed.size(), target);
    QVERIFY(mixed != carved);
    QVERIFY(mixed != scaled);
    QCOMPARE(mixed, LiquidResizer::scaledRest(carvedWithoutMarks(s.image, {QSize(130, 80)}),
                                              target));
}

void CarvingOptionsTest::amountOfAnEnlargement()
{
    CarvingOptions half;
    half.amount = 50;
    // Half of the 51 added columns is 25.5, which rounds up to 26. The height does not change, so
    // it stays at 100.
    QCOMPARE(half.carvedSize(QSize(100, 100), QSize(151, 100)), QSize(126, 100));
    Scene s;
    s.image = colourNoise(QSize(100, 60), 3);
    s.important = s.unimportant = emptyLayer(s.image.size());
    QCOMPARE(resized(s, QSize(150, 60), half).size(), QSize(150, 60));
}

// Stripes whose straight edges run along the seams: only the Sobel energy
// sees them where they run, so the two energies take other seams.
void CarvingOptionsTest::energiesFindDifferentSeams()
{
    Scene s;
    s.image = colourNoise(QSize(120, 80), 11);
    QPainter painter(&s.image);
    for (int y = 10; y < 80; y += 20)
        painter.fillRect(0, y, 120, 6, Qt::white);
    painter.end();
    s.important = s.unimportant = emptyLayer(s.image.size());
    CarvingOptions across;
    across.energy = SeamEnergy::AcrossSeam;
    // Only the width changes, from 120 to 90, so both runs remove the same number of columns and
    // differ in the energy option alone.
    const QImage sobelResult = resized(s, QSize(90, 80));
    const QImage acrossResult = resized(s, QSize(90, 80), across);
    QCOMPARE(acrossResult.size(), QSize(90, 80));
    QVERIFY(acrossResult != sobelResult);
    // The same choice carves the same, however often.
    QCOMPARE(resized(s, QSize(90, 80), across), acrossResult);
}

void CarvingOptionsTest::energyReachesTheRemoval()
{
    const QImage image = colourNoise(QSize(120, 80), 5);
    QImage unimportant = emptyLayer(image.size());
    QPainter(&unimportant).fillRect(QRect(50, 20, 12, 40),
                                     QColor::fromRgba(MarkLayers::unimportantColor));
    const QImage important = emptyLayer(image.size());
    CarvingOptions across;
    across.energy = SeamEnergy::AcrossSeam;
    const CarvingCancel cancel;
    const RemovalResult sobel = ObjectRemover(image, important, unimportant)
                                    .remove(RemovalDirection::Horizontal, true, ignoreProgress, cancel);
    const RemovalResult acrossResult = ObjectRemover(image, important, unimportant, across)
                                    .remove(RemovalDirection::Horizontal, true, ignoreProgress, cancel);
    // Both outcomes are checked before the pictures are compared, so a difference cannot come from
    // one of the removals having failed.
    QCOMPARE(sobel.outcome, RemovalResult::Removed);
    QCOMPARE(acrossResult.outcome, RemovalResult::Removed);
    QVERIFY(sobel.image != acrossResult.image);
}

void CarvingOptionsTest::backgroundAgreesWithTheResize_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("acrossSeam");
    QTest::newRow("all carved") << 100 << false;
    QTest::newRow("half, across the seam") << 50 << true;
    QTest::newRow("scaled") << 0 << false;
}

// What the dialog carves at full size in the background is what OK installs.
void CarvingOptionsTest::backgroundAgreesWithTheResize()
{
    QFETCH(int, amount);
    QFETCH(bool, acrossSeam);
    const Scene s = scene(QSize(200, 120), {QRect(10, 10, 40, 40), QRect(150, 60, 40, 40)});
    // The target of 120x100 stays above the 80 columns and 80 rows that the blocks cover, so no
    // row of the table needs a marksLimit.
    BackgroundResizer::Job job{s.image, {s.important, s.unimportant, s.bounds(), QRect()},
                               QSize(120, 100), {}};
    job.options.amount = amount;
    job.options.energy = acrossSeam ? SeamEnergy::AcrossSeam : SeamEnergy::Sobel;
    BackgroundResizer background;
    background.request(job);
    QVERIFY(background.serves(s.image, job.target, job.options));
    CarvingOptions other = job.options;
    // No row of the table uses 30, so this differs from the job every time. A finished picture
    // must not be served for options it was not carved with.
    other.amount = 30;
    QVERIFY(!background.serves(s.image, job.target, other));
    const CarvingCancel cancel;
    // Nothing waits between request() and here, so takeResult() itself has to deliver the finished
    // picture. The unique_ptr takes ownership of it.
    const std::unique_ptr<QImage> result(background.takeResult(cancel));
    QVERIFY(result);
    QCOMPARE(*result, resized(s, job.target, job.options));
}

// The preview carves as the resize does, and leaves the same share to the
// scale; a new energy needs carvers of its own.
void CarvingOptionsTest::previewFollowsTheOptions()
{
    const Scene s = scene(QSize(200, 120), {QRect(10, 10, 40, 40)});
    PreviewRequest request;
    request.image = s.image;
    request.marks.important = s.important;
    request.marks.unimportant = s.unimportant;
    request.marks.importantBounds = s.bounds();
    request.target = QSize(100, 120);
    request.options.amount = 0;
    // One carver renders all three requests, and the list of passes is never cleared, so the
    // expected counts run on from step to step: 0, 1, 2.
    PreviewCarver carver;
    const CarvingCancel cancel;
    QList<PreviewPass> passes;
    const auto announce = [&](const PreviewPass &pass) { passes << pass; };

    PreviewFrame frame = carver.render(request, cancel, announce);
    // With nothing to carve no pass is announced, and the frame is simply the source, converted to
    // premultiplied format and scaled.
    QVERIFY(passes.isEmpty());
    QCOMPARE(frame.picture,
             LiquidResizer::scaledRest(
                 s.image.convertToFormat(QImage::Format_ARGB32_Premultiplied), QSize(100, 120)));

    request.options.amount = 50;
    frame = carver.render(request, cancel, announce);
    QCOMPARE(passes.size(), 1);
    // Half of the way from 200 to 100 is 150: the pass stops there and the scale brings the frame
    // to 100.
    QCOMPARE(passes.last().target, QSize(150, 120));
    QCOMPARE(frame.picture.size(), QSize(100, 120));

    request.options.energy = SeamEnergy::AcrossSeam;
    const QImage before = frame.picture;
    frame = carver.render(request, cancel, announce);
    QCOMPARE(passes.size(), 2);
    // Seams found with the former energy cannot be reused, so the pass must be marked fresh
    // although image, marks and target are unchanged.
    QVERIFY(passes.last().fresh);
    QVERIFY(frame.picture != before);
}

// The test class is declared in a source file, so the moc output included below has to be compiled
// along with it for Q_OBJECT to work.
MORPHANE_WINDOW_FREE_TEST_MAIN(CarvingOptionsTest)
#include "tst_carvingoptions.moc"
