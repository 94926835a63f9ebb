#include "testsupport.h"
#include "windowfixture.h"

#include "documentfixture.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "signalrecorder.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QUndoStack>

namespace {

// The fixed seed makes the same picture on every run, and random pixels give the carver no flat
// areas. The caller receives a heap image; load() passes it to the canvas and nothing here deletes
// it afterwards.
QImage *noise(const QSize &size, quint32 seed)
{
    auto *image = new QImage(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000 | random.bounded(0x1000000u);
    }
    return image;
}

} // namespace

// The resize worker without the dialogs around it. The window's real thread
// runs its routine, which reads the target the window was given and leaves
// the result where the window takes it. The document that the routine hands
// the carving to is driven through resizes of its own, begun, carved on a
// thread of the test's as the window's thread carves them, and finished: for
// what the carving does with the marks, a cancel and its outcome.
class ResizeWorkerTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no row
    // sees the window state of another.
    void init();
    void cleanup();

    void carvesTheCanvas();
    void keepsImportantMarks();
    void reportsProgressAsPercent_data();
    void reportsProgressAsPercent();
    void progressOfEachDimension_data();
    void progressOfEachDimension();
    void cancelWhileCarving();
    void cancelBeforeTheEngineStarts();
    void cancelsAtRandomMoments();
    void closingTheWindowStopsTheRun();
    void reportsItsOutcome_data();
    void reportsItsOutcome();

private:
    void load(QImage *image);
    // The window's thread on target. The document is not resizing: the
    // window leaves the result where the worker put it, for the test.
    void start(const QSize &target);
    // A resize of the document to target, begun; the test carves it.
    void begin(const QSize &target);
    // Ends the document's resize with result (taken; null: none), and takes
    // back what it installed. Returns what the document would have said.
    QString finish(QImage *result);

    Document *document = nullptr;
};

void ResizeWorkerTest::init()
{
    openWindow();
    document = inside(window).document().get();
}

void ResizeWorkerTest::cleanup()
{
    closeWindow();
    document = nullptr;
}

void ResizeWorkerTest::load(QImage *image)
{
    inside(window).canvas()->setImage(image);
}

void ResizeWorkerTest::start(const QSize &target)
{
    delete inside(window).resultImage().exchange(nullptr);
    inside(window).targetWidth() = target.width();
    inside(window).targetHeight() = target.height();
    inside(window).resizeThread()->start();
}

void ResizeWorkerTest::begin(const QSize &target)
{
    QVERIFY(document->beginResize(target, CarvingOptions()));
}

QString ResizeWorkerTest::finish(QImage *result)
{
    const bool installed = result;
    const QString text = document->finishResize(result);
    if (installed)
        canvas->undoStack()->undo();
    return text;
}

void ResizeWorkerTest::carvesTheCanvas()
{
    load(noise(QSize(120, 80), 1));
    SignalRecorder finished(inside(window).resizeThread());
    start(QSize(90, 70));
    QTRY_COMPARE(finished.count(), 1);

    QVERIFY(inside(window).resultImage());
    QCOMPARE(inside(window).resultImage().load()->size(), QSize(90, 70));
    // The canvas is only read.
    QCOMPARE(inside(window).canvas()->image()->size(), QSize(120, 80));
}

void ResizeWorkerTest::keepsImportantMarks()
{
    // A flat object in a flat field survives only through its marks.
    QImage picture(200, 60, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    const QRect object(60, 0, 12, 60);
    QPainter(&picture).fillRect(object, Qt::black);
    load(new QImage(picture.convertToFormat(QImage::Format_Grayscale8)));
    QPainter(inside(window).canvas()->layer(ScribbleArea::Important))
        .fillRect(object, QColor::fromRgba(ScribbleArea::importantColor));
    inside(window).canvas()->setBounds(ScribbleArea::Important, object);

    begin(QSize(80, 60));
    CarvingRun run(document, QSize(80, 60));
    QVERIFY(run.wait());

    const QImage *result = run.image();
    QVERIFY(result);
    QCOMPARE(result->format(), QImage::Format_Grayscale8);
    for (int y = 0; y < result->height(); ++y) {
        int black = 0;
        for (int x = 0; x < result->width(); ++x) {
            const QRgb pixel = result->pixel(x, y);
            QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(128, 128, 128));
            black += pixel == qRgb(0, 0, 0);
        }
        QCOMPARE(black, object.width());
    }
    finish(run.take());
}

void ResizeWorkerTest::reportsProgressAsPercent_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("percent");

    QTest::newRow("start") << 0.0 << 0;
    QTest::newRow("a hundredth") << 0.01 << 1;
    // The percentage is cut, not rounded: 0.4999 gives 49.99 and is reported as 49.
    QTest::newRow("just below a step") << 0.4999 << 49;
    QTest::newRow("last report") << 0.999 << 99;
}

void ResizeWorkerTest::reportsProgressAsPercent()
{
    QFETCH(double, fraction);
    QFETCH(int, percent);

    // The callback takes only the fraction, so it depends on this global to find the window that
    // emits the signal.
    QCOMPARE(mainWindowInstance, window);
    SignalRecorder progress(window, &MainWindow::progress);
    QCOMPARE(progressCallback(fraction), LQR_OK);
    QTRY_COMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), percent);
}

