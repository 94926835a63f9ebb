#include "testenvironment.h"

#include "carvingfixtures.h"
#include "liquidresizer.h"
#include "previewpass.h"
#include "previewcarver.h"
#include "previewrequest.h"
#include "previewworker.h"
#include "signalrecorder.h"

#include <QPainter>

#include <atomic>
#include <cmath>

using namespace CarvingFixtures;

namespace {

constexpr QRgb importantColor = 0xFF00FF00;
constexpr QRgb unimportantColor = 0xFFFF0000;

// The request the window makes for a document without marks; a viewport
// larger than the image keeps the proxy at the image's own size. The same
// document is the same images: make one request and change its target.
PreviewRequest request(const QImage &image, const QSize &target,
                       const QSize &viewport = QSize(4000, 4000))
{
    PreviewRequest request;
    request.image = image;
    request.marks.important = emptyLayer(image.size());
    request.marks.unimportant = emptyLayer(image.size());
    request.viewport = viewport;
    request.target = target;
    return request;
}

PreviewRequest retargeted(PreviewRequest request, const QSize &target)
{
    request.target = target;
    return request;
}

// A carver of the preview and what it announced.
struct Preview
{
    PreviewCarver carver;
    CarvingCancel cancel;
    QList<PreviewPass> carves;

