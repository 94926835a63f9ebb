/*
 * Drives a real main window and its resize dialog through the live preview: a spin box changes,
 * the worker carves, a frame reaches the canvas, and the tests watch the canvas, the status bar
 * and the worker's signals. init opens a new window for each test; showPicture loads a generated
 * picture and sets band, which markBand then reads, so the two are called in that order. The
 * dialog tests hand a lambda to inDialog and, where they need a frame, wait in it with
 * waitForPreview, which keeps the event loop running. Two tests call only the geometry functions
 * placeBeside and placePreview, with plain numbers.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "dialoglayout.h"
#include "documentsnapshot.h"
#include "draggablescrollarea.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "resizedialoganswer.h"
#include "previewcarver.h"
#include "previewframe.h"
#include "previewplacement.h"
#include "previewworker.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "signalrecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QUndoStack>

namespace {

// Long enough for a carving of the proxy on a busy machine under the
// sanitizers; a frame that never comes fails well before the dialog's
// own answer gives up.
constexpr int FrameTimeout = 15000;

// The magenta band of the picture seen through its unimportant mark.
bool isMarkedBand(QRgb pixel)
{
    // The blue limits are what tells a marked band from a bare one: plain magenta has blue 255 and
    // is not counted. The noise cannot match either, as its green is at least 60, and the ellipse
    // has green 220.
    return qRed(pixel) > 230 && qGreen(pixel) < 30 && qBlue(pixel) > 80 && qBlue(pixel) < 130;
}

} // namespace

// The live preview from the user's side: the resize dialog open over a
// window that shows the carved picture and leaves the document alone.
class PreviewTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewLeavesTheDocument_data();
    void previewLeavesTheDocument();
    void widthStepsShareOneCarver();
    void originalSizeShowsTheDocument();
    void rapidChangesEndWithTheLast();
    void staleFrameIsIgnored();
    void grabShowsTheCarvedPicture();
    void okAfterPreviewsIsThePlainResize();
    void closingTheDialogWhileCarving();
    void closingTheWindowWhileCarving_data();
    void closingTheWindowWhileCarving();
    void livePreviewIsRemembered();
    void dialogOpensBesideTheImage();
    void placeBeside_data();
    void placeBeside();
    void previewShownWholeBesideTheDialog_data();
    void previewShownWholeBesideTheDialog();
    void placePreview_data();
    void placePreview();

private:
    void showPicture(const QSize &size);
    void markBand();
    // Opens the resize dialog and runs work in it; the dialog is rejected
    // afterwards unless work closed it.
    void inDialog(const std::function<void(ResizeDlg *)> &work);
    // True once the canvas shows a preview standing for target.
    bool waitForPreview(const QSize &target);

    // In image coordinates, set by showPicture for the picture loaded last.
    QRect band;
};

void PreviewTest::init()
{
    openWindow();
    // The qualified call reaches QWidget's own resize even where the window class has another
    // function of that name. The size is set before the window is shown, and the tests of proxy
    // scale and placement count on a view cut from 1000 x 700.
    window->QWidget::resize(1000, 700);
    showWindow();
}

void PreviewTest::cleanup()
{
    closeWindow();
}

// Noise with a few flat shapes: the seams have something to choose. A flat
// magenta band is there to be marked unimportant.
void PreviewTest::showPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // Seeded with the width, so a picture of a given size is the same in each run.
    QRandomGenerator random(size.width());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Levels run from 60 to 179, green lies up to 29 above them, and blue falls from 170
            // to 111 as they rise.
            const int level = 60 + random.bounded(120);
            line[x] = qRgb(level, level + random.bounded(30), 200 - level / 2);
        }
    }
    // For a picture 500 wide the band starts at x = 333 and is 41 wide, over the full height.
    band = QRect(size.width() * 2 / 3, 0, size.width() / 12, size.height());
    QPainter painter(&image);
    painter.fillRect(band, QColor(255, 0, 255));
    painter.setBrush(QColor(250, 220, 30));
    painter.drawEllipse(QPoint(size.width() / 3, size.height() / 2), size.width() / 10,
                        size.height() / 5);
    painter.end();
    loadPicture(image);
}

void PreviewTest::markBand()
{
    // The temporary painter is gone at the end of the statement, so the mark is complete before
    // its bounds are set. Painting straight into the layer goes past the canvas, which has to be
    // told the marked area by hand. fromRgba keeps the alpha of the mark's colour; the QColor
    // constructor for a QRgb would drop it.
    QPainter(canvas->layer(ScribbleArea::Unimportant))
        .fillRect(band, QColor::fromRgba(ScribbleArea::unimportantColor));
    canvas->setBounds(ScribbleArea::Unimportant, band);
}

void PreviewTest::inDialog(const std::function<void(ResizeDlg *)> &work)
{
    // A failing QVERIFY returns only from the function it stands in. Here that is this helper, and
    // inside a work lambda it is the lambda: the test itself goes on after the dialog has closed.
    QVERIFY(inResizeDialog(window, work));
}

bool PreviewTest::waitForPreview(const QSize &target)
{
    // Compares the size the preview stands for, not the size of its pixels, which may be those of
    // a smaller proxy. qWaitFor handles events while it waits and returns as soon as the sizes
    // agree.
    return QTest::qWaitFor([&] { return canvas->previewShownSize() == target; }, FrameTimeout);
}

void PreviewTest::previewLeavesTheDocument_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("modified");

    for (const char *how : {"cancel", "escape", "close"}) {
        QTest::addRow("%s, unmodified", how) << how << false;
        QTest::addRow("%s, modified", how) << how << true;
    }
}

void PreviewTest::previewLeavesTheDocument()
{
    QFETCH(QString, how);
    QFETCH(bool, modified);

    showPicture(QSize(400, 300));
    markBand();
    QPainter(canvas->layer(ScribbleArea::Important)).fillRect(100, 100, 40, 40, Qt::green);
    canvas->setBounds(ScribbleArea::Important, QRect(100, 100, 40, 40));
    // Set before the snapshot, which is the reference both while the preview is up and after the
    // dialog has gone.
    window->setWindowModified(modified);
    const DocumentSnapshot before(canvas, window);
    const QImage shown = canvas->grab().toImage();

    inDialog([&](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(330);
        // Height is still 300 here: changing one spin box must leave the other alone.
        QVERIFY(waitForPreview(QSize(330, 300)));
        dialog->heightSpin->setValue(280);
        QVERIFY(waitForPreview(QSize(330, 280)));
        // The full-detail result may have followed the proxy's already.
        QVERIFY(window->statusBar()->currentMessage().startsWith("Preview: 330 x 280"));
        // Checked while the preview is on screen, so a document that was changed and then restored
        // on closing would be noticed too. Comparing with an empty list makes a failure print the
        // differences found.
        QCOMPARE(DocumentSnapshot(canvas, window).differences(before), QStringList());
        if (how == "cancel")
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
    });

    QVERIFY(!canvas->hasPreview());
    QCOMPARE(DocumentSnapshot(canvas, window).differences(before), QStringList());
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    QCOMPARE(canvas->grab().toImage(), shown);
    QVERIFY(inside(window).resizeAct()->isEnabled());
    QVERIFY(!inside(window).resizeThread()->isRunning());
    // Nothing is on its way to show up later.
    SignalRecorder frames(inside(window).document().previewWorker(), &PreviewWorker::previewReady);
    // The recorder was created after the dialog had closed and starts empty, so a frame that
    // arrives within the next 200 ms fails the test.
    QVERIFY(!frames.wait(200));
    QVERIFY(!canvas->hasPreview());
}

void PreviewTest::widthStepsShareOneCarver()
{
    const QSize size(1600, 1000);
    showPicture(size);
    const double scale = PreviewCarver::proxyScale(
        size, inside(window).scrollArea()->maximumViewportSize());
    // Makes sure that the proxy is really smaller than the picture; at a scale of 1 the size
    // checks below could not tell a proxy's frame from a full-size one.
    QVERIFY(scale < 0.9);
    const QSize proxy(qRound(size.width() * scale), qRound(size.height() * scale));
    // Connected before the dialog opens, so that the first carver is counted as well.
    SignalRecorder carvers(inside(window).document().previewWorker(), &PreviewWorker::carverCreated);
    // The proxy's frames only: no full-size result may take their place.
    inside(window).document().backgroundBudget() = 0;

    inDialog([&](ResizeDlg *dialog) {
        // Goes down in steps and then back up from 1400 to 1540: one carver has to serve widths in
        // either direction.
        for (int width : {1560, 1520, 1480, 1440, 1400, 1540}) {
            dialog->widthSpin->setValue(width);
            // Read straight after setValue, before any event is handled: the dialog must count as
            // busy from the moment of the request.
            QVERIFY(dialog->previewBusy());
            QVERIFY(waitForPreview(QSize(width, 1000)));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->previewBusy(), FrameTimeout);
            // The target is scaled by the proxy's share of the picture. With a proxy of 800 x 500,
            // a width of 1400 gives 1400 * 800 / 1600 = 700, so a frame of 700 x 500.
            QCOMPARE(canvas->preview().size(),
                     QSize(qRound(double(width) * proxy.width() / size.width()), proxy.height()));
        }
        QCOMPARE(carvers.count(), 1);

        dialog->heightSpin->setValue(900);
        QVERIFY(waitForPreview(QSize(1540, 900)));
        QCOMPARE(canvas->preview().size(),
                 QSize(qRound(1540.0 * proxy.width() / size.width()),
                       qRound(900.0 * proxy.height() / size.height())));
        // Changing the height costs exactly one more carver; the width of 1540 from the loop stays
        // in force.
        QCOMPARE(carvers.count(), 2);
    });
}

void PreviewTest::originalSizeShowsTheDocument()
{
    showPicture(QSize(300, 200));
    inDialog([&](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(250);
        QVERIFY(waitForPreview(QSize(250, 200)));
        dialog->widthSpin->setValue(300);
        // At the picture's own size there is nothing to carve, so the preview is taken away
        // instead of being replaced by a frame, while the status bar still names the size.
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->hasPreview(), FrameTimeout);
        QCOMPARE(window->statusBar()->currentMessage(), QString("Preview: 300 x 200"));
    });
}

void PreviewTest::rapidChangesEndWithTheLast()
{
    const QSize size(600, 400);
    showPicture(size);
    // Each preview shown must be the size the dialog shows at that moment;
    // the image's own size shows the document.
    QStringList stale;
    QSize last = size;
    // The lambda reads last by reference and judges each message at the moment it appears.
    // Messages that do not start with Preview, such as an emptied status bar, are passed over.
    connect(window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString &text) {
        if (!text.startsWith("Preview"))
            return;
        const QString asked = QString("Preview: %1 x %2").arg(last.width()).arg(last.height());
        // At the picture's own size no preview is up, and previewShownSize is then expected to
        // equal a default QSize.
        const QSize shown = last == size ? QSize() : last;
        // The full-detail result of the asked size may follow its proxy's.
        if ((text != asked && text != asked + ", full detail")
            || canvas->previewShownSize() != shown)
            stale.append(text + " while asking for " + asked);
    });

    inDialog([&](ResizeDlg *dialog) {
        QRandomGenerator random(3);
        for (int i = 0; i < 40; ++i) {
            // Widths run from 350 to 599 and heights from 250 to 399, so the picture's own 600 x
            // 400 is never asked for. last is set before the spin boxes because the status bar
            // check compares against it.
            last = QSize(350 + random.bounded(250), 250 + random.bounded(150));
            dialog->widthSpin->setValue(last.width());
            dialog->heightSpin->setValue(last.height());
            // Events are handled in only 8 of the 40 rounds. In between, requests pile up without
            // a frame being delivered, which is where an outdated one could slip through.
            if (i % 5 == 0)
                QCoreApplication::processEvents();
        }
        QVERIFY(waitForPreview(last));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->previewBusy(), FrameTimeout);
        SignalRecorder frames(inside(window).document().previewWorker(), &PreviewWorker::previewReady);
        // The result is ignored on purpose: a frame may still come or not, and only the target of
        // those that do is checked.
        frames.wait(300);
        // The full-size result of the last size may have come before its
        // proxy's frame, which then still follows; nothing of another size.
        for (const QVariantList &frame : frames)
            QCOMPARE(frame.at(0).value<PreviewFrame>().target, last);
        QCOMPARE(canvas->previewShownSize(), last);
    });
    // Checked after the dialog has closed, so that messages sent on closing are covered as well.
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join("\n")));
}

void PreviewTest::staleFrameIsIgnored()
{
    showPicture(QSize(300, 200));
    inDialog([&](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(250);
        QVERIFY(waitForPreview(QSize(250, 200)));
        const QImage shown = canvas->preview();
        // A frame of an earlier request, delivered late.
        PreviewFrame late;
        late.picture = QImage(280, 200, QImage::Format_RGB32);
        late.picture.fill(Qt::red);
        late.target = QSize(280, 200);
        // Handed to the document directly, past the worker, so the refusal has to come from
        // showPreview itself. Size, pixels and status text must all stay those of the 250 x 200
        // request.
        inside(window).document()->showPreview(late);
        QCOMPARE(canvas->previewShownSize(), QSize(250, 200));
        QCOMPARE(canvas->preview(), shown);
        QCOMPARE(window->statusBar()->currentMessage(), QString("Preview: 250 x 200"));
    });
}

void PreviewTest::grabShowsTheCarvedPicture()
{
    showPicture(QSize(500, 300));
    markBand();
    const auto bandPixels = [](const QImage &shot) {
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                count += isMarkedBand(shot.pixel(x, y));
        }
        return count;
    };
    const QImage original = canvas->grab().toImage();
    // Proves that the marked band can be seen and is recognised; without this, finding no band
    // pixels later would mean nothing.
    QVERIFY(bandPixels(original) > 1000);

    inDialog([&](ResizeDlg *dialog) {
        // The band is 500 / 12 = 41 wide, so the target is 449. That takes out 51 columns, ten
        // more than the band has, which leaves enough seams to remove it completely.
        const QSize target(500 - band.width() - 10, 300);
        dialog->widthSpin->setValue(target.width());
        QVERIFY(waitForPreview(target));
        // The window shows what the canvas paints: the band carved away.
        const QImage shot = canvas->grab().toImage();
        QCOMPARE(bandPixels(shot), 0);
        // Framed at its own, narrower width.
        const QRectF placed = canvas->previewPlacement(target).rect;
        QVERIFY(placed.width() < canvas->mapRectFromImage(canvas->image()->rect()).width());
        // The pixel just left of the preview at half its height must be opaque black: nothing of
        // the wider document may show beside it.
        QCOMPARE(shot.pixel(int(placed.left()) - 1, int(placed.center().y())), 0xFF000000);
    });
}

void PreviewTest::okAfterPreviewsIsThePlainResize()
{
    showPicture(QSize(400, 260));
    markBand();
    const QSize target(340, 230);
    // Records both resizes of this test, so the count is expected to be 1 after the first and 2
    // after the second.
    SignalRecorder finished(inside(window).resizeThread());

    inDialog([&](ResizeDlg *dialog) {
        // The sizes change in width, in height and in both, and end at the target, so the resize
        // is accepted with earlier previews behind it.
        for (const QSize &size : {QSize(380, 260), QSize(300, 260), QSize(300, 200), target}) {
            dialog->widthSpin->setValue(size.width());
            dialog->heightSpin->setValue(size.height());
            QVERIFY(waitForPreview(size));
        }
        dialog->accept();
    });
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // The canvas is disabled while the resize is under way. Its image is read only once it is
    // enabled again, when the result is in place.
    QTRY_VERIFY(canvas->isEnabled());
    QVERIFY(!canvas->hasPreview());
    const QImage withPreviews = *canvas->image();
    QCOMPARE(withPreviews.size(), target);
    // One undo step for the resize; the four previews must not have left any of their own.
    QCOMPARE(canvas->undoStack()->count(), 1);

    // Takes the document back to its state before the resize, so the second run starts from the
    // same picture and marks.
    inside(window).undoAct()->trigger();
    inDialog([&](ResizeDlg *dialog) {
        dialog->setLivePreview(false);
        dialog->widthSpin->setValue(target.width());
        dialog->heightSpin->setValue(target.height());
        QVERIFY(!canvas->hasPreview());
        dialog->accept();
    });
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QTRY_VERIFY(canvas->isEnabled());
    // Pixel for pixel: what the previews carved must have no influence on the result that is kept.
    QCOMPARE(*canvas->image(), withPreviews);
}

void PreviewTest::closingTheDialogWhileCarving()
{
    showPicture(QSize(1600, 1200));
    SignalRecorder carvers(inside(window).document().previewWorker(), &PreviewWorker::carverCreated);
    inDialog([&](ResizeDlg *dialog) {
        // A deep carve, still running when the dialog goes.
        const int carversBefore = carvers.count();
        // From 1600 to 500 is 1100 columns, long enough to be interrupted. Carvers were counted
        // just before, so one made while the dialog opened is not taken for this one.
        dialog->widthSpin->setValue(500);
        QTRY_VERIFY_WITH_TIMEOUT(carvers.count() > carversBefore, FrameTimeout);
        // Confirms that the request is still unanswered; otherwise rejecting the dialog would not
        // interrupt anything.
        QVERIFY(dialog->previewBusy());
        dialog->reject();
    });
    QVERIFY(!canvas->hasPreview());
    SignalRecorder frames(inside(window).document().previewWorker(), &PreviewWorker::previewReady);
    QVERIFY(!frames.wait(500));
    QVERIFY(!canvas->hasPreview());
    // Closing the dialog ends the request, not the worker's thread, which the second dialog below
    // needs.
    QVERIFY(inside(window).document().previewWorker()->isRunning());

    // The worker serves the next opening as before.
    inDialog([&](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(1500);
        QVERIFY(waitForPreview(QSize(1500, 1200)));
    });
}

void PreviewTest::closingTheWindowWhileCarving_data()
{
    QTest::addColumn<bool>("deleteOnClose");

    QTest::newRow("window kept") << false;
    QTest::newRow("window deleted") << true;
}

void PreviewTest::closingTheWindowWhileCarving()
{
    QFETCH(bool, deleteOnClose);

    showPicture(QSize(1600, 1200));
    window->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    // Becomes null when the window is destroyed, which the raw window pointer would not show.
    const QPointer<MainWindow> alive(window);
    SignalRecorder carvers(inside(window).document().previewWorker(), &PreviewWorker::carverCreated);
    bool closed = false;
    inDialog([&](ResizeDlg *dialog) {
        const int carversBefore = carvers.count();
        dialog->widthSpin->setValue(500);
        QTRY_VERIFY_WITH_TIMEOUT(carvers.count() > carversBefore, FrameTimeout);
        // With WA_DeleteOnClose, Qt deletes the window later, from the event loop, so the dialog
        // can still be asked in the next line whether it is visible. The result is kept outside
        // the lambda and checked once the dialog has returned.
        closed = window->close();
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(closed);
    if (deleteOnClose) {
        QTRY_VERIFY_WITH_TIMEOUT(!alive, FrameTimeout);
        // The window is gone, so the pointer is cleared before cleanup runs closeWindow.
        window = nullptr;
    } else {
        QVERIFY(!canvas->hasPreview());
    }
}

void PreviewTest::livePreviewIsRemembered()
{
    // The starting point for the rest: a missing key counts as switched on.
    QCOMPARE(QSettings().value("Settings/LivePreview", true).toBool(), true);
    showPicture(QSize(300, 200));
    inDialog([&](ResizeDlg *dialog) {
        QVERIFY(dialog->livePreview());
        dialog->widthSpin->setValue(250);
        QVERIFY(waitForPreview(QSize(250, 200)));
        dialog->livePreviewBox->click();
        // Checked without waiting: switching the box off must take the preview and its message
        // away at once.
        QVERIFY(!canvas->hasPreview());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        dialog->widthSpin->setValue(240);
        SignalRecorder frames(inside(window).document().previewWorker(), &PreviewWorker::previewReady);
        QVERIFY(!frames.wait(300));
        QVERIFY(!canvas->hasPreview());
    });
    // The window keeps the choice after the dialog has gone. writeSettings then stores it, and
    // that is what the second window reads.
    QVERIFY(!inside(window).livePreview());
    inside(window).writeSettings();
    QCOMPARE(QSettings().value("Settings/LivePreview").toBool(), false);

    // A new window reads it; switched on again, the preview comes back.
    closeWindow();
    // Called by hand for a second window within the same test; the regular cleanup closes that
    // one.
    init();
    showPicture(QSize(300, 200));
    inDialog([&](ResizeDlg *dialog) {
        QVERIFY(!dialog->livePreview());
        dialog->widthSpin->setValue(260);
        // The width was changed while the preview was off. Switching it on has to ask for the
        // current size by itself, with no further change of a spin box.
        dialog->livePreviewBox->click();
        QVERIFY(waitForPreview(QSize(260, 200)));
    });
    inside(window).writeSettings();
    QCOMPARE(QSettings().value("Settings/LivePreview").toBool(), true);
}

void PreviewTest::dialogOpensBesideTheImage()
{
    showPicture(QSize(300, 600));
    QRect dialogFrame;
    inDialog([&](ResizeDlg *dialog) { dialogFrame = dialog->frameGeometry(); });
    // Corners go from image to canvas to screen coordinates, the ones frameGeometry uses. QRect
    // counts its bottom-right point as inside, so the rectangle is one pixel wider and higher than
    // the picture, which makes the check slightly stricter.
    const QPoint topLeft = canvas->mapToGlobal(canvas->mapFromImage(QPoint(0, 0)));
    const QPoint bottomRight = canvas->mapToGlobal(canvas->mapFromImage(QPoint(300, 600)));
    const QRect image(topLeft, bottomRight);
    QVERIFY2(!dialogFrame.intersects(image),
             qPrintable(QString("dialog at %1,%2 %3x%4")
                            .arg(dialogFrame.x())
                            .arg(dialogFrame.y())
                            .arg(dialogFrame.width())
                            .arg(dialogFrame.height())));
    // Only the top-left corner has to lie within the window; the rest of the dialog may reach
    // beyond it.
    QVERIFY(window->frameGeometry().contains(dialogFrame.topLeft()));
}

void PreviewTest::placeBeside_data()
{
    // A gap of 8 pixels separates area and dialog. With the area from x = 400 to 700, the right
    // side gives 708, and 708 + 200 stays below the window's right edge at 1100.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("position");

    // A 200 x 150 window within a 1000 x 700 one at (100, 50).
    QTest::newRow("room on the right") << QRect(400, 200, 300, 300) << QPoint(708, 200);
    // On the right, 968 + 200 would pass 1100, so the dialog goes left: 400 - 8 - 200 = 192, which
    // is not below the window's 100.
    QTest::newRow("room on the left only") << QRect(400, 200, 560, 300) << QPoint(192, 200);
    // The right would need 1208 and the left would start at -8, so neither fits. The dialog then
    // covers part of the area, flush with the right edge: 1100 - 200 = 900.
    QTest::newRow("no room: the right edge") << QRect(200, 100, 800, 500) << QPoint(900, 100);
    // The area's top of 640 would push the dialog past the bottom edge at 750, so it moves up to
    // 750 - 150 = 600.
    QTest::newRow("top kept within") << QRect(300, 640, 300, 100) << QPoint(608, 600);
    QTest::newRow("area above the window") << QRect(300, 0, 300, 100) << QPoint(608, 50);
}

void PreviewTest::placeBeside()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, position);

    // The leading colons reach the free function; inside the class, the test slot of the same name
    // hides it.
    QCOMPARE(::placeBeside(area, QRect(100, 50, 1000, 700), QSize(200, 150)), position);
}

void PreviewTest::previewShownWholeBesideTheDialog_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<QSize>("target");

    // At 100 %, in a 1000 x 700 window: far wider than the view.
    QTest::newRow("enlargement wider than the view") << QSize(500, 300) << false << QSize(1400, 300);
    QTest::newRow("enlargement taller than the view") << QSize(400, 300) << false << QSize(400, 900);
    // Fitted to the window's width: the dialog has no room beside the image.
    QTest::newRow("image filling the width") << QSize(2000, 700) << true << QSize(1800, 700);
}

// What the user approves is all in sight: not cut off by the view, not
// under the dialog; the status bar gives the zoom it is shown at.
void PreviewTest::previewShownWholeBesideTheDialog()
{
    QFETCH(QSize, picture);
    QFETCH(bool, fitted);
    QFETCH(QSize, target);

    showPicture(picture);
    if (fitted)
        inside(window).zoomToFitAct()->trigger();
    // Read after fitting, because it is the zoom the preview must stay below and the one the label
    // returns to at the end.
    const float zoom = canvas->zoomFactor();
    QWidget *viewport = inside(window).scrollArea()->viewport();
    // In screen coordinates, so that it can be compared with the dialog's frame and with
    // shownRect.
    const QRect view(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const auto shownRect = [&] {
        const QRectF placed = canvas->previewPlacement(target).rect;
        return QRect(canvas->mapToGlobal(placed.topLeft().toPoint()), placed.size().toSize());
    };
    // Both pictures shrunk to a few blocks: the same picture whatever the smoothing.
    const auto coarse = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(12, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto showsThePreview = [&] {
        const QRectF placed = canvas->previewPlacement(target).rect;
        const QImage shot = coarse(canvas->grab(placed.toRect()).toImage());
        const QImage expected = coarse(canvas->preview());
        int worst = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb a = shot.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // The largest difference of any block, red and green added up. The limit of 40 out
                // of a possible 510 lets different smoothing pass but not another picture.
                worst = qMax(worst, qAbs(qGreen(a) - qGreen(b)) + qAbs(qRed(a) - qRed(b)));
            }
        }
        return worst < 40;
    };

    inDialog([&](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(target.width());
        dialog->heightSpin->setValue(target.height());
        QVERIFY(waitForPreview(target));
        // The first pass checks the frame that came first and ends by waiting for the full-size
        // one, so the second pass repeats the checks on that. The stage name marks the pass in a
        // failure message.
        for (const char *stage : {"proxy", "full detail"}) {
            const QRect shown = shownRect();
            const float shownZoom = canvas->previewPlacement(target).zoom;
            // One pixel of slack on each side, since shownRect rounds position and size to whole
            // pixels.
            QVERIFY2(view.adjusted(-1, -1, 1, 1).contains(shown), stage);
            QVERIFY2(!dialog->frameGeometry().intersects(shown), stage);
            QVERIFY2(shownZoom < zoom, stage);
            // The cast cuts off instead of rounding: a zoom of 0.492 is expected as 49%.
            QCOMPARE(inside(window).zoomLabel()->text(), QString("%1%").arg(int(shownZoom * 100)));
            QVERIFY2(showsThePreview(), stage);
            QTRY_VERIFY_WITH_TIMEOUT(window->statusBar()->currentMessage().endsWith("full detail"),
                                     FrameTimeout);
            // The full-size result, scaled to the zoom it is shown at.
            QCOMPARE(canvas->preview().size(), (QSizeF(target) * shownZoom).toSize());
        }
    });
    // Back to the document at its own zoom.
    QCOMPARE(inside(window).zoomLabel()->text(), QString("%1%").arg(int(zoom * 100)));
}

void PreviewTest::placePreview_data()
{
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("cover");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<float>("placedZoom");

    // A view of 1000 x 600 with its top-left corner at (0, 0); the usual
    // place is (100, 50); a moved preview keeps 8 pixels from the edges of
    // its room.
    const QRect none;
    QTest::newRow("in view and clear: where the image is")
        << QSize(400, 300) << 1.0f << none << QRectF(100, 50, 400, 300) << 1.0f;
    // The preview would span x = 100 to 500 and the cover starts at 700, so nothing moves.
    QTest::newRow("cover elsewhere: where the image is")
        << QSize(400, 300) << 1.0f << QRect(700, 0, 300, 300) << QRectF(100, 50, 400, 300) << 1.0f;
    // 984 pixels are left between the margins: 984 / 2000 = 0.492, which gives a height of 147.6,
    // centred at (600 - 147.6) / 2 = 226.2.
    QTest::newRow("wider than the view: fitted, centred")
        << QSize(2000, 300) << 1.0f << none << QRectF(8, 226.2, 984, 147.6) << 0.492f;
    // At zoom 4 the picture would be 1600 pixels high. The height left is 584, and 584 / 400 =
    // 1.46 is the zoom that fits, below the 4 it had.
    QTest::newRow("zoomed in: fitted, never enlarged")
        << QSize(400, 400) << 4.0f << none << QRectF(208, 8, 584, 584) << 1.46f;
    // The usual place would reach x = 500, under the cover. The 450 pixels to its left hold the
    // full 400, centred at x = 25 and y = 150.
    QTest::newRow("covered on the right: beside the cover at the same zoom")
        << QSize(400, 300) << 1.0f << QRect(450, 0, 550, 600) << QRectF(25, 150, 400, 300) << 1.0f;
    // The room on the left is 700 wide, 684 within its margins: 684 / 900 = 0.76, so the height is
    // 456 and y is 72.
    QTest::newRow("covered on the right: shrunk to the room on the left")
        << QSize(900, 600) << 1.0f << QRect(700, 100, 300, 400) << QRectF(8, 72, 684, 456) << 0.76f;
    // The room above is 400 high and takes the preview at 984 / 1000 = 0.984, centred at (400 -
    // 196.8) / 2 = 101.6.
    QTest::newRow("covered at the bottom: the room above")
        << QSize(1000, 200) << 1.0f << QRect(0, 400, 1000, 200) << QRectF(8, 101.6, 984, 196.8)
        << 0.984f;
    // The cover leaves no room on any side, so the placement is worked out from the whole view, as
    // if there were no cover.
    QTest::newRow("all covered: fitted under the cover")
        << QSize(2000, 600) << 1.0f << QRect(-10, -10, 1100, 700) << QRectF(8, 152.4, 984, 295.2)
        << 0.492f;
}

void PreviewTest::placePreview()
{
    QFETCH(QSize, shownSize);
    QFETCH(float, zoom);
    QFETCH(QRect, cover);
    QFETCH(QRectF, rect);
    QFETCH(float, placedZoom);

    const PreviewPlacement placed =
        ::placePreview(shownSize, zoom, QPointF(100, 50), QRect(0, 0, 1000, 600), cover);
    // The expected numbers are decimal fractions such as 226.2 and the zoom is a float, so an
    // exact comparison would fail on rounding alone.
    QVERIFY2(qAbs(placed.rect.x() - rect.x()) < 0.01 && qAbs(placed.rect.y() - rect.y()) < 0.01
                 && qAbs(placed.rect.width() - rect.width()) < 0.01
                 && qAbs(placed.rect.height() - rect.height()) < 0.01,
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(placed.rect.x())
                            .arg(placed.rect.y())
                            .arg(placed.rect.width())
                            .arg(placed.rect.height())));
    // QCOMPARE compares floats with a small relative tolerance, so 0.492 need not match to the
    // last bit.
    QCOMPARE(placed.zoom, placedZoom);
}

MORPHANE_TEST_MAIN(PreviewTest)
#include "tst_preview.moc"
