// Mark Faces in the window: the marks it paints, their history, its
// messages, when it may run, and the preference that runs it on opening.

#include "testsupport.h"

#include "faceworker.h"
#include "facesfixtures.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "marklayers.h"
#include "modalanswer.h"
#include "replacemarkscommand.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "settingsdlg.h"
#include "signalrecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

namespace {

// Runs face marking in a real MainWindow through its menu actions and checks what the user would
// see: painted layers, undo steps, status bar text and enabled actions. A search ends
// asynchronously, so the tests attach a recorder to the worker's headsFound signal first, then
// start the search, wait for the signal, and finally wait until the canvas is enabled again. Only
// then are marks and messages read. The helpers here copy both mark layers with their bounds, so
// states before and after a search, an undo or a redo can be compared exactly.
struct Marks
{
    QImage important;
    QImage unimportant;
    QRect importantBounds;
    QRect unimportantBounds;
};

// The QImage copies share pixels with the layers until one side is painted on, when Qt detaches
// them; later edits on the canvas therefore leave this copy as it was.
Marks marksOf(ScribbleArea *canvas)
{
    return {*canvas->layer(ScribbleArea::Important), *canvas->layer(ScribbleArea::Unimportant),
            canvas->bounds(ScribbleArea::Important), canvas->bounds(ScribbleArea::Unimportant)};
}

// A failed check leaves only this function, so the calling test runs on, though it is recorded as
// failed.
void compareMarks(const Marks &actual, const Marks &expected)
{
    QVERIFY(actual.important == expected.important);
    QVERIFY(actual.unimportant == expected.unimportant);
    QCOMPARE(actual.importantBounds, expected.importantBounds);
    QCOMPARE(actual.unimportantBounds, expected.unimportantBounds);
}

bool important(ScribbleArea *canvas, const QPoint &pixel)
{
    return canvas->layer(ScribbleArea::Important)->pixel(pixel) == ScribbleArea::importantColor;
}

} // namespace

class FaceMarksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test slot, so no test sees another's
    // window.
    void init();
    void cleanup();

    void actionSitsBesideRemoveMarked();
    void marksEachHeadInOneStep();
    void noFacesLeavesTheHistory();
    void oneFaceIsNamedSingly();
    void offWithoutImageAndWhileResizing();
    void searchFreezesTheDocumentAndEscapeDropsIt();
    void preferenceMarksFacesOnOpen();

private:
    // Triggers Mark Faces and waits for its end.
    void markFaces();

    // Owned by the test: made in init, deleted in cleanup.
    MainWindow *window = nullptr;
    // Taken from window, so it must be fetched again whenever window is replaced.
    ScribbleArea *canvas = nullptr;
};

void FaceMarksTest::init()
{
    // Cleared before the window is made, or a preference stored by an earlier test could start a
    // search on every loadFile.
    QSettings().remove("Settings/MarkFacesOnOpen");
    window = new MainWindow;
    // With this attribute set, Qt would delete the window on closing, and cleanup would then
    // delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    canvas = inside(window).canvas();
}

void FaceMarksTest::cleanup()
{
    delete window;
    window = nullptr;
}

void FaceMarksTest::markFaces()
{
    // Connected before the trigger, so that even a quick search cannot finish unrecorded.
    SignalRecorder found(inside(window).document().faceWorker(), &FaceWorker::headsFound);
    inside(window).markFacesAct()->trigger();
    QVERIFY(found.count() || found.wait(60000));
    // The signal alone does not show that the window has dealt with the result; the enabled canvas
    // does, and callers read marks and message right after this.
    QTRY_VERIFY(canvas->isEnabled());
}

void FaceMarksTest::actionSitsBesideRemoveMarked()
{
    QAction *markFaces = inside(window).markFacesAct();
    QCOMPARE(markFaces->text(), QString("Mark &Faces"));
    QCOMPARE(markFaces->statusTip(), QString("Find the faces in the photo and mark them Important"));
    QVERIFY(inside(window).editMenu()->actions().contains(markFaces));
    const QList<QAction *> buttons = inside(window).resizeToolBar()->actions();
    QCOMPARE(buttons.indexOf(markFaces), buttons.indexOf(inside(window).removeAct()) + 1);
}

// Marks already there stay; Important wins over UnImportant under the faces,
// and Undo brings both layers back exactly.
void FaceMarksTest::marksEachHeadInOneStep()
{
    const LabelledPhoto couple = couplePhoto();
    window->loadFile(facesDataPath(couple.name));
    QVERIFY(canvas->image());
    MarkLayers earlier = MarkLayers::empty(canvas->image()->size());
    QPainter red(&earlier.unimportant);
    // Covers columns 150 to 249 and rows 60 to 359, so that it runs under the faces and on below
    // them.
    red.fillRect(QRect(150, 60, 100, 300), QColor::fromRgba(MarkLayers::unimportantColor));
    red.end();
    QPainter green(&earlier.important);
    green.fillRect(QRect(10, 400, 30, 30), QColor::fromRgba(MarkLayers::importantColor));
    green.end();
    earlier.settle();
    canvas->pushEdit(new ReplaceMarksCommand(canvas, earlier));
    const Marks before = marksOf(canvas);
    // Counted after the earlier marks were pushed, so the search itself must add exactly one step.
    const int steps = canvas->undoStack()->count();

    markFaces();
    QCOMPARE(window->statusBar()->currentMessage(), QString("Marked 2 faces."));
    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    for (const QRect &face : couple.faces) {
        for (const QPoint &pixel :
             {face.center(), faceMiddle(face).topLeft(), faceMiddle(face).bottomRight()}) {
            QVERIFY(important(canvas, pixel));
            // Zero is a fully transparent pixel: the UnImportant mark has to be gone, not merely
            // hidden under the Important one.
            QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(pixel), 0u);
        }
    }
    QVERIFY(important(canvas, QPoint(20, 410)));
    // Row 355 is still inside the red rectangle, which ends at row 359, but outside the heads, so
    // its mark must survive.
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(200, 355), ScribbleArea::unimportantColor);
    const Marks after = marksOf(canvas);

    inside(window).undoAct()->trigger();
    compareMarks(marksOf(canvas), before);
    inside(window).redoAct()->trigger();
    compareMarks(marksOf(canvas), after);
}