    PreviewFrame render(const PreviewRequest &request)
    {
        return carver.render(request, cancel,
                             [this](const PreviewPass &carve) { carves.append(carve); });
    }
    PreviewFrame sketch(const PreviewRequest &request)
    {
        return carver.sketch(request, cancel,
                             [this](const PreviewPass &carve) { carves.append(carve); });
    }
    void prepareSketches(const PreviewRequest &request)
    {
        carver.prepareSketches(request, cancel,
                               [this](const PreviewPass &carve) { carves.append(carve); });
    }
    int fresh() const
    {
        return int(std::count_if(carves.begin(), carves.end(),
                                 [](const PreviewPass &carve) { return carve.fresh; }));
    }
};

QImage opaque(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The sketch of target from the picture carved to its height: that picture
// at the sketch's scale, carved to the target's width at that scale, and
// scaled to the target.
QImage sketched(const QImage &low, const QSize &target)
{
    const double scale = PreviewCarver::sketchScale(low.size());
    const QSize half(qRound(low.width() * scale), qRound(low.height() * scale));
    const int width = qMax(1, qRound(double(target.width()) * half.width() / low.width()));
    const QImage carved =
        carvedWithoutMarks(low.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                           {QSize(width, half.height())});
    return opaque(carved.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// The preview's carving without a thread: proxy, seam reuse and the
// equivalence of its two stages with the full carving; then its thread.
class PreviewCarverTest : public QObject
{
    Q_OBJECT

private slots:
    void proxyScale_data();
    void proxyScale();
    void servesNext_data();
    void servesNext();

    void widthChangesShareOneCarver();
    void heightChangeCarvesAnew();
    void frameStandsForTheTarget_data();
    void frameStandsForTheTarget();
    void proxyIsScaledDown();
    void heightStageIsTheFullCarving();
    void sketchScale_data();
    void sketchScale();
    void widthStepsAtAChangedHeight_data();
    void widthStepsAtAChangedHeight();
    void sketchesPreparedAfterAHeightChange();
    void firstSketchAfterAFrameOfAnotherWidth();
    void enlargementGetsItsOwnCarver();
    void marksShowWhereTheSeamsLeftThem();
    void newSourceStartsOver();
    void cancelledCarveIsDropped();

    void workerAnswersTheLatestRequest();
    void workerKeepsANarrowingCarve();
    void workerStopsAndJoins();
    void workerSketchesThenFrames();
};

void PreviewCarverTest::proxyScale_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("scale");

    // 12 MP in a maximized window: the pixel bound decides.
    QTest::newRow("12 MP, large viewport") << QSize(4000, 3000) << QSize(1500, 850)
                                           << std::sqrt(750000.0 / 12e6);
    QTest::newRow("12 MP, small viewport") << QSize(4000, 3000) << QSize(800, 600) << 0.2;
    QTest::newRow("portrait, viewport height") << QSize(1000, 2000) << QSize(1200, 500) << 0.25;
    QTest::newRow("small image") << QSize(400, 300) << QSize(1500, 850) << 1.0;
    QTest::newRow("no viewport") << QSize(4000, 3000) << QSize() << std::sqrt(750000.0 / 12e6);
}

void PreviewCarverTest::proxyScale()
{
    QFETCH(QSize, image);
    QFETCH(QSize, viewport);
    QFETCH(double, scale);

    const double found = PreviewCarver::proxyScale(image, viewport);
    QVERIFY2(std::abs(found - scale) < 1e-9, qPrintable(QString::number(found)));
    QVERIFY(found * found * image.width() * image.height()
            <= double(PreviewCarver::maximumProxyPixels) + 1e-6);
}

void PreviewCarverTest::servesNext_data()
{
    QTest::addColumn<bool>("alongWidth");
    QTest::addColumn<bool>("enlarging");
    QTest::addColumn<bool>("sketch");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("covered");
    QTest::addColumn<QSize>("next");
    QTest::addColumn<bool>("serves");

    // A 1000 x 800 image, carved toward the target.
    QTest::newRow("narrower still") << true << false << false << QSize(700, 800) << 900 << QSize(650, 800) << true;
    QTest::newRow("as narrow") << true << false << false << QSize(700, 800) << 900 << QSize(700, 500) << true;
    QTest::newRow("covered before") << true << false << false << QSize(700, 800) << 900 << QSize(950, 800) << true;
    QTest::newRow("typed on") << true << false << false << QSize(7, 800) << 1000 << QSize(70, 800) << false;
    QTest::newRow("width back to full") << true << false << false << QSize(700, 800) << 900 << QSize(1000, 600) << false;
    QTest::newRow("width enlarged") << true << false << false << QSize(700, 800) << 900 << QSize(1100, 800) << false;
    QTest::newRow("same enlargement") << true << true << false << QSize(1200, 800) << 1000 << QSize(1200, 700) << true;
    QTest::newRow("other enlargement") << true << true << false << QSize(1200, 800) << 1000 << QSize(1210, 800) << false;
    QTest::newRow("lower at same width") << false << false << false << QSize(700, 600) << 800 << QSize(700, 550) << true;
    QTest::newRow("height at other width") << false << false << false << QSize(700, 600) << 800 << QSize(710, 550) << false;
    QTest::newRow("height back to full") << false << false << false << QSize(700, 600) << 800 << QSize(700, 800) << false;
    QTest::newRow("higher, covered") << false << false << false << QSize(700, 600) << 700 << QSize(700, 750) << true;
    QTest::newRow("same height enlargement") << false << true << false << QSize(700, 900) << 800 << QSize(700, 900) << true;
    QTest::newRow("other height enlargement") << false << true << false << QSize(700, 900) << 800 << QSize(700, 950) << false;
    // The sketch's passes, at a changed height, find a few seams each.
    QTest::newRow("sketch, in between") << true << false << true << QSize(700, 600) << 900 << QSize(800, 600) << true;
    QTest::newRow("sketch, narrower still") << true << false << true << QSize(700, 600) << 900 << QSize(600, 600) << true;
    QTest::newRow("sketch at another height") << true << false << true << QSize(700, 600) << 900 << QSize(800, 590) << false;
    QTest::newRow("sketch, width back to full") << true << false << true << QSize(700, 600) << 900 << QSize(1000, 600) << false;
}

void PreviewCarverTest::servesNext()
{
    QFETCH(bool, alongWidth);
    QFETCH(bool, enlarging);
    QFETCH(bool, sketch);
    QFETCH(QSize, target);
    QFETCH(int, covered);
    QFETCH(QSize, next);
    QFETCH(bool, serves);

    PreviewPass carve;
    carve.alongWidth = alongWidth;
    carve.enlarging = enlarging;
    carve.sketch = sketch;
    carve.imageSize = QSize(1000, 800);
    carve.target = target;
    carve.covered = covered;
    QCOMPARE(carve.servesNext(next), serves);
}

void PreviewCarverTest::widthChangesShareOneCarver()
{
    const PreviewRequest document = request(colourNoise(QSize(200, 100), 1), QSize(200, 100));
    Preview preview;
    for (int width : {180, 170, 160, 175, 199, 150, 200, 140}) {
        const PreviewFrame frame = preview.render(retargeted(document, QSize(width, 100)));
        QCOMPARE(frame.picture.size(), QSize(width, 100));
    }
    QCOMPARE(preview.fresh(), 1);
    for (const PreviewPass &carve : qAsConst(preview.carves))
        QVERIFY(carve.alongWidth && !carve.enlarging);

    // Well beyond the seams to spare: more seams, the same carver.
    QVERIFY(!preview.render(retargeted(document, QSize(60, 100))).picture.isNull());
    QCOMPARE(preview.fresh(), 1);
}

void PreviewCarverTest::heightChangeCarvesAnew()
{
    const PreviewRequest document = request(colourNoise(QSize(200, 100), 2), QSize(200, 100));
    Preview preview;
    const auto sizeFor = [&](const QSize &target) {
        return preview.render(retargeted(document, target)).picture.size();
    };
    QCOMPARE(sizeFor(QSize(180, 100)), QSize(180, 100));
    QCOMPARE(preview.fresh(), 1);

    QCOMPARE(sizeFor(QSize(180, 90)), QSize(180, 90));
    QCOMPARE(preview.fresh(), 2);
    QVERIFY(!preview.carves.last().alongWidth);
    // Lower at the same width: the height carver's own seams.
    QCOMPARE(sizeFor(QSize(180, 80)), QSize(180, 80));
    QCOMPARE(preview.fresh(), 2);
    // Another width: the width carver serves it, the height needs a new one.
    QCOMPARE(sizeFor(QSize(170, 80)), QSize(170, 80));
    QCOMPARE(preview.fresh(), 3);
    // The height alone, at the full width, starts from the proxy itself.
    QCOMPARE(sizeFor(QSize(200, 70)), QSize(200, 70));
    QCOMPARE(preview.fresh(), 4);
}

void PreviewCarverTest::frameStandsForTheTarget_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("pictureSize");

    QTest::newRow("proxy at full size") << QSize(120, 80) << QSize(500, 500) << QSize(100, 70)
                                        << QSize(100, 70);
    QTest::newRow("half-size proxy") << QSize(240, 160) << QSize(120, 80) << QSize(200, 140)
                                     << QSize(100, 70);
    QTest::newRow("quarter-size proxy, enlarged") << QSize(400, 200) << QSize(100, 100)
                                                  << QSize(500, 220) << QSize(125, 55);
    QTest::newRow("unchanged") << QSize(240, 160) << QSize(120, 80) << QSize(240, 160)
                               << QSize(120, 80);
}

void PreviewCarverTest::frameStandsForTheTarget()
{
    QFETCH(QSize, image);
    QFETCH(QSize, viewport);
    QFETCH(QSize, target);
    QFETCH(QSize, pictureSize);

    Preview preview;
    PreviewRequest asked = request(colourNoise(image, 3), target, viewport);
    asked.serial = 42;
    const PreviewFrame frame = preview.render(asked);
    QCOMPARE(frame.picture.size(), pictureSize);
    QCOMPARE(frame.target, target);
    QCOMPARE(frame.serial, quint64(42));
}

void PreviewCarverTest::proxyIsScaledDown()
{
    // Smooth for the picture: a carving of the smooth-scaled image.
    const QImage image = colourNoise(QSize(300, 200), 4);
    Preview preview;
    const PreviewFrame frame = preview.render(request(image, QSize(300, 150), QSize(150, 100)));
    const QImage proxy = image.scaled(QSize(150, 100), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
    QCOMPARE(opaque(frame.picture), carvedWithoutMarks(proxy, {QSize(150, 75)}));
}

void PreviewCarverTest::heightStageIsTheFullCarving()
{
    // The height is carved from the width carver's picture, which is what
    // carving both at once on the proxy gives.
    const QImage image = colourNoise(QSize(160, 120), 5);
    const PreviewRequest document = request(image, QSize(160, 120));
    Preview preview;
    const QImage wide = opaque(preview.render(retargeted(document, QSize(130, 120))).picture);
    const QImage both = opaque(preview.render(retargeted(document, QSize(130, 100))).picture);

    QCOMPARE(both, carvedWithoutMarks(wide, {QSize(130, 100)}));
    QCOMPARE(both, carvedWithoutMarks(image, {QSize(130, 100)}));
}

void PreviewCarverTest::sketchScale_data()
{
    QTest::addColumn<QSize>("tall");

    QTest::newRow("largest proxy at a lower height") << QSize(1000, 562);
    QTest::newRow("portrait proxy") << QSize(562, 1000);
    QTest::newRow("small picture") << QSize(400, 300);
    QTest::newRow("one row") << QSize(1000, 1);
}

void PreviewCarverTest::sketchScale()
{
    // As sharp as the sketch's pixel bound allows, never enlarged.
    QFETCH(QSize, tall);
    const double pixels = double(tall.width()) * tall.height();
    const double scale = PreviewCarver::sketchScale(tall);
    QVERIFY(scale > 0 && scale <= 1);
    QVERIFY(scale * scale * pixels <= PreviewCarver::maximumSketchPixels * (1 + 1e-9));
    if (scale < 1)
        QVERIFY(scale * scale * pixels >= PreviewCarver::maximumSketchPixels * (1 - 1e-9));
    else
        QVERIFY(pixels <= PreviewCarver::maximumSketchPixels);
}

void PreviewCarverTest::widthStepsAtAChangedHeight_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("narrower step by step") << QSize(160, 120) << 90 << QList<int>{150, 140, 130};
    QTest::newRow("back and forth") << QSize(200, 100) << 80 << QList<int>{170, 190, 150, 170};
    QTest::newRow("one pixel lower") << QSize(120, 90) << 89 << QList<int>{119, 100};
    // A sketch of fewer pixels than the picture at that height.
    QTest::newRow("sketch scaled down") << QSize(640, 400) << 360 << QList<int>{632, 624};
}

void PreviewCarverTest::widthStepsAtAChangedHeight()
{
    // The frame stays the width carved first, then the height; the sketch
    // before it is the height carved first, from the proxy's own height
    // carver, at half the size, by one width carver for all the steps.
    QFETCH(QSize, image);
    QFETCH(int, height);
    QFETCH(QList<int>, widths);

    const QImage picture = colourNoise(image, 13);
    const PreviewRequest document = request(picture, image);
    Preview preview;
    const QImage low = opaque(preview.render(retargeted(document, QSize(image.width(), height)))
                                  .picture);
    QCOMPARE(low, carvedWithoutMarks(picture, {QSize(image.width(), height)}));
    int sketchCarvers = -1;
    for (int width : widths) {
        const QSize target(width, height);
        const int freshBefore = preview.fresh();
        const PreviewFrame sketch = preview.sketch(retargeted(document, target));
        QVERIFY(sketch.sketch);
        QCOMPARE(sketch.target, target);
        QCOMPARE(opaque(sketch.picture), sketched(low, target));
        if (sketchCarvers < 0)
            sketchCarvers = preview.fresh() - freshBefore;
        else
            QCOMPARE(preview.fresh(), freshBefore);

        const PreviewFrame frame = preview.render(retargeted(document, target));
        QVERIFY(!frame.sketch);
        QCOMPARE(opaque(frame.picture), carvedWithoutMarks(picture, {target}));
        // With the frame's own height carver there is nothing to sketch.
        QVERIFY(preview.sketch(retargeted(document, target)).picture.isNull());
    }
    QCOMPARE(sketchCarvers, 1);
    // A height of its own has no sketch.
    QVERIFY(preview.sketch(retargeted(document, QSize(widths.first(), height - 1)))
                .picture.isNull());
}

void PreviewCarverTest::sketchesPreparedAfterAHeightChange()
{
    // What the thread does after the frame of a new height at the full
    // width: the next steps' sketches are then read out of seams found.
    const QImage picture = colourNoise(QSize(240, 120), 15);
    const PreviewRequest document = request(picture, picture.size());
    Preview preview;
    const QSize lower(240, 100);
    const QImage low = opaque(preview.render(retargeted(document, lower)).picture);
    preview.prepareSketches(retargeted(document, lower));
    QCOMPARE(preview.carves.size(), 2);
    QVERIFY(preview.carves.last().sketch && preview.carves.last().fresh);
    for (int width = 236; width >= 216; width -= 4) {
        const QSize target(width, lower.height());
        const int passes = preview.carves.size();
        const PreviewFrame sketch = preview.sketch(retargeted(document, target));
        QCOMPARE(opaque(sketch.picture), sketched(low, target));
        QCOMPARE(preview.carves.size(), passes + 1);
        const PreviewPass &pass = preview.carves.last();
        QVERIFY(!pass.fresh);
        QVERIFY2(pass.covered <= width, qPrintable(QString::number(pass.covered)));
    }
    // Nothing to prepare at the proxy's own height.
    const int passes = preview.carves.size();
    preview.render(retargeted(document, QSize(230, 120)));
    preview.prepareSketches(retargeted(document, QSize(230, 120)));
    QCOMPARE(preview.carves.size(), passes + 1);
}

void PreviewCarverTest::firstSketchAfterAFrameOfAnotherWidth()
{
    // The frame of a narrower width at the new height comes before any
    // sketch: the first sketch still starts from the full width's picture.
    const QImage picture = colourNoise(QSize(240, 120), 16);
    const PreviewRequest document = request(picture, picture.size());
    Preview preview;
    const QImage low = opaque(preview.render(retargeted(document, QSize(240, 100))).picture);
    preview.render(retargeted(document, QSize(220, 100)));
    const QSize target(210, 100);
    QCOMPARE(opaque(preview.sketch(retargeted(document, target)).picture), sketched(low, target));
}

void PreviewCarverTest::enlargementGetsItsOwnCarver()
{
    const QImage image = colourNoise(QSize(100, 80), 6);
    const PreviewRequest document = request(image, QSize(100, 80));
    Preview preview;
    QCOMPARE(preview.render(retargeted(document, QSize(120, 80))).picture.size(), QSize(120, 80));
    QCOMPARE(preview.render(retargeted(document, QSize(120, 90))).picture.size(), QSize(120, 90));
    // The same enlarged width again serves the new height.
    QCOMPARE(preview.fresh(), 2);
    QVERIFY(preview.carves.first().enlarging);
    const QImage enlarged =
        opaque(preview.render(retargeted(document, QSize(130, 80))).picture);
    QCOMPARE(preview.fresh(), 3);

    // An enlargement is carved afresh: exactly the full carving.
    QCOMPARE(enlarged, carvedWithoutMarks(image, {QSize(130, 80)}));
}

void PreviewCarverTest::marksShowWhereTheSeamsLeftThem()
{
    // A flat blue object marked important in a noisy field, a band marked
    // unimportant: the important mark covers the object wherever it went,
    // the band is gone.
    QImage image = colourNoise(QSize(150, 60), 7);
    const QRect object(40, 10, 20, 40);
    const QRect band(100, 0, 10, 60);
    QPainter(&image).fillRect(object, QColor(20, 30, 200));
    PreviewRequest asked = request(image, QSize(130, 60));
    QPainter(&asked.marks.important).fillRect(object, QColor::fromRgba(importantColor));
    QPainter(&asked.marks.unimportant).fillRect(band, QColor::fromRgba(unimportantColor));
    asked.marks.importantBounds = object;
    asked.marked = true;
    asked.markOpacity = 1.0;

    Preview preview;
    const QImage picture = opaque(preview.render(asked).picture);
    int green = 0;
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            green += picture.pixel(x, y) == importantColor;
            red += picture.pixel(x, y) == unimportantColor;
        }
    }
    QCOMPARE(green, object.width() * object.height());
    QCOMPARE(red, 0);

