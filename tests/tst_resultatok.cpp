/*
 * Drives a real main window through its resize dialog and checks that OK gives the same pixels as
 * running LiquidResizer directly, however far the background carve has got. Tests load a generated
 * picture, usually compute the expected image from the untouched canvas, then run a lambda inside
 * the open dialog that picks a size and leaves. What follows is observed through the canvas, the
 * status bar, the undo stack and signal counters that init() resets along with a fresh window. The
 * expected image and the snapshot have to be taken before the dialog is accepted, because the
 * resize replaces the image and clears the marks.
 */
#include "testsupport.h"

#include "backgroundresizer.h"
#include "carvingcancel.h"
#include "carvingfixtures.h"
#include "documentsnapshot.h"
#include "liquidresizer.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "previewplacement.h"
#include "resizedialoganswer.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

// Milliseconds. The waits return as soon as their condition holds, so the full time is spent only
// when a test fails.
constexpr int CarveTimeout = 30000;

} // namespace

// The resize carved in the background while the dialog is open, and taken
// over at OK: the same result as a plain resize, sooner.
class ResultAtOkTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okGivesThePlainResize_data();
    void okGivesThePlainResize();
    void finishedResultNeedsNoProgressDialog();
    void previewShowsTheFullDetail();
    void canvasKeepsThePreviewWhileCarving();
    void leavingWhileCarvingInTheBackground_data();
    void leavingWhileCarvingInTheBackground();
    void noBackgroundAboveTheBudget();

private:
    void showPicture(const QSize &size);
    void mark(const QString &marks);
    // Opens the resize dialog and runs work in it; the dialog is rejected
    // afterwards unless work closed it.
    void inDialog(const std::function<void(ResizeDlg *)> &work);
    void setSize(ResizeDlg *dialog, const QSize &size);
    // True once the background has carved size and the canvas shows it.
    bool waitForFullDetail(const QSize &size);
    QImage plainResize(const QSize &target) const;
    BackgroundResizer *background() const { return inside(window).document().backgroundResizer(); }

    // Holds the one picture.png that showPicture() overwrites each time; the folder goes away with
    // the test object.
    QTemporaryDir folder;
    MainWindow *window = nullptr;
    ScribbleArea *canvas = nullptr;
    // Heard on this thread, queued.
    QList<int> backgroundProgress;
    // Percentages from the window's own progress signal, which tell that the resize after OK is
    // under way, as opposed to the background carve.
    QList<int> resizeProgress;
    // Counts runs of the resize thread, including a cancelled one, since QThread::finished is
    // emitted either way.
    int resizesEnded = 0;
};

void ResultAtOkTest::init()
{
    window = new MainWindow;
    // The window has to outlive close(): one test closes it and then still reads its canvas and
    // document, and cleanup() deletes it by hand.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Qualified so that QWidget's resize of the window is called, whatever MainWindow itself
    // declares under that name.
    window->QWidget::resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    canvas = inside(window).canvas();
    backgroundProgress.clear();
    resizeProgress.clear();
    resizesEnded = 0;
    // The senders belong to the window, so the connections end with it and are made anew for each
    // test.
    connect(background(), &BackgroundResizer::progress, this,
            [this](int percent) { backgroundProgress << percent; });
    connect(window, &MainWindow::progress, this, [this](int percent) { resizeProgress << percent; });
    connect(inside(window).resizeThread(), &QThread::finished, this, [this] { ++resizesEnded; });
}

void ResultAtOkTest::cleanup()
{
    delete window;
    window = nullptr;
    canvas = nullptr;
}

// Textured noise with a flat disc: seams have something to choose.
void ResultAtOkTest::showPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // Seeded from the size, so the same size yields the same picture on every run.
    QRandomGenerator random(size.width() + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The level runs from 60 to 179, which keeps green at 208 or less and blue between 111
            // and 170, so no channel leaves 0 to 255.
            const int level = 60 + random.bounded(120);
            line[x] = qRgb(level, level + random.bounded(30), 200 - level / 2);
        }
    }
    QPainter painter(&image);
    painter.setBrush(QColor(250, 220, 30));
    // For 300 x 200 the ellipse is centred at (100, 100) with radii 30 and 40.
    painter.drawEllipse(QPoint(size.width() / 3, size.height() / 2), size.width() / 10,
                        size.height() / 5);
    painter.end();
    // PNG is lossless, so the noise survives the trip through the file that loadFile() opens.
    const QString path = folder.filePath("picture.png");
    QVERIFY(image.save(path));
    window->loadFile(path);
    QVERIFY(canvas->image());
}