void ResizeWorkerTest::progressOfEachDimension_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("runs");

    QTest::newRow("width") << QSize(150, 100) << 1;
    QTest::newRow("height") << QSize(300, 60) << 1;
    // Width shrinks from 300 to 250 while height grows from 100 to 150; each dimension is carved
    // separately and counts from 0 again.
    QTest::newRow("both") << QSize(250, 150) << 2;
}

void ResizeWorkerTest::progressOfEachDimension()
{
    QFETCH(QSize, target);
    QFETCH(int, runs);

    load(noise(QSize(300, 100), 2));
    SignalRecorder progress(window, &MainWindow::progress);
    SignalRecorder finished(inside(window).resizeThread());
    start(target);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(inside(window).resultImage());

    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first().at(0).toInt(), 0);
    int starts = 1;
    int previous = 0;
    for (const QList<QVariant> &arguments : progress) {
        const int value = arguments.at(0).toInt();
        QVERIFY(value >= 0 && value < 100);
        // A falling value marks the next dimension, which must begin at exactly 0. Reports of 0,
        // 50, 98, 0, 60, 97 would count as two starts; repeated equal values do not count.
        if (value < previous) {
            QCOMPARE(value, 0);
            ++starts;
        }
        previous = value;
    }
    QCOMPARE(starts, runs);
    QVERIFY(previous > 90);
}

void ResizeWorkerTest::cancelWhileCarving()
{
    load(noise(QSize(600, 400), 3));
    begin(QSize(300, 200));
    CarvingRun run(document, QSize(300, 200));
    QTRY_VERIFY(run.progressReports() > 0);
    document->cancel();
    QVERIFY(run.wait());

    QVERIFY(!run.image());
    finish(run.take());
}

void ResizeWorkerTest::cancelBeforeTheEngineStarts()
{
    // A cancel while the thread starts finds no carver to stop: it must be
    // remembered until there is one.
    load(noise(QSize(60, 40), 4));
    begin(QSize(30, 20));
    document->cancel();
    CarvingRun run(document, QSize(30, 20));
    QVERIFY(run.wait());

    QVERIFY(!run.image());
    QCOMPARE(run.progressReports(), 0);
    finish(run.take());
}

void ResizeWorkerTest::cancelsAtRandomMoments()
{
    load(noise(QSize(48, 40), 5));
    const QSize targets[] = {QSize(30, 25), QSize(70, 55)};
    QElapsedTimer timer;
    timer.start();
    begin(targets[0]);
    {
        CarvingRun run(document, targets[0]);
        QVERIFY(run.wait(30000));
        finish(run.take());
    }
    const qint64 runTime = timer.nsecsElapsed();

    QRandomGenerator random(6);
    int cancelled = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const qint64 delay = qint64(random.bounded(1.2 * double(runTime)));
        const QSize target = targets[attempt % 2];
        begin(target);
        CarvingRun run(document, target);
        timer.start();
        while (timer.nsecsElapsed() < delay) {
        }
        document->cancel();
        QVERIFY(run.wait(30000));

        if (run.image())
            QCOMPARE(run.image()->size(), target);
        else
            ++cancelled;
        finish(run.take());
        QCOMPARE(canvas->image()->size(), QSize(48, 40));
    }
    qInfo("%d of 300 runs cancelled", cancelled);
    QVERIFY(cancelled > 0);
}

void ResizeWorkerTest::closingTheWindowStopsTheRun()
{
    load(noise(QSize(600, 400), 7));
    SignalRecorder progress(window, &MainWindow::progress);
    start(QSize(300, 200));
    QTRY_VERIFY(!progress.isEmpty());
    // The window cancels the run and waits for its thread, which must not
    // outlive it.
    const QPointer<ResizeThread> thread = inside(window).resizeThread();
    // The QPointer turns null once the thread object is destroyed. cleanup() calls closeWindow()
    // again after this test, so that function must accept a window that is already closed.
    closeWindow();
    QVERIFY(!thread);
}

void ResizeWorkerTest::reportsItsOutcome_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");

    QTest::newRow("resized") << QSize(30, 20) << false
                             << int(DocumentTestAccess::ResizeOutcome::Resized) << QString();
    QTest::newRow("canceled") << QSize(30, 20) << true
                              << int(DocumentTestAccess::ResizeOutcome::Canceled) << QString();
    QTest::newRow("refused by the engine")
            << QSize(0, 20) << false << int(DocumentTestAccess::ResizeOutcome::Failed)
            << "Cannot resize the image.";
}

void ResizeWorkerTest::reportsItsOutcome()
{
    QFETCH(QSize, target);
    QFETCH(bool, cancel);
    QFETCH(int, outcome);
    QFETCH(QString, message);

    load(noise(QSize(60, 40), 8));
    begin(target);
    inside(document).resizeOutcome() = DocumentTestAccess::ResizeOutcome::Resized;
    // Before the start, so that the cancel cannot come too late.
    if (cancel)
        document->cancel();
    CarvingRun run(document, target);
    QVERIFY(run.wait());

    QCOMPARE(int(inside(document).resizeOutcome()), outcome);
    QCOMPARE(run.image() != nullptr, outcome == int(DocumentTestAccess::ResizeOutcome::Resized));
    QCOMPARE(finish(run.take()), message);
}

MORPHANE_TEST_MAIN(ResizeWorkerTest)
#include "tst_resizeworker.moc"