    // At the canvas's opacity the picture shows through.
    asked.markOpacity = 0.6;
    asked.target = QSize(150, 60);
    const QImage unchanged = opaque(preview.render(asked).picture);
    const QRgb shown = unchanged.pixel(object.center());
    QVERIFY(qGreen(shown) > 150 && qBlue(shown) > 60 && qRed(shown) < 40);
}

void PreviewCarverTest::newSourceStartsOver()
{
    QImage image = colourNoise(QSize(120, 80), 8);
    PreviewRequest document = request(image, QSize(120, 80));
    Preview preview;
    preview.render(retargeted(document, QSize(100, 80)));
    preview.render(retargeted(document, QSize(90, 80)));
    QCOMPARE(preview.fresh(), 1);

    // The document changed: its copy detached and has another key.
    image.setPixel(0, 0, 0xFF123456);
    document.image = image;
    const QImage carved = opaque(preview.render(retargeted(document, QSize(90, 80))).picture);
    QCOMPARE(preview.fresh(), 2);
    // Seams to spare, a quarter of the width beyond the request.
    QCOMPARE(carved, carvedWithoutMarks(image, {QSize(90 - 120 / 4, 80), QSize(90, 80)}));
}

void PreviewCarverTest::cancelledCarveIsDropped()
{
    const QImage image = colourNoise(QSize(120, 80), 9);
    Preview preview;
    preview.cancel.request();
    QVERIFY(preview.render(request(image, QSize(100, 80))).picture.isNull());
    preview.cancel.reset();
    QVERIFY(!preview.render(request(image, QSize(100, 80))).picture.isNull());
}