void ResultAtOkTest::mark(const QString &marks)
{
    const QSize size = canvas->image()->size();
    if (marks.contains("important")) {
        // For 300 x 200 this is a 50 x 50 block at (75, 66).
        const QRect keep(size.width() / 4, size.height() / 3, size.width() / 6, size.height() / 4);
        QPainter(canvas->layer(ScribbleArea::Important))
            .fillRect(keep, QColor::fromRgba(ScribbleArea::importantColor));
        // Painting straight into the layer bypasses the drawing tools, so the bounds are set by
        // hand; plainResize() hands them to the resizer.
        canvas->setBounds(ScribbleArea::Important, keep);
    }
    if (marks.contains("unimportant")) {
        // A strip over the full height: for 300 x 200 it is 25 columns wide and starts at x = 200.
        const QRect drop(size.width() * 2 / 3, 0, size.width() / 12, size.height());
        QPainter(canvas->layer(ScribbleArea::Unimportant))
            .fillRect(drop, QColor::fromRgba(ScribbleArea::unimportantColor));
        canvas->setBounds(ScribbleArea::Unimportant, drop);
    }
}

void ResultAtOkTest::inDialog(const std::function<void(ResizeDlg *)> &work)
{
    QVERIFY(inResizeDialog(window, work));
}

void ResultAtOkTest::setSize(ResizeDlg *dialog, const QSize &size)
{
    dialog->widthSpin->setValue(size.width());
    dialog->heightSpin->setValue(size.height());
}

bool ResultAtOkTest::waitForFullDetail(const QSize &size)
{
    // A proxy preview can already have the right size on the canvas, and its message lacks the
    // "full detail" ending, so the text and the shown size are both required.
    const QString message =
        QString("Preview: %1 x %2, full detail").arg(size.width()).arg(size.height());
    return QTest::qWaitFor(
        [&] {
            return window->statusBar()->currentMessage() == message
                   && canvas->previewShownSize() == size;
        },
        CarveTimeout);
}

// Carves synchronously from the image, marks and bounds the canvas holds at the moment of the
// call, with a cancel object that nobody triggers. A failed resize comes back as a null image,
// which callers can test for.
QImage ResultAtOkTest::plainResize(const QSize &target) const
{
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> resized(
        LiquidResizer(*canvas->image(), *canvas->layer(ScribbleArea::Important),
                      *canvas->layer(ScribbleArea::Unimportant),
                      canvas->bounds(ScribbleArea::Important))
            .resize(target, CarvingFixtures::ignoreProgress, cancel));
    return resized ? *resized : QImage();
}

void ResultAtOkTest::okGivesThePlainResize_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QString>("marks");

    // From a 300 x 200 picture these remove 50 columns, add 80 columns, and remove 40 columns plus
    // 30 rows.
    const QSize narrower(250, 200);
    const QSize wider(380, 200);
    const QSize both(260, 170);
    for (const char *when : {"finished", "half done", "after a wider width",
                             "after a size it cannot serve", "no background"}) {
        QTest::addRow("%s, reduction", when) << when << narrower << "important unimportant";
        QTest::addRow("%s, enlargement", when) << when << wider << "important";
        QTest::addRow("%s, width and height", when) << when << both << "unimportant";
    }
    QTest::addRow("finished, no marks") << "finished" << both << "";
}

