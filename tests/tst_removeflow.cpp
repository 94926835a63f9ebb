/*
 * Loads a drawn scene with its marks into a window, triggers the removal as a user would and
 * compares the document with a snapshot taken before. The answer to a dialog is arranged before
 * the action that opens it is triggered. The carving itself runs in the removal worker, so the
 * tests record its signals and let the event loop turn until the canvas is enabled again. A
 * finished removal adds one undo step, while a refused or cancelled one has to leave the document,
 * the undo count and the modified flag as they were.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "documentsnapshot.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "messagedlg.h"
#include "modalanswer.h"
#include "removalanswer.h"
#include "removalscene.h"
#include "removalworker.h"
#include "removedlg.h"
#include "resizedlg.h"
#include "scribblearea.h"
#include "signalrecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>

using namespace RemovalScene;

// Remove Marked from the user's side: the action, the dialog, the progress
// dialog and its cancel, the messages and the one undo step of the result.
class RemoveFlowTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionFollowsTheMarks();
    void removesTheObject_data();
    void removesTheObject();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void cancel_data();
    void cancel();
    void documentFrozenUntilFinished();
    void closingDuringRunWaits();

private:
    void load(const Scene &s);
    void mark(int importance, const QImage &layer);
    void chooseRemoval(const QString &direction, bool restore);
    void startLongRemoval(SignalRecorder &progress);

    DocumentSnapshot document() const;
};

void RemoveFlowTest::init()
{
    // Qt Test calls init() and cleanup() around each data row, so no row sees the marks or undo
    // steps of another.
    openWindow();
}

void RemoveFlowTest::cleanup()
{
    // closingDuringRunWaits() has closed the window by itself before this runs, so closeWindow()
    // has to accept a second call.
    closeWindow();
}

void RemoveFlowTest::load(const Scene &s)
{
    // The picture goes first, because mark() writes through the canvas's layers and fills them at
    // the scene's size.
    loadPicture(s.image, "scene.png");
    mark(ScribbleArea::Important, s.important);
    mark(ScribbleArea::Unimportant, s.unimportant);
}

// As a command leaves a layer: its pixels painted, then the bookkeeping.
void RemoveFlowTest::mark(int importance, const QImage &layer)
{
    *canvas->layer(importance) = layer.copy();
    // Assigning the pixels tells nobody, so this call is what lets the remove action follow the
    // marks. The whole layer is given as changed, since any pixel may differ from what was there.
    canvas->commitEdit(importance, layer.rect(), true);
}

void RemoveFlowTest::chooseRemoval(const QString &direction, bool restore)
{
    // Call it before triggering the action: the dialog is answered while trigger() runs, and the
    // progress dialog is already up when trigger() returns.
    answerRemoval(direction, restore);
}

DocumentSnapshot RemoveFlowTest::document() const
{
    return DocumentSnapshot(canvas, window);
}

// A removal that takes long enough to be caught running.
void RemoveFlowTest::startLongRemoval(SignalRecorder &progress)
{
    // The mark covers 400 of the 900 columns, and with the size restored that width has to be put
    // back as well.
    load(scene(QSize(900, 600), QRect(100, 50, 400, 500), QRect(600, 100, 60, 60)));
    chooseRemoval("horizontal", true);
    inside(window).removeAct()->trigger();
    // The first report proves that the worker has begun, so what the caller does next meets a run
    // under way.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);
}

void RemoveFlowTest::actionFollowsTheMarks()
{
    QAction *remove = inside(window).removeAct();
    QVERIFY(!remove->isEnabled());
    QVERIFY(inside(window).editMenu()->actions().contains(remove));
    QVERIFY(inside(window).resizeToolBar()->actions().contains(remove));

    // The empty rectangle leaves the scene without an object: Important marks alone do not enable
    // the action.
    load(scene(QSize(200, 120), QRect(), QRect(20, 20, 30, 30)));
    QVERIFY(!remove->isEnabled());
    mark(ScribbleArea::Unimportant, scene(QSize(200, 120), QRect(80, 10, 20, 40), QRect()).unimportant);
    QVERIFY(remove->isEnabled());
    canvas->clearMask();
    QVERIFY(!remove->isEnabled());
    // Clearing the marks is an undo step of its own, so undoing it brings back the red and the
    // action with it.
    canvas->undoStack()->undo();
    QVERIFY(remove->isEnabled());
    window->closeImage();
    QVERIFY(!remove->isEnabled());
}

void RemoveFlowTest::removesTheObject_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QSize>("atMost");

    QTest::newRow("automatic, restored") << "automatic" << true << QSize(240, 160);
    QTest::newRow("columns, restored") << "horizontal" << true << QSize(240, 160);
    // The object is 30 wide and 50 high, so at least 30 columns or 50 rows have to go, leaving at
    // most 210 x 160 or 240 x 110. These are upper bounds, as a removal may need more seams than
    // that. The restored rows are compared with the size of the scene instead.
    QTest::newRow("columns, narrower") << "horizontal" << false << QSize(240 - 30, 160);
    QTest::newRow("rows, lower") << "vertical" << false << QSize(240, 160 - 50);
}

void RemoveFlowTest::removesTheObject()
{
    QFETCH(QString, direction);
    QFETCH(bool, restore);
    QFETCH(QSize, atMost);

    // Object and keeper share rows 50 to 69, so when rows are removed the seams have to run
    // through the one and bend around the other.
    const Scene s = scene(QSize(240, 160), QRect(40, 50, 30, 50), QRect(150, 40, 40, 30));
    load(s);
    // Cleared so that the check for a modified window further down can only be met by the removal.
    window->setWindowModified(false);
    const DocumentSnapshot before = document();

    SignalRecorder finished(inside(window).document().removalWorker(), &RemovalWorker::removalFinished);
    chooseRemoval(direction, restore);
    inside(window).removeAct()->trigger();
    QVERIFY(inside(window).progressDialog()->isVisible());
    QVERIFY(inside(window).progressDialog()->isModal());
    QCOMPARE(inside(window).progressDialog()->labelText(), QString("Removing the marked content..."));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    // The recorder may hear the signal before the window has dealt with it. The canvas being
    // enabled again is the sign that the result is installed.
    QTRY_VERIFY(canvas->isEnabled());
    QVERIFY(!inside(window).progressDialog()->isVisible());

    const QImage result = *canvas->image();
    QCOMPARE(count(result, objectColor), 0);
    if (restore) {
        QCOMPARE(result.size(), s.image.size());
    } else {
        QVERIFY(result.width() <= atMost.width());
        QVERIFY(result.height() <= atMost.height());
    }
    // The keeper is whole under its marks, which followed it; the red is gone.
    const QRect kept = canvas->bounds(ScribbleArea::Important);
    QCOMPARE(kept.size(), QSize(40, 30));
    // Converted because images of different formats compare as unequal even when their pixels
    // match.
    QCOMPARE(result.copy(kept).convertToFormat(QImage::Format_RGB32), keeper(QSize(40, 30)));
    QCOMPARE(count(*canvas->layer(ScribbleArea::Important), importantColor), 40 * 30);
    QVERIFY(!canvas->bounds(ScribbleArea::Unimportant).isValid());
    // Counts the fully transparent pixels, which checks the layer's size too: with the image at
    // 210 x 160 this has to be 33600, and a blank layer left at 240 x 160 would give 38400.
    QCOMPARE(count(*canvas->layer(ScribbleArea::Unimportant), 0), result.width() * result.height());
    QVERIFY(!inside(window).removeAct()->isEnabled());
    // The green marks are still there, so there is something left to clear.
    QVERIFY(inside(window).clearSelectionAct()->isEnabled());
    QVERIFY(window->isWindowModified());
    // Loading the scene and its marks left no step on the stack, so this one is the removal with
    // its image and both layers together.
    QCOMPARE(canvas->undoStack()->count(), 1);
    const DocumentSnapshot after = document();

    inside(window).undoAct()->trigger();
    QCOMPARE(document().contentDifferences(before), QStringList());
    QVERIFY(inside(window).removeAct()->isEnabled());

    inside(window).redoAct()->trigger();
    QCOMPARE(document().contentDifferences(after), QStringList());
}

void RemoveFlowTest::refusalsChangeNothing_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asks");

    // The red spans 60 to 99 by 30 to 89 and the green 50 to 109 by 20 to 99, so no red is left
    // uncovered. This is refused before the dialog opens, hence no question.
    QTest::newRow("red covered by green")
        << "covered" << "Nothing is marked UnImportant. Mark in red what should go first." << false;
    QTest::newRow("inside an important cross")
        << "cross"
        << "The marked region cannot be removed without carving through Important marks. "
           "Nothing was changed."
        << true;
}

void RemoveFlowTest::refusalsChangeNothing()
{
    QFETCH(QString, marks);
    QFETCH(QString, message);
    QFETCH(bool, asks);

    const QSize size(200, 140);
    load(scene(size, QRect(60, 30, 40, 60), QRect()));
    QImage important = CarvingFixtures::emptyLayer(size);
    QPainter painter(&important);
    if (marks == "covered") {
        painter.fillRect(QRect(50, 20, 60, 80), QColor::fromRgba(importantColor));
    } else {
        // The bars run across the whole picture, one through rows 55 to 60 and one through columns
        // 78 to 81. A seam from top to bottom has to cross the first and a seam from side to side
        // the second, so neither direction gets through without cutting green.
        painter.fillRect(QRect(0, 55, 200, 6), QColor::fromRgba(importantColor));
        painter.fillRect(QRect(78, 0, 4, 140), QColor::fromRgba(importantColor));
    }
    painter.end();
    mark(ScribbleArea::Important, important);
    // The action goes by the presence of red, not by whether it can be removed, so both cases get
    // as far as the message.
    QVERIFY(inside(window).removeAct()->isEnabled());
    window->setWindowModified(false);
    const DocumentSnapshot before = document();
    const int steps = canvas->undoStack()->count();

    // Where the dialog is not to be asked, an unanswered one fails the test.
    if (asks)
        chooseRemoval("automatic", true);
    QString shown;
    // Set up before the trigger, as the message may appear while trigger() is still running or
    // only later from the event loop.
    answerModal<MessageDlg>([&](MessageDlg *dialog) {
        shown = dialog->label->text();
        dialog->accept();
    });
    inside(window).removeAct()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown, message, 20000);
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(document().differences(before), QStringList());
    QCOMPARE(canvas->undoStack()->count(), steps);
    QVERIFY(!window->isWindowModified());
}

void RemoveFlowTest::cancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("modified");
    // Each way of cancelling runs with the window unmodified and modified, as a cancel must
    // neither set the flag nor clear it.
    for (const char *how : {"button", "escape", "close"}) {
        QTest::addRow("%s, unmodified", how) << how << false;
        QTest::addRow("%s, modified", how) << how << true;
    }
}

void RemoveFlowTest::cancel()
{
    QFETCH(QString, how);
    QFETCH(bool, modified);

    SignalRecorder progress(inside(window).document().removalWorker(), &RemovalWorker::progress);
    SignalRecorder finished(inside(window).document().removalWorker(), &RemovalWorker::removalFinished);
    load(scene(QSize(900, 600), QRect(100, 50, 400, 500), QRect(600, 100, 60, 60)));
    window->setWindowModified(modified);
    const DocumentSnapshot before = document();
    const int steps = canvas->undoStack()->count();
    chooseRemoval("horizontal", true);
    inside(window).removeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);

    QProgressDialog *dialog = inside(window).progressDialog();
    // All three ways end in the cancel of QProgressDialog, which treats Escape and closing like
    // its button.
    if (how == "button")
        dialog->findChild<QPushButton *>()->click();
    else if (how == "escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    // The dialog goes at once, while the worker may still be on its way to stopping. The document
    // is free only after the two waits below.
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(canvas->isEnabled());

    // Makes sure the run was really cut short, since one that had finished would make the
    // comparisons below meaningless.
    QCOMPARE(int(finished.at(0).at(0).value<RemovalResult>().outcome), int(RemovalResult::Canceled));
    QCOMPARE(document().differences(before), QStringList());
    QCOMPARE(canvas->undoStack()->count(), steps);
    QCOMPARE(window->isWindowModified(), modified);
    QVERIFY(inside(window).removeAct()->isEnabled());
    QVERIFY(inside(window).resizeAct()->isEnabled());
}

void RemoveFlowTest::documentFrozenUntilFinished()
{
    SignalRecorder progress(inside(window).document().removalWorker(), &RemovalWorker::progress);
    SignalRecorder finished(inside(window).document().removalWorker(), &RemovalWorker::removalFinished);
    startLongRemoval(progress);
    const DocumentSnapshot before = document();
    // click() acts at once and the event loop does not turn again until the wait for finished. The
    // window therefore still counts the run as going on during the checks between, even if the
    // worker has stopped by then.
    inside(window).progressDialog()->findChild<QPushButton *>()->click();

    // Until the worker's end reaches the window through the event loop,
    // nothing may touch the document it reads.
    for (QAction *action : {inside(window).removeAct(), inside(window).resizeAct(),
                            inside(window).closeAct(), inside(window).pasteAct(),
                            inside(window).clearSelectionAct(), inside(window).openAct(),
                            inside(window).undoAct(), inside(window).markerAct()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!window->closeImage());
    // Called directly, these two get past the disabled actions, so they have to refuse by
    // themselves. No answer is arranged for a dialog they might open.
    window->resize();
    window->removeMarked();
    QVERIFY(!canvas->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(document().differences(before), QStringList());
    // Nothing is claimed here of paste, undo and Clear Selection, which the list above also held.
    for (QAction *action : {inside(window).removeAct(), inside(window).resizeAct(),
                            inside(window).closeAct(), inside(window).openAct(),
                            inside(window).markerAct()})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
}

void RemoveFlowTest::closingDuringRunWaits()
{
    SignalRecorder progress(inside(window).document().removalWorker(), &RemovalWorker::progress);
    startLongRemoval(progress);
    // Arranged before the close event is sent, because the question comes up while the window
    // handles that event. The button is found by its text, so a changed label would leave the
    // dialog unanswered.
    answerModal<MessageDlg>([](MessageDlg *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == "No")
                button->click();
        }
    });
    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    QVERIFY(event.isAccepted());
    // Checked without any wait: sendEvent() returns once the event is handled, so the close itself
    // has to stop the worker and wait for it, or the run would go on reading a document that is
    // about to go.
    QVERIFY(inside(window).document().removalWorker()->isIdle());
    QVERIFY(!inside(window).progressDialog()->isVisible());
    closeWindow();
    // Delivers whatever the run has left in the queue, now that the window is closed, so that a
    // late signal would show up here and not in another test.
    QCoreApplication::processEvents();
}

MORPHANE_TEST_MAIN(RemoveFlowTest)
#include "tst_removeflow.moc"
