/*
 * Drives a resize in a real main window and checks what is left in the image, the mark layers, the
 * undo stack, the actions and the tool bars. A test loads a drawn picture, registers answers for
 * the dialogs that will open, then triggers the resize action. Answers have to be registered
 * first, because the trigger returns only after the size dialog has been dealt with. The run
 * itself goes on in a worker thread, so tests record its signals and wait on them with time
 * limits. The window and canvas come from the fixture and are renewed around each test function
 * and data row.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "messagedlg.h"
#include "modalanswer.h"
#include "percentspinbox.h"
#include "resizedialoganswer.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "signalrecorder.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>

// A resize from the user's side: the dialog, the progress dialog, cancel,
// and the one undo step that installs the result.
class ResizeFlowTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as around each plain test,
    // so marks, undo steps and dialog settings of one row do not reach the next.
    void init();
    void cleanup();

    void suggestion_data();
    void suggestion();
    void unchangedSizeRecordsNothing();
    void resizeIsOneUndoStep();
    void percentWithProportionsKeptByKeyboard();
    void progressRunsTwiceForBothDimensions();
    void cancel_data();
    void cancel();
    void engineFailureChangesNothing_data();
    void engineFailureChangesNothing();
    void toolBarsFollowTheTool_data();
    void toolBarsFollowTheTool();
    void documentFrozenUntilFinished();
    void closingDuringRunWaits();

private:
    void loadPicture(const QSize &size);
    void markUnimportant(const QRect &rect);
    void markImportant(const QRect &rect);
    void chooseSize(const QSize &size);
    void chooseSizeTheEngineRefuses();
    void runResize(const QString &outcome);
    // copy() gives an image with its own pixels, so later painting on the layer cannot alter the
    // saved state that a test compares against.
    QImage layerCopy(QImage *layer) const { return layer->copy(); }

};

void ResizeFlowTest::init()
{
    openWindow();
}

void ResizeFlowTest::cleanup()
{
    closeWindow();
}

// A picture with structure, so the carver has seams of different energy.
void ResizeFlowTest::loadPicture(const QSize &size)
{
    // Bars start 17 pixels apart and are 9 wide, leaving gaps of 8. With a height of 160, the bar
    // at x = 34 starts at y = 238 % 160 = 78 and is 160 / 3 = 53 high. A bar that would pass the
    // lower edge is clipped by the painter. Nothing is random, so two runs get the same picture.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    for (int x = 0; x < size.width(); x += 17)
        painter.fillRect(x, (x * 7) % size.height(), 9, size.height() / 3, QColor(20 + x % 200, 60, 40));
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), size.width() / 8, size.height() / 8);
    // The painter has to let go of the image before the image is handed on.
    painter.end();
    // The qualified name is needed: the overload in this class hides the one inherited from the
    // fixture.
    WindowFixture::loadPicture(image);
}

void ResizeFlowTest::markUnimportant(const QRect &rect)
{
    // Clears the layer first, so that the new rectangle is the whole of the marks and agrees with
    // the bounds set below.
    canvas->layer(ScribbleArea::Unimportant)->fill(0);
    QPainter painter(canvas->layer(ScribbleArea::Unimportant));
    painter.fillRect(rect, QColor::fromRgba(ScribbleArea::unimportantColor));
    painter.end();
    // Painting goes straight to the layer, past the canvas's own tools, so the bounds have to be
    // set by hand to match the painted pixels.
    canvas->setBounds(ScribbleArea::Unimportant, rect);
}

void ResizeFlowTest::markImportant(const QRect &rect)
{
    QPainter painter(canvas->layer(ScribbleArea::Important));
    painter.fillRect(rect, QColor::fromRgba(ScribbleArea::importantColor));
    painter.end();
    // Unlike markUnimportant(), this does not clear the layer; the bounds cover just the rectangle
    // of the latest call, which suits tests that mark once.
    canvas->setBounds(ScribbleArea::Important, rect);
}

// Registers the answer and returns before a dialog exists. The size is therefore captured by
// value: the lambda runs later, when the resize action opens the dialog.
void ResizeFlowTest::chooseSize(const QSize &size)
{
    answerModal<ResizeDlg>([size](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(size.width());
        dialog->heightSpin->setValue(size.height());
        dialog->accept();
    });
}

// The dialog offers no size below 1 by 1; the engine refuses a width of 0,
// which stands here for any failure of the engine.
void ResizeFlowTest::chooseSizeTheEngineRefuses()
{
    answerModal<ResizeDlg>([](ResizeDlg *dialog) {
        // The spin box would clamp 0 to its minimum, so the minimum has to be lowered before the
        // value is set.
        dialog->widthSpin->setMinimum(0);
        dialog->widthSpin->setValue(0);
        dialog->accept();
    });
}

// Runs a resize of a 900 x 600 picture to its end: "resized", "canceled"
// once the engine reports progress, or "failed" with its message answered.
void ResizeFlowTest::runResize(const QString &outcome)
{
    // Both recorders have to exist before the trigger, or a signal from a quick run could be
    // missed.
    SignalRecorder finished(inside(window).resizeThread());
    SignalRecorder progress(window, &MainWindow::progress);
    // The lambda below writes to this local by reference. The comparison at the end waits for the
    // text, so the message has to be answered before the function returns.
    QString message;
    if (outcome == "failed") {
        chooseSizeTheEngineRefuses();
        answerModal<MessageDlg>([&](MessageDlg *dialog) {
            message = dialog->label->text();
            dialog->accept();
        });
    } else {
        // The successful case removes just 20 columns. The canceled case asks for 400 columns and
        // 300 rows less, which leaves work to interrupt after the first progress signal.
        chooseSize(outcome == "resized" ? QSize(880, 600) : QSize(500, 300));
    }
    inside(window).resizeAct()->trigger();
    if (outcome == "canceled") {
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);
        inside(window).progressDialog()->findChild<QPushButton *>()->click();
    }
    // A failed check in here returns from this helper alone, not from the test that called it.
    // Callers therefore look at QTest::currentTestFailed() before they go on.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    // The recorder may see finished() before the window has dealt with it; the enabled canvas
    // shows that the window has completed its part.
    QTRY_VERIFY(canvas->isEnabled());
    if (outcome == "failed")
        QTRY_COMPARE(message, QString("Cannot resize the image."));
}

void ResizeFlowTest::suggestion_data()
{
    // The offer is the picture's 1000 x 800 less the marks' extent in one direction, the one where
    // the marks are thinner. Marks of 300 x 100 take 100 from the height, giving 1000 x 700; marks
    // of 100 x 300 take 100 from the width, giving 900 x 800. On a tie the width is reduced.
    QTest::addColumn<QRect>("unimportant");
    QTest::addColumn<QSize>("suggested");

    QTest::newRow("wide marks take height") << QRect(100, 100, 300, 100) << QSize(1000, 700);
    QTest::newRow("tall marks take width") << QRect(100, 100, 100, 300) << QSize(900, 800);
    QTest::newRow("square marks take width") << QRect(10, 10, 50, 50) << QSize(950, 800);
    QTest::newRow("no marks") << QRect() << QSize(1000, 800);
}

void ResizeFlowTest::suggestion()
{
    QFETCH(QRect, unimportant);
    QFETCH(QSize, suggested);

    loadPicture(QSize(1000, 800));
    if (unimportant.isValid())
        markUnimportant(unimportant);
    // These marks lie apart from the unimportant ones and are the same in each row. Their 40 x 30
    // extent is the smallest target size the dialog is expected to report.
    markImportant(QRect(500, 500, 40, 30));

    QSize offered;
    QSize minimum;
    answerModal<ResizeDlg>([&](ResizeDlg *dialog) {
        offered = QSize(dialog->widthSpin->value(), dialog->heightSpin->value());
        minimum = dialog->minimumTargetSize();
        // The values are read before the dialog is rejected, and the rejection must neither start
        // the worker nor record an undo step.
        dialog->reject();
    });
    inside(window).resizeAct()->trigger();
    QCOMPARE(offered, suggested);
    QCOMPARE(minimum, QSize(40, 30));
    QVERIFY(!inside(window).resizeThread()->isRunning());
    QCOMPARE(canvas->undoStack()->count(), 0);
}

void ResizeFlowTest::unchangedSizeRecordsNothing()
{
    loadPicture(QSize(300, 200));
    chooseSize(QSize(300, 200));
    QString message;
    // Accepting the current size leads to a message instead of a run, so a second answer has to be
    // waiting before the action is triggered.
    answerModal<MessageDlg>([&](MessageDlg *dialog) {
        message = dialog->label->text();
        dialog->accept();
    });
    inside(window).resizeAct()->trigger();
    QCOMPARE(message, QString("Size not changed."));
    QVERIFY(!inside(window).resizeThread()->isRunning());
    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(!window->isWindowModified());
}

void ResizeFlowTest::resizeIsOneUndoStep()
{
    loadPicture(QSize(240, 160));
    markImportant(QRect(100, 60, 40, 40));
    markUnimportant(QRect(10, 10, 30, 140));
    // State to compare with after undo. The target below differs from the 240 x 160 picture in
    // width alone.
    const QImage before = *canvas->image();
    const QImage importantBefore = layerCopy(canvas->layer(ScribbleArea::Important));
    const QImage unimportantBefore = layerCopy(canvas->layer(ScribbleArea::Unimportant));

    SignalRecorder finished(inside(window).resizeThread());
    chooseSize(QSize(180, 160));
    inside(window).resizeAct()->trigger();
    // The trigger has returned while the run is still shown as in progress: the window stays
    // responsive, and the modal dialog keeps input away from it.
    QVERIFY(inside(window).progressDialog()->isVisible());
    QVERIFY(inside(window).progressDialog()->isModal());
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    // Waits for the window's own handling of the end of the run, since the checks that follow read
    // the installed result.
    QTRY_VERIFY(!inside(window).progressDialog()->isVisible());

    QCOMPARE(canvas->image()->size(), QSize(180, 160));
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().contains("*"));
    QCOMPARE(canvas->undoStack()->count(), 1);
    // The marks do not survive the resize, which is also why there is no selection left to clear.
    QVERIFY(!canvas->bounds(ScribbleArea::Important).isValid());
    QVERIFY(!inside(window).clearSelectionAct()->isEnabled());
    // The view fits the new image into the window.
    QCOMPARE(inside(window).zoomLabel()->text(),
             QString("%1%").arg(int(canvas->zoomFactor() * 100)));
    const QImage after = *canvas->image();

    // One undo has to bring back the image, both layers and the bounds together. The layers have
    // the size of the image, so restoring one without the other would leave them mismatched. The
    // window still counts as modified afterwards.
    inside(window).undoAct()->trigger();
    QCOMPARE(*canvas->image(), before);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), importantBefore);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), unimportantBefore);
    QCOMPARE(canvas->bounds(ScribbleArea::Important), QRect(100, 60, 40, 40));
    QVERIFY(inside(window).clearSelectionAct()->isEnabled());
    QVERIFY(window->isWindowModified());

    inside(window).redoAct()->trigger();
    QCOMPARE(*canvas->image(), after);
    QVERIFY(!canvas->bounds(ScribbleArea::Important).isValid());
    QVERIFY(!canvas->bounds(ScribbleArea::Unimportant).isValid());
    // Redo also has to give the layers the new size, not just empty their bounds.
    QCOMPARE(canvas->layer(ScribbleArea::Important)->size(), QSize(180, 160));
}

// The whole resize without a mouse: 60 % of the width, the height kept in
// proportion; the unit and the lock stay for the window's next resize, and
// a new window starts in pixels, unlocked.
void ResizeFlowTest::percentWithProportionsKeptByKeyboard()
{
    loadPicture(QSize(900, 600));
    // Key presses go to the focus widget, and focus needs a window that is shown and active.
    showWindow();
    // Looks up the focus widget on each call, because Tab moves the focus between one key and the
    // next.
    const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    SignalRecorder finished(inside(window).resizeThread());
    answerModal<ResizeDlg>([&](ResizeDlg *dialog) {
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), dialog->widthSpin);
        QVERIFY(!dialog->inPercent());
        QVERIFY(!dialog->keepsProportions());
        // Height, then the unit: Percent; then the lock, on.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        // Three Tabs lead from the width through height and unit to the lock, so three steps back
        // return to the width. By then the percent box has taken the place of the pixel box there.
        key(Qt::Key_Space);
        // Back to the width, now in percent.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->widthPercentSpin);
        // Selects the old value so that the typed digits replace it instead of being added to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "60");
        key(Qt::Key_Return);
    });
    inside(window).resizeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(!inside(window).progressDialog()->isVisible());
    // 60 % of 900 is 540; the lock carries the same share to the height, 60 % of 600 being 360.
    QCOMPARE(canvas->image()->size(), QSize(540, 360));

    QVERIFY(inResizeDialog(window, [](ResizeDlg *dialog) {
        QVERIFY(dialog->inPercent());
        QVERIFY(dialog->keepsProportions());
        // Percentages refer to the current image, now 540 x 360, so the dialog starts at 100 again
        // although unit and lock were kept.
        QCOMPARE(dialog->widthPercentSpin->percent(), 100.0);
        QVERIFY(dialog->widthPercentSpin->isVisible());
    }));

    // Unit and lock belong to the window, so a replacement window is needed to see the defaults
    // again.
    closeWindow();
    openWindow();
    loadPicture(QSize(900, 600));
    showWindow();
    QVERIFY(inResizeDialog(window, [](ResizeDlg *dialog) {
        QVERIFY(!dialog->inPercent());
        QVERIFY(!dialog->keepsProportions());
        QVERIFY(dialog->widthSpin->isVisible());
    }));
}

void ResizeFlowTest::progressRunsTwiceForBothDimensions()
{
    loadPicture(QSize(200, 150));
    // Collects the values themselves, since their order matters here and not just that a signal
    // came.
    QList<int> values;
    connect(window, &MainWindow::progress, this, [&](int value) { values << value; });
    SignalRecorder finished(inside(window).resizeThread());
    chooseSize(QSize(150, 120));
    inside(window).resizeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(!inside(window).progressDialog()->isVisible());

    // Counts the places where progress falls. A sequence such as 0, 40, 80, 0, 50 gives one
    // restart, meaning two passes, one for each dimension.
    int restarts = 0;
    for (int i = 1; i < values.size(); ++i)
        restarts += values[i] < values[i - 1];
    // This has to come before values.first(): one restart implies at least two values, so the list
    // is not empty there.
    QCOMPARE(restarts, 1);
    QCOMPARE(values.first(), 0);
    QVERIFY(std::all_of(values.begin(), values.end(), [](int v) { return v >= 0 && v < 100; }));
    QCOMPARE(canvas->image()->size(), QSize(150, 120));
}

void ResizeFlowTest::cancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("modified");
    // Three ways to cancel, each with the window unmodified and modified, make six rows.
    for (const char *how : {"button", "escape", "close"}) {
        QTest::addRow("%s, unmodified", how) << how << false;
        QTest::addRow("%s, modified", how) << how << true;
    }
}

void ResizeFlowTest::cancel()
{
    QFETCH(QString, how);
    QFETCH(bool, modified);

    loadPicture(QSize(900, 600));
    markImportant(QRect(400, 250, 60, 60));
    // Set after loading and marking, so that the row's flag is the state the run starts from.
    window->setWindowModified(modified);
    const QImage before = *canvas->image();
    const QImage importantBefore = layerCopy(canvas->layer(ScribbleArea::Important));

    SignalRecorder finished(inside(window).resizeThread());
    SignalRecorder progress(window, &MainWindow::progress);
    chooseSize(QSize(500, 300));
    inside(window).resizeAct()->trigger();
    // Waiting for progress makes sure the worker has really begun; a cancel before that would test
    // something else.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);

    QProgressDialog *dialog = inside(window).progressDialog();
    if (how == "button")
        dialog->findChild<QPushButton *>()->click();
    else if (how == "escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    // The dialog has to vanish at once, though the worker may need longer to stop.
    QVERIFY(!dialog->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(!inside(window).resizeThread()->isRunning());
    // Lets events still queued from the worker reach the window, so that a late change to the
    // document would show in the checks below.
    QCoreApplication::processEvents();

    QCOMPARE(*canvas->image(), before);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), importantBefore);
    QCOMPARE(canvas->undoStack()->count(), 0);
    // Nothing changed: no reason to ask for a save later.
    QCOMPARE(window->isWindowModified(), modified);
    QVERIFY(inside(window).resizeAct()->isEnabled());
    QVERIFY(inside(window).clearSelectionAct()->isEnabled());
}

void ResizeFlowTest::engineFailureChangesNothing_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("unmodified") << false;
    QTest::newRow("modified") << true;
}

void ResizeFlowTest::engineFailureChangesNothing()
{
    QFETCH(bool, modified);

    loadPicture(QSize(240, 160));
    markUnimportant(QRect(10, 10, 30, 140));
    window->setWindowModified(modified);
    const QImage before = *canvas->image();
    const QImage importantBefore = layerCopy(canvas->layer(ScribbleArea::Important));
    const QImage unimportantBefore = layerCopy(canvas->layer(ScribbleArea::Unimportant));

    // The failure is provoked by a target width of 0. The helper also checks the text of the
    // message before the state is compared here.
    runResize("failed");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(*canvas->image(), before);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), importantBefore);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), unimportantBefore);
    // The bounds are kept apart from the layer's pixels, so both are checked; they have to survive
    // for the marks to stay clearable.
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), QRect(10, 10, 30, 140));
    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(!inside(window).undoAct()->isEnabled());
    QCOMPARE(window->isWindowModified(), modified);
    QVERIFY(inside(window).clearSelectionAct()->isEnabled());
    QVERIFY(inside(window).resizeAct()->isEnabled());
    QVERIFY(!inside(window).progressDialog()->isVisible());
}

void ResizeFlowTest::toolBarsFollowTheTool_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("markerSize");

    // Four tools times three outcomes make twelve rows. The marker size tool bar belongs to marker
    // and eraser and is hidden for both lassos.
    for (const char *outcome : {"resized", "canceled", "failed"}) {
        QTest::addRow("marker, %s", outcome) << "marker" << outcome << true;
        QTest::addRow("eraser, %s", outcome) << "eraser" << outcome << true;
        QTest::addRow("lasso, %s", outcome) << "lasso" << outcome << false;
        QTest::addRow("polygonal lasso, %s", outcome) << "polygonal lasso" << outcome << false;
    }
}

void ResizeFlowTest::toolBarsFollowTheTool()
{
    QFETCH(QString, tool);
    QFETCH(QString, outcome);
    QFETCH(bool, markerSize);

    loadPicture(QSize(900, 600));
    QMap<QString, QAction *> actions{{"marker", inside(window).markerAct()},
                                     {"eraser", inside(window).eraserAct()},
                                     {"lasso", inside(window).lassoAct()},
                                     {"polygonal lasso", inside(window).polygonalLassoAct()}};
    actions.value(tool)->trigger();
    // Asks isHidden() rather than isVisible(): a child of a window that is not shown counts as not
    // visible whatever its own state. This first check makes sure the tool bar was right before
    // the run.
    QCOMPARE(inside(window).markerToolBar()->isHidden(), !markerSize);

    runResize(outcome);
    if (QTest::currentTestFailed())
        return;

    // A run may disable the tools and tool bars for a while; afterwards the same tool has to be
    // chosen, with the tool bars that go with it.
    QVERIFY(actions.value(tool)->isChecked());
    QCOMPARE(inside(window).markerToolBar()->isHidden(), !markerSize);
    QVERIFY(!inside(window).toolsToolBar()->isHidden());
    QVERIFY(!inside(window).maskToolBar()->isHidden());
}

void ResizeFlowTest::documentFrozenUntilFinished()
{
    loadPicture(QSize(900, 600));
    markImportant(QRect(400, 250, 60, 60));
    const QString path = window->windowFilePath();
    const QImage before = *canvas->image();
    // With an image on the clipboard, an empty clipboard cannot be the reason that paste is
    // disabled below. Its pixels do not matter.
    QGuiApplication::clipboard()->setImage(QImage(10, 10, QImage::Format_RGB32));

    SignalRecorder finished(inside(window).resizeThread());
    SignalRecorder progress(window, &MainWindow::progress);
    chooseSize(QSize(500, 300));
    inside(window).resizeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);
    inside(window).progressDialog()->findChild<QPushButton *>()->click();

    // The thread's finished() reaches the window through the event loop, so
    // until the test returns to it the window is between the cancel and the
    // end of the run: nothing may touch the document the worker reads.
    for (QAction *action : {inside(window).closeAct(), inside(window).pasteAct(), inside(window).resizeAct(),
                            inside(window).clearSelectionAct(), inside(window).openAct(), inside(window).exitAct()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    // Calls the methods directly, past the disabled actions, so each has to refuse by itself while
    // the run is unfinished.
    QVERIFY(!window->closeImage());
    window->openFromClipboard();
    window->loadFile(path);
    window->resize();
    QVERIFY(!canvas->isEnabled());
    QCOMPARE(*canvas->image(), before);
    // Loading the same path again could give equal pixels, so the marks are checked in addition to
    // the image.
    QVERIFY(canvas->bounds(ScribbleArea::Important).isValid());

    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(*canvas->image(), before);
    QVERIFY(canvas->bounds(ScribbleArea::Important).isValid());
    QCOMPARE(canvas->undoStack()->count(), 0);
    // The same actions that were disabled above have to come back, along with the marker and
    // saving. Undo stays disabled, since a canceled run records no step.
    for (QAction *action : {inside(window).closeAct(), inside(window).pasteAct(), inside(window).resizeAct(),
                            inside(window).clearSelectionAct(), inside(window).openAct(), inside(window).exitAct(),
                            inside(window).markerAct(), inside(window).saveAsAct()})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!inside(window).undoAct()->isEnabled());
}

void ResizeFlowTest::closingDuringRunWaits()
{
    loadPicture(QSize(900, 600));
    SignalRecorder progress(window, &MainWindow::progress);
    chooseSize(QSize(400, 500));
    inside(window).resizeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);

    // Discard the changes when asked; the worker must be done before the
    // window may go.
    answerModal<MessageDlg>([](MessageDlg *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == "No")
                button->click();
        }
    });
    QCloseEvent event;
    // sendEvent() returns after the window has handled the event, so the thread check below proves
    // that closing waited for the worker. A close event starts out accepted; a window that refused
    // to close would have ignored it.
    QApplication::sendEvent(window, &event);
    QVERIFY(event.isAccepted());
    QVERIFY(!inside(window).resizeThread()->isRunning());
    // Closes the window here so that events left over from the run are processed without it.
    // cleanup() calls closeWindow() once more, so that call has to cope with a window already
    // closed.
    closeWindow();
    QCoreApplication::processEvents();
}

// The class with Q_OBJECT is defined in a source file, not a header, so its moc output has to be
// included here, after the class.
MORPHANE_TEST_MAIN(ResizeFlowTest)
#include "tst_resizeflow.moc"