// Each value of "when" brings the background carve into a different state before OK; everything
// after the dialog is the same for all rows, so the state must leave no trace in the result.
void ResultAtOkTest::okGivesThePlainResize()
{
    QFETCH(QString, when);
    QFETCH(QSize, target);
    QFETCH(QString, marks);

    showPicture(QSize(300, 200));
    mark(marks);
    // Cleared so that the modified flag checked after OK can only come from the resize.
    window->setWindowModified(false);
    const DocumentSnapshot before(canvas, window);
    const QImage expected = plainResize(target);
    QVERIFY(!expected.isNull());
    if (when == "no background")
        inside(window).document().backgroundBudget() = 0;

    inDialog([&](ResizeDlg *dialog) {
        if (when == "finished") {
            setSize(dialog, target);
            QVERIFY(waitForFullDetail(target));
        } else if (when == "half done") {
            setSize(dialog, target);
            // Stops waiting once the background can serve the target, without requiring full
            // detail on the canvas, so OK may arrive while carving goes on.
            QTRY_VERIFY_WITH_TIMEOUT(background()->serves(*canvas->image(), target), CarveTimeout);
        } else if (when == "after a wider width") {
            // Finishes a width 20 columns smaller first, such as 230 before 250, then switches to
            // the target and accepts without waiting for it.
            setSize(dialog, target - QSize(20, 0));
            QVERIFY(waitForFullDetail(target - QSize(20, 0)));
            setSize(dialog, target);
        } else if (when == "after a size it cannot serve") {
            // Grows the picture in both directions, which none of the targets does, so the
            // finished carve is for a different kind of resize than the one accepted.
            setSize(dialog, QSize(320, 210));
            QVERIFY(waitForFullDetail(QSize(320, 210)));
            setSize(dialog, target);
        } else {
            setSize(dialog, target);
            // While the delay timer runs a carve could still be due, so the background is asked
            // only after it has stopped.
            QTRY_VERIFY(!inside(window).document().backgroundDelay()->isActive());
            QVERIFY(!background()->serves(*canvas->image(), target));
        }
        dialog->accept();
    });
    // The resize thread runs exactly once in every row, also when the background already has the
    // result.
    QTRY_COMPARE_WITH_TIMEOUT(resizesEnded, 1, CarveTimeout);
    // The thread's end alone is not enough: the image is compared only after the canvas accepts
    // input again.
    QTRY_VERIFY(canvas->isEnabled());

    QCOMPARE(*canvas->image(), expected);
    QVERIFY(!canvas->hasPreview());
    QVERIFY(!canvas->hasMarks());
    QVERIFY(window->isWindowModified());
    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(!inside(window).progressDialog()->isVisible());

    // The single undo entry covers the image and both mark layers, so one undo restores all three
    // and one redo clears the marks again.
    inside(window).undoAct()->trigger();
    QCOMPARE(*canvas->image(), before.image);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), before.important);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), before.unimportant);
    inside(window).redoAct()->trigger();
    QCOMPARE(*canvas->image(), expected);
    QVERIFY(!canvas->hasMarks());
}

void ResultAtOkTest::finishedResultNeedsNoProgressDialog()
{
    showPicture(QSize(300, 200));
    const QSize target(240, 180);
    inDialog([&](ResizeDlg *dialog) {
        setSize(dialog, target);
        QVERIFY(waitForFullDetail(target));
        QVERIFY(background()->isIdle());
        dialog->accept();
    });
    // Checked right after the dialog closes and again after the resize has ended, as a progress
    // dialog could appear in between.
    QVERIFY(!inside(window).progressDialog()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(resizesEnded, 1, CarveTimeout);
    QTRY_VERIFY(canvas->isEnabled());
    QVERIFY(!inside(window).progressDialog()->isVisible());
    QCOMPARE(canvas->image()->size(), target);
}

void ResultAtOkTest::previewShowsTheFullDetail()
{
    showPicture(QSize(300, 200));
    mark("unimportant");
    const QSize target(260, 190);
    const QImage expected = plainResize(target);
    inDialog([&](ResizeDlg *dialog) {
        setSize(dialog, target);
        QVERIFY(waitForFullDetail(target));
        // Scaled to the zoom it is shown at, beside the dialog.
        const QSize shown = (QSizeF(target) * canvas->previewPlacement(target).zoom).toSize();
        // Compared pixel for pixel with the scaled full carve, so a proxy preview of the same size
        // would not pass.
        QCOMPARE(canvas->preview(),
                 expected.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Steps back to a proxy preview for another size.
        dialog->widthSpin->setValue(250);
        QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(),
                                  QString("Preview: 250 x 190"), CarveTimeout);
    });
    QVERIFY(!canvas->hasPreview());
}

void ResultAtOkTest::canvasKeepsThePreviewWhileCarving()
{
    showPicture(QSize(1200, 800));
    // Without a background result the carve has to start after OK, and removing 600 of 1200
    // columns keeps it busy long enough to be observed.
    inside(window).document().backgroundBudget() = 0;
    const DocumentSnapshot before(canvas, window);
    const QSize target(600, 800);
    QImage previewed;
    inDialog([&](ResizeDlg *dialog) {
        setSize(dialog, target);
        QTRY_COMPARE_WITH_TIMEOUT(canvas->previewShownSize(), target, CarveTimeout);
        previewed = canvas->preview();
        dialog->accept();
    });
    // Progress heard while no run has ended proves the carve is in flight when the preview is
    // compared.
    QTRY_VERIFY_WITH_TIMEOUT(!resizeProgress.isEmpty(), CarveTimeout);
    QCOMPARE(resizesEnded, 0);
    QVERIFY(canvas->hasPreview());
    QCOMPARE(canvas->preview(), previewed);

    // The progress dialog's button cancels the resize; the thread still finishes, but image and
    // undo count must stay as they were.
    inside(window).progressDialog()->findChild<QPushButton *>()->click();
    QTRY_COMPARE_WITH_TIMEOUT(resizesEnded, 1, CarveTimeout);
    QTRY_VERIFY(canvas->isEnabled());
    QVERIFY(!canvas->hasPreview());
    QCOMPARE(before.image, *canvas->image());
    QCOMPARE(before.undoCount, canvas->undoStack()->count());
}

void ResultAtOkTest::leavingWhileCarvingInTheBackground_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"cancel", "escape", "close the dialog", "close the window"})
        QTest::newRow(how) << how;
}