void FaceMarksTest::oneFaceIsNamedSingly()
{
    const LabelledPhoto couple = couplePhoto();
    const QImage photo(facesDataPath(couple.name));
    const QRect face = couple.faces.first();
    // Adds one face width or height on each side: a 50 by 60 face gives a 150 by 180 crop, less
    // whatever falls outside the photo.
    const QRect around =
        face.adjusted(-face.width(), -face.height(), face.width(), face.height()) & photo.rect();
    // The test only makes sense if the crop leaves the other face out entirely.
    QVERIFY(!around.intersects(couple.faces.last()));
    inside(window).installImage(new QImage(photo.copy(around)));
    markFaces();
    QCOMPARE(window->statusBar()->currentMessage(), QString("Marked 1 face."));
}

void FaceMarksTest::noFacesLeavesTheHistory()
{
    QImage flat(400, 300, QImage::Format_RGB32);
    flat.fill(QColor(120, 160, 200));
    inside(window).installImage(new QImage(flat));
    markFaces();
    QCOMPARE(window->statusBar()->currentMessage(), QString("No faces found."));
    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(!canvas->hasMarks());
}

void FaceMarksTest::offWithoutImageAndWhileResizing()
{
    QAction *markFaces = inside(window).markFacesAct();
    QVERIFY(!markFaces->isEnabled());
    window->loadFile(facesDataPath(couplePhoto().name));
    QVERIFY(markFaces->isEnabled());

    // Prepared before the trigger, because the dialog opens and must be answered while the action
    // is still running.
    answerModal<ResizeDlg>([](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(200);
        dialog->accept();
    });
    SignalRecorder finished(inside(window).resizeThread());
    inside(window).resizeAct()->trigger();
    QVERIFY(!markFaces->isEnabled());
    QVERIFY(finished.count() || finished.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    QVERIFY(markFaces->isEnabled());

    // Closed without asking to save the resized picture.
    window->setWindowModified(false);
    QVERIFY(window->closeImage());
    QVERIFY(!markFaces->isEnabled());
}

// While the worker reads the image nothing may change it; Escape hides the
// busy dialog, and the faces found after it are not marked.
void FaceMarksTest::searchFreezesTheDocumentAndEscapeDropsIt()
{
    window->loadFile(facesDataPath(couplePhoto().name));
    SignalRecorder found(inside(window).document().faceWorker(), &FaceWorker::headsFound);
    inside(window).markFacesAct()->trigger();
    QProgressDialog *busy = inside(window).progressDialog();
    QVERIFY(busy->isVisible());
    // A maximum of 0 makes the dialog show a busy indicator instead of a percentage.
    QCOMPARE(busy->maximum(), 0);
    for (QAction *action : {inside(window).markFacesAct(), inside(window).resizeAct(),
                            inside(window).removeAct(), inside(window).closeAct(),
                            inside(window).openAct(), inside(window).undoAct()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!canvas->isEnabled());
    QVERIFY(!window->closeImage());

    QTest::keyClick(busy, Qt::Key_Escape);
    QVERIFY(!busy->isVisible());
    // Escape does not keep the worker from reporting, so the result still has to be awaited.
    QVERIFY(found.count() || found.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    // Two heads in the signal prove that the canvas stays unmarked because of Escape, not because
    // the search found nothing.
    QCOMPARE(found.first().first().value<QVector<QPolygon>>().size(), 2);
    QVERIFY(!canvas->hasMarks());
    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(inside(window).markFacesAct()->isEnabled());
}

// Chosen in the preferences, stored, and a photo opened afterwards gets its
// faces as its first step, which closing does not ask to save.
void FaceMarksTest::preferenceMarksFacesOnOpen()
{
    answerModal<SettingsDlg>([](SettingsDlg *dialog) {
        QVERIFY(!dialog->markFacesCheck->isChecked());
        dialog->markFacesCheck->setChecked(true);
        dialog->accept();
    });
    inside(window).preferencesAct()->trigger();
    QVERIFY(inside(window).markFacesOnOpen());
    // Stored now, so that the second window below can only know the preference from the settings.
    inside(window).writeSettings();
    QCOMPARE(QSettings().value("Settings/MarkFacesOnOpen").toBool(), true);
    delete window;
    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    canvas = inside(window).canvas();

    // Here loadFile starts the search, so the recorder must exist before it, and markFaces, which
    // triggers the action, is not used.
    SignalRecorder found(inside(window).document().faceWorker(), &FaceWorker::headsFound);
    window->loadFile(facesDataPath(couplePhoto().name));
    QVERIFY(found.count() || found.wait(60000));
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(window->statusBar()->currentMessage(), QString("Marked 2 faces."));
    // Opening adds no step of its own; the one step is the marks.
    QCOMPARE(canvas->undoStack()->count(), 1);
    for (const QRect &face : couplePhoto().faces)
        QVERIFY(important(canvas, face.center()));
    QVERIFY(window->closeImage());
}

MORPHANE_TEST_MAIN(FaceMarksTest)
#include "tst_facemarks.moc"
