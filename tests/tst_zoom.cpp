/*
 * Drives the zoom of a real main window through its actions, its slots and wheel events, and
 * checks the canvas factor, the percent label, the enabled actions and the scroll bars. init()
 * opens a new window with a viewport of 900 x 600 and cleanup() deletes it, so no zoom or scroll
 * position carries over between tests. The last test loads a photo from disk and resizes the
 * window; the others hand an image to the canvas at factor 1 and go on from there. The expected
 * factors rest on steps of 0.12, the limits 0.0625 and 16, and the viewport size.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "draggablescrollarea.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "scribblearea.h"
#include "welcomedlg.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

// The view slots of the main window, driven through a real window.
class ZoomTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around every data row too, so each row starts in a window
    // of its own.
    void init();
    void cleanup();

    void zoomInSteps_data();
    void zoomInSteps();
    void zoomOutSteps_data();
    void zoomOutSteps();
    void actionsFollowZoom_data();
    void actionsFollowZoom();
    void zoomToFit_data();
    void zoomToFit();
    void withoutImageNothingChanges();
    void zoomKeepsVisiblePart();
    void normalSizeReturnsToOne();
    void wheelKeepsPixelUnderPointer_data();
    void wheelKeepsPixelUnderPointer();
    void ensureVisibleWithFittingImage();
    void fitFollowsTheWindowUntilZoomed_data();
    void fitFollowsTheWindowUntilZoomed();

private:

};

void ZoomTest::init()
{
    openWindow();
    // A maximum viewport of exactly 900 x 600.
    const int frame = 2 * inside(window).scrollArea()->frameWidth();
    // The frame takes its width on both sides, so it is added to leave 900 x 600 inside; the
    // factors in zoomToFit_data() are worked out from that size.
    inside(window).scrollArea()->setFixedSize(900 + frame, 600 + frame);
    showWindow();
    QCOMPARE(inside(window).scrollArea()->maximumViewportSize(), QSize(900, 600));
}

void ZoomTest::cleanup()
{
    closeWindow();
}

// As a load does: the image, the actions, then zoom 1.
void ZoomTest::zoomInSteps_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << 1 << 1.12f << "112%";
    QTest::newRow("2") << 2 << 1.24f << "124%";
    QTest::newRow("3") << 3 << 1.36f << "136%";
    QTest::newRow("5") << 5 << 1.6f << "160%";
    QTest::newRow("9") << 9 << 2.08f << "208%";
    // Ten float additions of 0.12 end just below 2.2; times 100 that is 219.99998, which the label
    // cuts to 219.
    QTest::newRow("10: truncated label") << 10 << 2.1999998f << "219%";
}

void ZoomTest::zoomInSteps()
{
    QFETCH(int, steps);
    QFETCH(float, factor);
    QFETCH(QString, label);
    giveImage(300, 200);
    QCOMPARE(inside(window).zoomLabel()->text(), QString("100%"));
    for (int i = 0; i < steps; ++i)
        inside(window).zoomInAct()->trigger();
    QCOMPARE(canvas->zoomFactor(), factor);
    QCOMPARE(inside(window).zoomLabel()->text(), label);
    QVERIFY(inside(window).normalSizeAct()->isEnabled());
    QVERIFY(inside(window).zoomInAct()->isEnabled());
    QVERIFY(inside(window).zoomOutAct()->isEnabled());
}

void ZoomTest::zoomOutSteps_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("zoomOutEnabled");
    QTest::newRow("1") << 1 << 0.88f << "88%" << true;
    QTest::newRow("2") << 2 << 0.76f << "76%" << true;
    QTest::newRow("5: truncated label") << 5 << 0.39999998f << "39%" << true;
    // QCOMPARE allows floats a small tolerance, so 0.16 matches a sum that ends slightly below it,
    // while the truncated label shows 15%.
    QTest::newRow("7") << 7 << 0.16f << "15%" << true;
    // 0.16 less 0.12 would be 0.04, so the factor stops at 0.0625; 6.25% is cut to 6%.
    QTest::newRow("8: clamped") << 8 << 0.0625f << "6%" << false;
    QTest::newRow("9: stays clamped") << 9 << 0.0625f << "6%" << false;
}

void ZoomTest::zoomOutSteps()
{
    QFETCH(int, steps);
    QFETCH(float, factor);
    QFETCH(QString, label);
    QFETCH(bool, zoomOutEnabled);
    giveImage(300, 200);
    // The action stops being available at the clamp; the slot itself still runs.
    for (int i = 0; i < steps; ++i)
        window->zoomOut();
    QCOMPARE(canvas->zoomFactor(), factor);
    QCOMPARE(inside(window).zoomLabel()->text(), label);
    QCOMPARE(inside(window).zoomOutAct()->isEnabled(), zoomOutEnabled);
    QVERIFY(inside(window).zoomInAct()->isEnabled());
}

void ZoomTest::actionsFollowZoom_data()
{
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("normalEnabled");
    QTest::addColumn<bool>("inEnabled");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << 1.0f << false << true << true << "100%";
    QTest::newRow("16") << 16.0f << true << false << true << "1600%";
    QTest::newRow("above 16") << 23.0f << true << false << true << "1600%";
    QTest::newRow("0.0625") << 0.0625f << true << true << false << "6%";
    QTest::newRow("below 0.0625") << 0.01f << true << true << false << "6%";
    QTest::newRow("2.5") << 2.5f << true << true << true << "250%";
}

void ZoomTest::actionsFollowZoom()
{
    QFETCH(float, factor);
    QFETCH(bool, normalEnabled);
    QFETCH(bool, inEnabled);
    QFETCH(bool, outEnabled);
    QFETCH(QString, label);
    giveImage(64, 48);
    // giveImage() leaves the factor at 1, so a detour over 1.5 makes the row for 1 a real change
    // as well.
    canvas->setZoomFactor(1.5f);
    canvas->setZoomFactor(factor);
    QCOMPARE(inside(window).normalSizeAct()->isEnabled(), normalEnabled);
    QCOMPARE(inside(window).zoomInAct()->isEnabled(), inEnabled);
    QCOMPARE(inside(window).zoomOutAct()->isEnabled(), outEnabled);
    QCOMPARE(inside(window).zoomLabel()->text(), label);
}

void ZoomTest::zoomToFit_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("fits");
    QTest::newRow("small image: clamped to 16") << QSize(10, 10) << 16.0f << true;
    // The smaller ratio wins: 900 / 4000 is 0.225, 600 / 1000 is 0.6.
    QTest::newRow("wide image: width decides") << QSize(4000, 1000) << 0.225f << true;
    QTest::newRow("tall image: height decides") << QSize(450, 1200) << 0.5f << true;
    // 900 / 30000 is 0.03, raised to the lower limit 0.0625; the image is then 1875 wide, more
    // than 900, so a horizontal scroll range remains.
    QTest::newRow("huge image: clamped") << QSize(30000, 100) << 0.0625f << false;
}

void ZoomTest::zoomToFit()
{
    QFETCH(QSize, imageSize);
    QFETCH(float, factor);
    QFETCH(bool, fits);
    giveImage(imageSize.width(), imageSize.height());
    inside(window).zoomToFitAct()->trigger();
    QCOMPARE(canvas->zoomFactor(), factor);
    QCOMPARE(inside(window).scrollArea()->horizontalScrollBar()->maximum() == 0, fits);
    QCOMPARE(inside(window).scrollArea()->verticalScrollBar()->maximum(), 0);
}

void ZoomTest::withoutImageNothingChanges()
{
    giveImage(300, 200);
    canvas->setZoomFactor(2.0f);
    canvas->setImage(nullptr);
    inside(window).updateActions();
    QSignalSpy spy(canvas, SIGNAL(zoomFactorChanged(float)));
    // Called as slots, because a disabled action would swallow the trigger and the test would pass
    // without reaching them.
    window->zoomIn();
    window->zoomOut();
    window->normalSize();
    window->zoomToFit();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(canvas->zoomFactor(), 2.0f);
    QCOMPARE(inside(window).zoomLabel()->text(), QString("200%"));
}

void ZoomTest::zoomKeepsVisiblePart()
{
    giveImage(3000, 2000);
    QScrollBar *h = inside(window).scrollArea()->horizontalScrollBar();
    QScrollBar *v = inside(window).scrollArea()->verticalScrollBar();
    // At factor 1 the image overhangs the viewport by at least 2100 x 1400, so these positions are
    // in range and near the middle.
    h->setValue(1050);
    v->setValue(700);
    // Kept from before the zoom, which changes the maxima. If the range grew from 2100 to 2460,
    // position 1050 would move to about 1230.
    const float oldH = float(h->maximum());
    const float oldV = float(v->maximum());
    inside(window).zoomInAct()->trigger();
    QCOMPARE(h->value(), int(float(h->maximum()) / oldH * 1050.0f));
    QCOMPARE(v->value(), int(float(v->maximum()) / oldV * 700.0f));
    // The same share of the range as before, to within one step.
    QVERIFY(qAbs(h->value() / float(h->maximum()) - 1050 / oldH) < 1.0f / h->maximum());

    // From a view without scroll bars, zooming in starts at the top left.
    window->zoomToFit();
    // The fit is 0.3, exactly 900 x 600; the first step to 0.42 makes 1260 x 840 and brings the
    // scroll bars. The old range was 0, so there is no share to keep and both bars stay at 0.
    window->zoomIn();
    window->zoomIn();
    window->zoomIn();
    window->zoomIn();
    QVERIFY(h->maximum() > 0);
    QCOMPARE(h->value(), 0);
    QCOMPARE(v->value(), 0);
}

void ZoomTest::normalSizeReturnsToOne()
{
    giveImage(300, 200);
    canvas->setZoomFactor(3.0f);
    QVERIFY(inside(window).normalSizeAct()->isEnabled());
    inside(window).normalSizeAct()->trigger();
    QCOMPARE(canvas->zoomFactor(), 1.0f);
    QCOMPARE(inside(window).zoomLabel()->text(), QString("100%"));
    QVERIFY(!inside(window).normalSizeAct()->isEnabled());
}

void ZoomTest::wheelKeepsPixelUnderPointer_data()
{
    QTest::addColumn<float>("startZoom");
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("endZoom");
    // A notch is an angle delta of 120 and moves the factor by 0.12, so 240 moves it by 0.24.
    QTest::newRow("in") << 1.0f << 120 << 1.12f;
    QTest::newRow("out") << 2.0f << -120 << 1.88f;
    QTest::newRow("two notches") << 1.5f << 240 << 1.74f;
    QTest::newRow("at the upper clamp") << 16.0f << 120 << 16.0f;
}

void ZoomTest::wheelKeepsPixelUnderPointer()
{
    QFETCH(float, startZoom);
    QFETCH(int, delta);
    QFETCH(float, endZoom);
    giveImage(3000, 2000);
    canvas->setZoomFactor(startZoom);
    inside(window).scrollArea()->horizontalScrollBar()->setValue(1234);
    inside(window).scrollArea()->verticalScrollBar()->setValue(987);
    // Held in screen coordinates, since the canvas moves under the pointer as the view scrolls and
    // a canvas position would no longer name the same spot.
    const QPoint global = inside(window).scrollArea()->viewport()->mapToGlobal(QPoint(411, 253));
    const QPoint pixel = canvas->mapToImage(canvas->mapFromGlobal(global));

    // Spontaneous, as from the mouse: an ignored wheel event would go on to the
    // scroll area and scroll the view as well.
    const QPoint local = canvas->mapFromGlobal(global);
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() would clear this mark again, hence the direct call of notify() below.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(canvas, &wheel);

    QCOMPARE(canvas->zoomFactor(), endZoom);
    // The pixel's top-left corner is now under the pointer.
    QCOMPARE(canvas->mapFromGlobal(global), canvas->mapFromImage(pixel));
    // The scaled corner need not be a whole number and may round to just before the pixel. One
    // step inward avoids that edge and stays in the pixel, as the smallest end factor is 1.12.
    QCOMPARE(canvas->mapToImage(canvas->mapFromGlobal(global) + QPoint(1, 1)), pixel);
}

void ZoomTest::ensureVisibleWithFittingImage()
{
    // At 1.12 the image is 224 x 112, well within the viewport, so keeping the pixel in place must
    // not scroll anything.
    giveImage(200, 100);
    const QPoint global = inside(window).scrollArea()->viewport()->mapToGlobal(QPoint(450, 300));
    QWheelEvent wheel(canvas->mapFromGlobal(global), global, QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(canvas, &wheel);
    QCOMPARE(canvas->zoomFactor(), 1.12f);
    QCOMPARE(inside(window).scrollArea()->horizontalScrollBar()->value(), 0);
    QCOMPARE(inside(window).scrollArea()->verticalScrollBar()->value(), 0);
}

void ZoomTest::fitFollowsTheWindowUntilZoomed_data()
{
    // Icon text of the action the user triggers before the resize; empty for none.
    QTest::addColumn<QString>("userZoom");
    QTest::addColumn<QSize>("finalSize");

    // On a desktop with a window manager the window shows at some size
    // first, the photo named on the command line is fitted into it, and only
    // then does the maximized size arrive.
    QTest::newRow("maximized") << QString() << QSize(1600, 1000);
    QTest::newRow("made smaller") << QString() << QSize(1000, 700);
    QTest::newRow("zoomed in before") << "Zoom In" << QSize(1600, 1000);
    QTest::newRow("normal view before") << "Normal View" << QSize(1600, 1000);
}

void ZoomTest::fitFollowsTheWindowUntilZoomed()
{
    QFETCH(QString, userZoom);
    QFETCH(QSize, finalSize);

    // Lifts the fixed size set by init(), which would keep the viewport from following the window.
    inside(window).scrollArea()->setMinimumSize(0, 0);
    inside(window).scrollArea()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // MainWindow::resize() is the Resize action.
    window->QWidget::resize(1200, 800);
    QTRY_COMPARE(window->size(), QSize(1200, 800));
    const QString path = folder.filePath("photo.png");
    QImage photo(1920, 1080, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(path));
    window->loadFile(path);
    QVERIFY(canvas->image());
    const float firstFit = canvas->zoomFactor();
    const QSize firstViewport = inside(window).scrollArea()->maximumViewportSize();
    QCOMPARE(firstFit, qMin(firstViewport.width() / 1920.0f, firstViewport.height() / 1080.0f));

    for (QAction *action : {inside(window).zoomInAct(), inside(window).normalSizeAct()}) {
        if (action->iconText() == userZoom)
            action->trigger();
    }
    const float chosen = canvas->zoomFactor();

    window->QWidget::resize(finalSize);
    QTRY_COMPARE(window->size(), finalSize);
    // The window can have its new size before the layout has passed it on to the scroll area, so
    // this waits for the viewport too.
    QTRY_VERIFY(inside(window).scrollArea()->maximumViewportSize() != firstViewport);
    QCoreApplication::processEvents();
    // Read before the fit is triggered below: that trigger supplies the reference, and a view
    // already refitted must not change by it.
    const float shown = canvas->zoomFactor();
    if (!userZoom.isEmpty()) {
        QCOMPARE(shown, chosen);
        return;
    }
    QVERIFY(shown != firstFit);
    inside(window).zoomToFitAct()->trigger();
    QCOMPARE(shown, canvas->zoomFactor());
    QCOMPARE(inside(window).zoomLabel()->text(), QString("%1%").arg(int(shown * 100)));
}

MORPHANE_TEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