void ResultAtOkTest::leavingWhileCarvingInTheBackground()
{
    QFETCH(QString, how);

    showPicture(QSize(1200, 800));
    mark("important unimportant");
    window->setWindowModified(false);
    const DocumentSnapshot before(canvas, window);
    bool closed = false;
    inDialog([&](ResizeDlg *dialog) {
        // Removing 500 columns from a large picture leaves the carve unfinished when the first
        // progress arrives, which the idle check confirms.
        setSize(dialog, QSize(700, 800));
        QTRY_VERIFY_WITH_TIMEOUT(!backgroundProgress.isEmpty(), CarveTimeout);
        QVERIFY(!background()->isIdle());
        if (how == "cancel")
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == "close the dialog")
            dialog->close();
        else
            closed = window->close();
        // Checked inside the lambda, before inDialog() would reject a dialog that is still open.
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(closed, how == "close the window");
    // The carve stops on its own thread, so idleness is awaited before checking that the abandoned
    // size is no longer served.
    QVERIFY(background()->waitUntilIdle(CarveTimeout));
    QVERIFY(!background()->serves(*canvas->image(), QSize(700, 800)));
    QVERIFY(!canvas->hasPreview());
    QCOMPARE(DocumentSnapshot(canvas, window).differences(before), QStringList());
    QVERIFY(!inside(window).resizeThread()->isRunning());
}

void ResultAtOkTest::noBackgroundAboveTheBudget()
{
    showPicture(QSize(300, 200));
    const QSize target(250, 200);
    // One byte short of the need, to test the limit exactly.
    inside(window).document().backgroundBudget() = BackgroundResizer::bytesNeeded(QSize(300, 200), target) - 1;
    inDialog([&](ResizeDlg *dialog) {
        setSize(dialog, target);
        // The proxy preview does not depend on the budget and still appears.
        QTRY_COMPARE_WITH_TIMEOUT(canvas->previewShownSize(), target, CarveTimeout);
        QTRY_VERIFY(!inside(window).document().backgroundDelay()->isActive());
        QVERIFY(background()->isIdle());
        QVERIFY(!background()->serves(*canvas->image(), target));
        QVERIFY(backgroundProgress.isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), QString("Preview: 250 x 200"));
    });
    // Within the budget, the same size is carved.
    inside(window).document().backgroundBudget() = BackgroundResizer::bytesNeeded(QSize(300, 200), target);
    // The limit is inclusive: a budget equal to bytesNeeded() lets the carve run.
    inDialog([&](ResizeDlg *dialog) {
        setSize(dialog, target);
        QVERIFY(waitForFullDetail(target));
    });
}

MORPHANE_TEST_MAIN(ResultAtOkTest)
#include "tst_resultatok.moc"