void PreviewCarverTest::workerAnswersTheLatestRequest()
{
    PreviewWorker worker;
    SignalRecorder frames(&worker, &PreviewWorker::previewReady);
    const PreviewRequest document = request(colourNoise(QSize(300, 200), 10), QSize(300, 200));
    quint64 serial = 0;
    for (int width = 299; width >= 200; width -= 3) {
        PreviewRequest asked = retargeted(document, QSize(width, width % 2 ? 200 : 190));
        asked.serial = ++serial;
        worker.request(asked);
    }
    QTRY_VERIFY(!frames.isEmpty()
                && frames.last().first().value<PreviewFrame>().serial == serial);
    const auto last = frames.last().first().value<PreviewFrame>();
    QCOMPARE(last.target, QSize(200, 190));
    QCOMPARE(last.picture.size(), QSize(200, 190));
    // Frames come in the order of their requests, never one behind another.
    for (int i = 1; i < frames.size(); ++i) {
        QVERIFY(frames.at(i).first().value<PreviewFrame>().serial
                > frames.at(i - 1).first().value<PreviewFrame>().serial);
    }
    // Nothing else comes.
    QVERIFY(!frames.wait(300));
}

void PreviewCarverTest::workerKeepsANarrowingCarve()
{
    PreviewWorker worker;
    SignalRecorder frames(&worker, &PreviewWorker::previewReady);
    SignalRecorder carvers(&worker, &PreviewWorker::carverCreated);
    const PreviewRequest document = request(colourNoise(QSize(1000, 750), 11), QSize(1000, 750));
    PreviewRequest asked = retargeted(document, QSize(40, 750));
    asked.serial = 1;
    worker.request(asked);
    // Narrower still while that long carve runs: it goes on with the same
    // carver, and its own frame, stale by then, never comes.
    QTRY_COMPARE_WITH_TIMEOUT(carvers.count(), 1, 10000);
    asked.target = QSize(30, 750);
    asked.serial = 2;
    worker.request(asked);
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 30000);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(frames.first().first().value<PreviewFrame>().serial, quint64(2));
    QCOMPARE(carvers.count(), 1);
}

void PreviewCarverTest::workerStopsAndJoins()
{
    SignalRecorder *frames = nullptr;
    {
        PreviewWorker worker;
        frames = new SignalRecorder(&worker, &PreviewWorker::previewReady);
        SignalRecorder carvers(&worker, &PreviewWorker::carverCreated);
        const PreviewRequest document = request(colourNoise(QSize(900, 800), 12), QSize(900, 800));
        // A long carve, stopped as soon as it starts.
        worker.request(retargeted(document, QSize(300, 800)));
        QTRY_COMPARE_WITH_TIMEOUT(carvers.count(), 1, 10000);
        worker.stop();
        QVERIFY(!frames->wait(500));
        // Another long one, left running when the worker goes.
        worker.request(retargeted(document, QSize(300, 700)));
        QTRY_COMPARE_WITH_TIMEOUT(carvers.count(), 2, 10000);
    }
    // Whatever the worker sent before it went is delivered by now.
    QCoreApplication::processEvents();
    QCOMPARE(frames->count(), 0);
    delete frames;
}

void PreviewCarverTest::workerSketchesThenFrames()
{
    PreviewWorker worker;
    SignalRecorder sketches(&worker, &PreviewWorker::previewSketched);
    SignalRecorder frames(&worker, &PreviewWorker::previewReady);
    const QImage picture = colourNoise(QSize(300, 200), 14);
    PreviewRequest asked = request(picture, QSize(300, 160));
    asked.serial = 1;
    worker.request(asked);
    QTRY_COMPARE(frames.count(), 1);
    QCOMPARE(sketches.count(), 0);

    // A new width at that height: the sketch first, then the frame of the
    // same request, which replaces it.
    asked.target = QSize(250, 160);
    asked.serial = 2;
    worker.request(asked);
    QTRY_COMPARE(frames.count(), 2);
    QCOMPARE(sketches.count(), 1);
    const auto sketch = sketches.first().first().value<PreviewFrame>();
    const auto frame = frames.last().first().value<PreviewFrame>();
    QVERIFY(sketch.sketch && !frame.sketch);
    QCOMPARE(sketch.serial, quint64(2));
    QCOMPARE(frame.serial, quint64(2));
    QCOMPARE(opaque(frame.picture), carvedWithoutMarks(picture, {QSize(250, 160)}));
    QCOMPARE(opaque(sketch.picture),
             sketched(carvedWithoutMarks(picture, {QSize(300, 160)}), QSize(250, 160)));

    // Steps in quick succession: each sketch for its own request, and the
    // frame of the last one (and of a step that a pause let settle, in order).
    for (int width = 245; width >= 200; width -= 5) {
        asked.target = QSize(width, 160);
        asked.serial = quint64(width);
        worker.request(asked);
    }
    QTRY_VERIFY(frames.last().first().value<PreviewFrame>().serial == 200);
    QCOMPARE(frames.last().first().value<PreviewFrame>().picture.size(), QSize(200, 160));
    for (const QVariantList &sketchShown : sketches) {
        const auto shown = sketchShown.first().value<PreviewFrame>();
        QCOMPARE(shown.picture.size(), shown.target);
    }
    quint64 previous = 250;
    for (int i = 2; i < frames.size(); ++i) {
        const auto frame = frames.at(i).first().value<PreviewFrame>();
        QVERIFY(frame.serial > 2);
        // A step's own frame, never one of a step that came before the last.
        QVERIFY(frame.serial < previous && frame.serial % 5 == 0);
        QCOMPARE(frame.picture.size(), QSize(int(frame.serial), 160));
        previous = frame.serial;
    }
    QVERIFY(!frames.wait(300));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(PreviewCarverTest)
#include "tst_previewcarver.moc"
