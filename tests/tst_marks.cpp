/*
 * Drives an application window through its own actions, dialogs and events to check how marks are
 * saved, loaded, undone and guarded against loss. A test builds pictures and marks files in a
 * temporary folder, arms answers for the dialogs it expects, triggers an action, and compares the
 * canvas with snapshots held as MarkLayers. The two helpers ahead of the class judge such layer
 * pairs by pixel, so the pure reading of colours can be tested without opening a photo. Answers
 * have to be armed before the action that opens the dialog, because a modal dialog holds the
 * caller until it is closed. Tables of rows feed the tests that repeat one scenario over several
 * ways of closing, answers or states.
 */
#include "testsupport.h"

#include "application.h"
#include "marksanswers.h"
#include "marksfile.h"
#include "recentfiles.h"
#include "recoverywriter.h"
#include "settingsdlg.h"
#include "signalrecorder.h"
#include "tooldriver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileOpenEvent>
#include <QFormLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// The data rows and comparisons carry these as int, so Qt Test can store and print them without
// the enum being registered as a metatype.
enum Kind { None, Important, Unimportant };

// What a layer pair says of one pixel.
Kind kindAt(const MarkLayers &marks, const QPoint &pixel)
{
    // The match is exact, so a shade near the colour counts as no mark. The important layer is
    // asked first, so a pixel set in both layers would read as Important; wellFormed() is what
    // rules out such a pair.
    if (marks.important.pixel(pixel) == MarkLayers::importantColor)
        return Important;
    if (marks.unimportant.pixel(pixel) == MarkLayers::unimportantColor)
        return Unimportant;
    return None;
}

// True when the layers hold nothing but their own colour and 0, never both
// marks on one pixel, and the bounds enclose exactly the marks.
bool wellFormed(const MarkLayers &marks)
{
    int importantCount = 0;
    int unimportantCount = 0;
    // A top left of (-1, -1) is taken as the sign of a foreign value in the layer. It can't be
    // mistaken for an empty box, since a default QRect has its top left at (0, 0), nor for a real
    // one, since pixels start at 0.
    const QRect important = markedBox(marks.important, MarkLayers::importantColor, &importantCount);
    const QRect unimportant = markedBox(marks.unimportant, MarkLayers::unimportantColor, &unimportantCount);
    if (important.topLeft() == QPoint(-1, -1) || unimportant.topLeft() == QPoint(-1, -1))
        return false;
    // Other colours are ruled out by now, so a nonzero value is enough to tell a mark. The loop
    // runs over the important layer's size and reads both, so it needs layers of equal size.
    for (int y = 0; y < marks.important.height(); ++y) {
        for (int x = 0; x < marks.important.width(); ++x) {
            if (marks.important.pixel(x, y) && marks.unimportant.pixel(x, y))
                return false;
        }
    }
    // The bounds must be equal, not merely wide enough. Painted marks may have wider bounds, so
    // this check is applied to loaded or converted marks and not to a snapshot taken straight
    // after painting.
    return marks.important.format() == QImage::Format_ARGB32
        && marks.unimportant.format() == QImage::Format_ARGB32
        && important == marks.importantBounds && unimportant == marks.unimportantBounds;
}

} // namespace

// Marks files in the window: Save Marks and Load Marks, the loose reading
// of masks painted elsewhere, undo of a load, and the question before
// unsaved marks are thrown away.
class MarksTest : public QObject, private ToolDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row as well as around each plain test, so
    // a row starts with a new window and can't rely on what the row before it left there.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data by name alone; renaming one
    // without the other leaves the test without its rows.
    void defaultName_data();
    void defaultName();
    void dominance_data();
    void dominance();
    void saveThenLoadGivesLayersBack();
    void looseMaskRead();
    void otherSizeRefused_data();
    void otherSizeRefused();
    void undoOfLoad();
    void loadsKeepNoFileOpen();
    void actionsFollowDocument();
    void prompt_data();
    void prompt();
    void cancelledSaveDialogKeepsEverything();
    void noPrompt_data();
    void noPrompt();
    void changedSinceKept_data();
    void changedSinceKept();
    void imagePromptFollows_data();
    void imagePromptFollows();
    void preference();

private:
    QString writePicture(const QString &name, const QSize &size);
    void openPhoto(const QSize &size = QSize(240, 160));
    void paintMarks();
    MarkLayers canvasMarks() const;
    bool closeBy(const QString &how);
    // Shared by the tables of prompt() and imagePromptFollows(). Each entry must be a word
    // closeBy() handles, since an unknown one ends the whole run in qFatal().
    static const QStringList closingWays;

    // Path of the picture openPhoto() wrote last, kept so that a test can open it again or check
    // that the window still shows it.
    QString photo;
};

void MarksTest::initTestCase()
{
    // Exit closes every window; the next test opens its own.
    QApplication::setQuitOnLastWindowClosed(false);
}

void MarksTest::init()
{
    // Cleared before the window opens, because a new window takes up stored settings. Otherwise
    // the switched-off question that preference() stores would silence the prompts in later tests.
    QSettings().clear();
    openWindow();
    activateWindow();
}

void MarksTest::cleanup()
{
    // The "paste" way of closing leaves a picture on the clipboard, which must not reach the next
    // test.
    closeWindow();
    QGuiApplication::clipboard()->clear();
}

QString MarksTest::writePicture(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    // The corner block keeps the picture from being one flat colour; for 240 x 160 it is 80 x 53.
    // The suffix of the name decides the file format.
    painter.fillRect(QRect(QPoint(0, 0), size / 3), QColor(200, 120, 40));
    painter.end();
    const QString path = folder.filePath(name);
    image.save(path);
    return path;
}

void MarksTest::openPhoto(const QSize &size)
{
    // The name is the same each time, so a later call replaces the file.
    // saveThenLoadGivesLayersBack() relies on it when it expects photo-marks.png to be offered.
    photo = writePicture("photo.jpg", size);
    window->loadFile(photo);
    // A failed check in a helper like this records the failure but returns from the helper only;
    // the calling test goes on to its next line.
    QVERIFY(canvas->image());
}

// An important marker stroke and an unimportant lasso that it partly covers.
void MarksTest::paintMarks()
{
    // The order matters: the lasso area spans x 20 to 139 and the marker area x 100 to 209, so
    // they meet at x 100 to 139 within y 60 to 89, and the later important stroke wins there.
    // Afterwards the important kind stays chosen, so tests that paint more choose their kind
    // again.
    chooseKind(false);
    QVERIFY(markArea(Tool::Lasso, QRect(20, 20, 120, 90)));
    chooseKind(true);
    QVERIFY(markArea(Tool::Marker, QRect(100, 60, 110, 30)));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isValid());
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isValid());
}

MarkLayers MarksTest::canvasMarks() const
{
    MarkLayers marks;
    // copy() gives the snapshot pixels of its own, so it stays as it was while the canvas is
    // painted on, undone or loaded over.
    marks.important = canvas->layer(ScribbleArea::Important)->copy();
    marks.unimportant = canvas->layer(ScribbleArea::Unimportant)->copy();
    marks.importantBounds = canvas->bounds(ScribbleArea::Important);
    marks.unimportantBounds = canvas->bounds(ScribbleArea::Unimportant);
    return marks;
}

void MarksTest::defaultName_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("marks");

    QTest::newRow("photo.jpg") << "/pictures/photo.jpg" << "/pictures/photo-marks.png";
    // Only the last suffix is dropped: my.photo.tif keeps "my.photo". The folder stays, and the
    // result is a PNG whatever the picture's format was.
    QTest::newRow("two dots") << "/pictures/my.photo.tif" << "/pictures/my.photo-marks.png";
    QTest::newRow("no suffix") << "/pictures/scan" << "/pictures/scan-marks.png";
}

void MarksTest::defaultName()
{
    QFETCH(QString, image);
    QFETCH(QString, marks);
    QCOMPARE(marksFileName(image), marks);
}

void MarksTest::dominance_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<int>("kind");

    QTest::newRow("our green") << qRgba(0, 255, 0, 255) << int(Important);
    QTest::newRow("our red") << qRgba(255, 0, 0, 255) << int(Unimportant);
    QTest::newRow("transparent") << qRgba(0, 0, 0, 0) << int(None);
    // A colour need not be pure. Here green leads the stronger of the other two channels by 110 -
    // 30 = 80, which is enough.
    QTest::newRow("dark green") << qRgba(20, 110, 30, 255) << int(Important);
    QTest::newRow("pale red") << qRgba(250, 150, 160, 255) << int(Unimportant);
    QTest::newRow("orange") << qRgba(255, 140, 0, 255) << int(Unimportant);
    QTest::newRow("yellow") << qRgba(255, 255, 0, 255) << int(None);
    // Green leads red by 190 - 140 = 50, short of the lead of 64 that the next rows pin down.
    QTest::newRow("olive, green barely ahead") << qRgba(140, 190, 0, 255) << int(None);
    // The quarter is one of the full channel range, not of the colour itself: 164 - 100 = 64 is a
    // mark, and 163 - 100 = 63 in the next row is not.
    QTest::newRow("green ahead by a quarter") << qRgba(100, 164, 90, 255) << int(Important);
    QTest::newRow("green ahead by less") << qRgba(100, 163, 90, 255) << int(None);
    QTest::newRow("red ahead by a quarter") << qRgba(200, 136, 20, 255) << int(Unimportant);
    // The lead is measured against the stronger of the other two channels. Blue gives 200 - 137 =
    // 63 and so no mark, although red is 180 ahead of green.
    QTest::newRow("red ahead by less") << qRgba(200, 20, 137, 255) << int(None);
    QTest::newRow("grey") << qRgba(128, 128, 128, 255) << int(None);
    QTest::newRow("white") << qRgba(255, 255, 255, 255) << int(None);
    QTest::newRow("blue") << qRgba(0, 0, 255, 255) << int(None);
    QTest::newRow("cyan") << qRgba(0, 255, 255, 255) << int(None);
    // Opacity has a limit of its own, apart from the colour: alpha 128 still counts and 127 does
    // not, however pure the green is.
    QTest::newRow("green, half opaque") << qRgba(0, 255, 0, 128) << int(Important);
    QTest::newRow("green, nearly transparent") << qRgba(0, 255, 0, 127) << int(None);
    QTest::newRow("red, faint edge") << qRgba(255, 0, 0, 40) << int(None);
}

void MarksTest::dominance()
{
    QFETCH(QRgb, pixel);
    QFETCH(int, kind);

    // The other five pixels are transparent, so whatever mark or bounds come out must stem from
    // the one pixel at (1, 1).
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(0);
    picture.setPixel(1, 1, pixel);
    const MarkLayers marks = marksFromPicture(picture);
    QCOMPARE(int(kindAt(marks, QPoint(1, 1))), kind);
    QVERIFY(wellFormed(marks));
    // Bounds are valid exactly for the layer that got the pixel; for None both have to be invalid.
    QCOMPARE(marks.importantBounds.isValid(), kind == Important);
    QCOMPARE(marks.unimportantBounds.isValid(), kind == Unimportant);
}

void MarksTest::saveThenLoadGivesLayersBack()
{
    openPhoto();
    paintMarks();
    const MarkLayers painted = canvasMarks();

    QString offered;
    const QString path = folder.filePath("kept-marks.png");
    // The answer also copies the name the dialog proposed into offered, so the default can be
    // checked although the file goes to another path.
    answerFileDialog(path, &offered);
    inside(window).saveMarksAct()->trigger();
    QCOMPARE(offered, folder.filePath("photo-marks.png"));
    QCOMPARE(window->statusBar()->currentMessage(), QString("Marks saved"));

    // The file itself: the image's size, the two colours and transparency.
    const QImage file(path);
    QCOMPARE(file.size(), QSize(240, 160));
    QSet<QRgb> values;
    for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x)
            values.insert(file.pixel(x, y));
    }
    // Comparing sets checks both directions: each of the three values occurs, and no blended or
    // altered colour has crept in on the way to the file.
    QCOMPARE(values, QSet<QRgb>({0u, MarkLayers::importantColor, MarkLayers::unimportantColor}));

    // Saved: closing does not ask. The photo opened again has no marks
    // until they are loaded.
    bool asked = false;
    // The dialog is dismissed if it does appear, so a wrong question ends in a failed check rather
    // than in a test that hangs.
    answerModal<MessageDlg>([&asked](MessageDlg *dialog) {
        asked = true;
        dialog->reject();
    });
    inside(window).closeAct()->trigger();
    QVERIFY(!asked);
    QVERIFY(!canvas->image());
    window->loadFile(photo);
    QVERIFY(!canvas->hasMarks());

    loadMarksThroughWindow(window, path);
    const MarkLayers loaded = canvasMarks();
    QCOMPARE(loaded.important, painted.important);
    QCOMPARE(loaded.unimportant, painted.unimportant);
    // The bounds of painted marks may be wider than the marks; loaded ones fit them.
    QVERIFY(wellFormed(loaded));
    QVERIFY(painted.importantBounds.contains(loaded.importantBounds));
    QVERIFY(painted.unimportantBounds.contains(loaded.unimportantBounds));
    // The reopened photo began with an empty history, so the load of both layers has to be a
    // single step.
    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(inside(window).clearSelectionAct()->isEnabled());
    // Marks are kept apart from the picture: loading them must not make the image count as
    // modified.
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusBar()->currentMessage(), QString("Marks loaded"));
}

void MarksTest::looseMaskRead()
{
    openPhoto();
    // Painted elsewhere: soft edges, a grey note, a yellow scribble, a blue
    // frame and a green area that half covers a red one.
    QImage mask(240, 160, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    // Antialiasing gives the ellipses partly transparent edge pixels, which is what the alpha
    // limit has to sort out.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 30, 20));
    painter.drawEllipse(QRect(10, 10, 100, 80));
    painter.setBrush(QColor(30, 200, 60));
    painter.drawEllipse(QRect(80, 40, 120, 100));
    painter.fillRect(QRect(200, 5, 30, 20), QColor(128, 128, 128));
    painter.fillRect(QRect(5, 120, 40, 30), QColor(250, 240, 10));
    painter.setPen(QPen(QColor(20, 40, 230), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(1, 1, 237, 157));
    painter.end();
    const QString path = folder.filePath("painted.png");
    QVERIFY(mask.save(path));

    loadMarksThroughWindow(window, path);
    const MarkLayers loaded = canvasMarks();
    QVERIFY(wellFormed(loaded));
    // The red ellipse has its centre at (60, 50) with radii 50 and 40, and the green one at (140,
    // 90) with radii 60 and 50. So (30, 50) is red alone and (140, 90) green alone. (95, 60) lies
    // in both: 0.49 + 0.06 is below 1 for red, and 0.56 + 0.36 is below 1 for green.
    QCOMPARE(int(kindAt(loaded, QPoint(30, 50))), int(Unimportant));
    QCOMPARE(int(kindAt(loaded, QPoint(140, 90))), int(Important));
    // Where green covers red, green counts.
    QCOMPARE(int(kindAt(loaded, QPoint(95, 60))), int(Important));
    QCOMPARE(int(kindAt(loaded, QPoint(215, 15))), int(None));
    // Yellow fails because its two strong channels are too close: 250 - 240 = 10. The points after
    // it lie on the blue frame and on untouched ground.
    QCOMPARE(int(kindAt(loaded, QPoint(20, 135))), int(None));
    QCOMPARE(int(kindAt(loaded, QPoint(2, 80))), int(None));
    QCOMPARE(int(kindAt(loaded, QPoint(230, 150))), int(None));
    // The soft edges go to one side or the other, never both.
    QVERIFY(QRect(8, 8, 104, 84).contains(loaded.unimportantBounds));
    // The allowed box is the ellipse's rectangle widened by 2 pixels on each side: 80 - 2 = 78 and
    // 120 + 4 = 124. That leaves room for the soft edge but not for stray marks.
    QVERIFY(QRect(78, 38, 124, 104).contains(loaded.importantBounds));

    // A JPEG of the same mask changes its colours a little; it reads the same
    // where the colours are clear.
    QImage flat(mask.size(), QImage::Format_RGB32);
    // JPEG has no transparency, so the mask needs a ground. Black has equal channels and therefore
    // reads as no mark.
    flat.fill(Qt::black);
    // The painter is a temporary that ends with this statement, so the picture is finished before
    // it is saved.
    QPainter(&flat).drawImage(0, 0, mask);
    const QString jpeg = folder.filePath("painted.jpg");
    QVERIFY(flat.save(jpeg, "JPEG", 90));
    loadMarksThroughWindow(window, jpeg);
    const MarkLayers fromJpeg = canvasMarks();
    QVERIFY(wellFormed(fromJpeg));
    QCOMPARE(int(kindAt(fromJpeg, QPoint(30, 50))), int(Unimportant));
    QCOMPARE(int(kindAt(fromJpeg, QPoint(140, 90))), int(Important));
    QCOMPARE(int(kindAt(fromJpeg, QPoint(215, 15))), int(None));
}

void MarksTest::otherSizeRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    // One column too many, 241 against 240, is already refused; nothing is cropped or scaled to
    // fit.
    QTest::newRow("wider") << "wider.png" << "The marks in %1 do not fit this image.";
    // 160 x 240 has as many pixels as the photo, so a check of the pixel count alone would let it
    // through.
    QTest::newRow("turned") << "turned.png" << "The marks in %1 do not fit this image.";
    QTest::newRow("not a picture") << "notes.png" << "Cannot read file %1.";
}

void MarksTest::otherSizeRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, message);

    writePicture("wider.png", QSize(241, 160));
    writePicture("turned.png", QSize(160, 240));
    QFile notes(folder.filePath("notes.png"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture\n");
    notes.close();

    openPhoto();
    paintMarks();
    const MarkLayers before = canvasMarks();
    const int steps = canvas->undoStack()->count();

    const QString path = folder.filePath(file);
    QStringList texts;
    answerMessage("OK", &texts);
    loadMarksThroughWindow(window, path);
    // A list of one text also shows that the refusal brings just one message.
    QCOMPARE(texts, QStringList(message.arg(path)));

    const MarkLayers after = canvasMarks();
    QCOMPARE(after.important, before.important);
    QCOMPARE(after.unimportant, before.unimportant);
    QCOMPARE(after.importantBounds, before.importantBounds);
    QCOMPARE(after.unimportantBounds, before.unimportantBounds);
    // A refused load must not add a step, not even one that changes nothing, or undo would seem to
    // do nothing once.
    QCOMPARE(canvas->undoStack()->count(), steps);
    // Still unsaved.
    QVERIFY(!canvas->undoStack()->isClean());
}

void MarksTest::undoOfLoad()
{
    openPhoto();
    const QString path = folder.filePath("other-marks.png");
    MarkLayers other = MarkLayers::empty(QSize(240, 160));
    QPainter(&other.important).fillRect(QRect(10, 100, 50, 40), QColor::fromRgba(MarkLayers::importantColor));
    QPainter(&other.unimportant).fillRect(QRect(150, 10, 60, 30), QColor::fromRgba(MarkLayers::unimportantColor));
    // Each painter above was a temporary and is gone by now, so both images are complete when the
    // layers are settled and written.
    other.settle();
    QString reason;
    QVERIFY2(writeMarksFile(path, other, reason), qPrintable(reason));

    paintMarks();
    const MarkLayers painted = canvasMarks();
    const int steps = canvas->undoStack()->count();

    loadMarksThroughWindow(window, path);
    // Replacing both layers is one step, so a single undo below brings back both.
    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    MarkLayers loaded = canvasMarks();
    QCOMPARE(loaded.important, other.important);
    QCOMPARE(loaded.unimportant, other.unimportant);
    QCOMPARE(loaded.importantBounds, QRect(10, 100, 50, 40));
    QCOMPARE(loaded.unimportantBounds, QRect(150, 10, 60, 30));

    inside(window).undoAct()->trigger();
    const MarkLayers undone = canvasMarks();
    QCOMPARE(undone.important, painted.important);
    QCOMPARE(undone.unimportant, painted.unimportant);
    // The painted bounds may be wider than the marks, so undo has to restore them as they were;
    // fitting them anew could give another box.
    QCOMPARE(undone.importantBounds, painted.importantBounds);
    QCOMPARE(undone.unimportantBounds, painted.unimportantBounds);

    inside(window).redoAct()->trigger();
    loaded = canvasMarks();
    QCOMPARE(loaded.important, other.important);
    QCOMPARE(loaded.unimportant, other.unimportant);
    QCOMPARE(loaded.importantBounds, QRect(10, 100, 50, 40));

    // Back to before anything was painted: no marks, nothing to clear.
    while (canvas->undoStack()->canUndo())
        inside(window).undoAct()->trigger();
    QVERIFY(!canvas->hasMarks());
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant)));
    QVERIFY(!inside(window).clearSelectionAct()->isEnabled());
    QVERIFY(!window->isWindowModified());
}

// A long history of loads keeps its pieces in files, none of them open.
void MarksTest::loadsKeepNoFileOpen()
{
    openPhoto();
    const QString path = folder.filePath("repeated-marks.png");
    MarkLayers marks = MarkLayers::empty(QSize(240, 160));
    QPainter(&marks.important).fillRect(QRect(30, 30, 40, 40), QColor::fromRgba(MarkLayers::importantColor));
    marks.settle();
    QString reason;
    QVERIFY2(writeMarksFile(path, marks, reason), qPrintable(reason));

    // One load comes before the count, so that whatever stays open from a first load belongs to
    // the baseline.
    loadMarksThroughWindow(window, path);
    // The recovery files are written on a thread of their own, each closed at once.
    inside(window).document().recoveryWriter()->waitUntilWritten();
    // Counted only after the writer is done; a file still being written would hold a descriptor
    // and blur the comparison.
    const int descriptors = openDescriptorCount();
    for (int i = 0; i < 30; ++i)
        loadMarksThroughWindow(window, path);
    // Half of the loads are undone, so the history holds steps on both its undo and its redo side
    // when the descriptors are counted again.
    for (int i = 0; i < 15; ++i)
        inside(window).undoAct()->trigger();
    inside(window).document().recoveryWriter()->waitUntilWritten();
    QCOMPARE(openDescriptorCount(), descriptors);
}

void MarksTest::actionsFollowDocument()
{
    QVERIFY(!inside(window).saveMarksAct()->isEnabled());
    QVERIFY(!inside(window).loadMarksAct()->isEnabled());
    openPhoto(QSize(900, 600));
    QVERIFY(inside(window).saveMarksAct()->isEnabled());
    QVERIFY(inside(window).loadMarksAct()->isEnabled());

    // Off while a resize reads the marks.
    SignalRecorder progress(window, &MainWindow::progress);
    // Both recorders are set up before the resize is triggered, so a signal sent early is not
    // missed.
    SignalRecorder finished(inside(window).resizeThread());
    answerModal<ResizeDlg>([](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(400);
        dialog->accept();
    });
    inside(window).resizeAct()->trigger();
    // The first progress signal shows that the resize is really running; without the wait the
    // actions might be checked too soon. The larger picture, 900 x 600, gives the resize enough
    // work to be caught in the act.
    QVERIFY(progress.wait(20000));
    QVERIFY(!inside(window).saveMarksAct()->isEnabled());
    QVERIFY(!inside(window).loadMarksAct()->isEnabled());
    // The slot has to refuse by itself too, since a direct call does not pass through the disabled
    // action.
    QVERIFY(!window->saveMarks());
    inside(window).progressDialog()->findChild<QPushButton *>()->click();
    // The thread may have finished before this line, and then waiting for another signal would run
    // into the timeout; hence the look at the count first.
    QVERIFY(finished.count() || finished.wait(20000));
    // Retried, because the window handles the end of the resize in the event loop, some time after
    // the thread's signal.
    QTRY_VERIFY(inside(window).saveMarksAct()->isEnabled());
    QVERIFY(inside(window).loadMarksAct()->isEnabled());

    inside(window).closeAct()->trigger();
    QVERIFY(!inside(window).saveMarksAct()->isEnabled());
    QVERIFY(!inside(window).loadMarksAct()->isEnabled());
}

// Closes or replaces the document the way a user can: "close" (the Close
// action), "open", "recent", "drop" or "file open" (another file by each way
// in), "paste", "exit" (the Exit action) or "window" (the window's close
// button); true when the document went.
bool MarksTest::closeBy(const QString &how)
{
    if (how == "close") {
        inside(window).closeAct()->trigger();
        return !canvas->image();
    }
    if (how == "paste") {
        // 60 x 30 matches no size used for a photo here, so the size alone tells whether the paste
        // replaced the document. After a refusal the old image is still there.
        QGuiApplication::clipboard()->setImage(QImage(60, 30, QImage::Format_RGB32));
        inside(window).pasteAct()->trigger();
        return canvas->image()->size() == QSize(60, 30);
    }
    if (how == "exit") {
        inside(window).exitAct()->trigger();
        return !window->isVisible();
    }
    if (how == "window")
        return window->close();

    // Written only for the ways that bring in another file; the ways above have returned by now.
    const QString other = writePicture("other.png", QSize(50, 40));
    if (how == "open") {
        window->loadFile(other);
    } else if (how == "recent") {
        // The entry is added and the menu refreshed just before, since the test triggers the first
        // action and relies on it being this file.
        RecentFiles::add(other);
        inside(window).updateRecentFileActions();
        inside(window).recentFilesMenu()->actions().first()->trigger();
    } else if (how == "drop") {
        // Both events keep a pointer to this data, so it has to outlive them. The enter event goes
        // first, as in a real drag.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
    } else if (how == "file open") {
        auto *application = qobject_cast<Application *>(qApp);
        // The application knows the window only for the length of this event; cleared again, it
        // can't pass a later event to a window that has been closed.
        application->mainWindow = window;
        QFileOpenEvent event(other);
        QCoreApplication::sendEvent(qApp, &event);
        application->mainWindow = nullptr;
    } else {
        qFatal("no way to close by %s", qPrintable(how));
    }
    // Compared in canonical form, because the temporary folder may be reached through a symbolic
    // link. A refused replacement leaves the old path and gives false.
    return window->windowFilePath() == QFileInfo(other).canonicalFilePath();
}

const QStringList MarksTest::closingWays = {"close", "open", "recent", "drop", "file open",
                                            "paste", "exit", "window"};

void MarksTest::prompt_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");

    // Eight ways with four answers make 32 rows. Escape must act as Cancel, and only Save may
    // leave a file.
    for (const QString &how : closingWays) {
        const QByteArray name = how.toUtf8();
        QTest::addRow("%s, Save", name.constData()) << how << "Save" << true << true;
        QTest::addRow("%s, Discard", name.constData()) << how << "Discard" << true << false;
        QTest::addRow("%s, Cancel", name.constData()) << how << "Cancel" << false << false;
        QTest::addRow("%s, Escape", name.constData()) << how << "Escape" << false << false;
    }
}

void MarksTest::prompt()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saves);

    openPhoto();
    paintMarks();
    const MarkLayers painted = canvasMarks();
    // The row's name makes the path, so "drop, Save" gives drop-Save.png. A file left by another
    // row then can't satisfy the check for existence, and the save dialog has nothing to replace.
    const QString path = folder.filePath(QString(QTest::currentDataTag()).replace(", ", "-") + ".png");

    QStringList texts;
    // The file dialog is answered only after Save, as the other answers must not open one.
    answerMessage(answer, &texts, [&] {
        if (answer == "Save")
            answerFileDialog(path);
    });
    const bool closed = closeBy(how);

    // Just one question: the photo itself is unmodified, so the image must not ask as well.
    QCOMPARE(texts, QStringList("Save the marks?"));
    QCOMPARE(closed, closes);
    QCOMPARE(QFile::exists(path), saves);
    if (saves) {
        MarkLayers saved;
        QCOMPARE(readMarksFile(path, QSize(240, 160), saved), MarksFileStatus::Read);
        QCOMPARE(saved.important, painted.important);
        QCOMPARE(saved.unimportant, painted.unimportant);
    }
    // A refused close has to leave everything: the picture, its path and both layers, pixel for
    // pixel.
    if (!closes) {
        QCOMPARE(canvas->image()->size(), QSize(240, 160));
        QCOMPARE(window->windowFilePath(), QFileInfo(photo).canonicalFilePath());
        QCOMPARE(*canvas->layer(ScribbleArea::Important), painted.important);
        QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), painted.unimportant);
    }
}

void MarksTest::cancelledSaveDialogKeepsEverything()
{
    openPhoto();
    paintMarks();
    QStringList texts;
    // Save followed by a cancelled file dialog counts as Cancel for the close. Going on would lose
    // marks the user had just asked to keep.
    answerMessage("Save", &texts, [] { cancelFileDialog(); });
    inside(window).closeAct()->trigger();
    QCOMPARE(texts, QStringList("Save the marks?"));
    QCOMPARE(canvas->image()->size(), QSize(240, 160));
    QVERIFY(canvas->hasMarks());
    QVERIFY(!canvas->undoStack()->isClean());
}

void MarksTest::noPrompt_data()
{
    QTest::addColumn<QString>("state");
    for (const char *state : {"no marks", "saved", "loaded", "undone to saved", "undone to none",
                              "all erased", "cleared", "asking off", "resized"})
        QTest::newRow(state) << state;
}

void MarksTest::noPrompt()
{
    QFETCH(QString, state);

    openPhoto(QSize(300, 200));
    if (state != "no marks")
        paintMarks();
    const QString path = folder.filePath(state + "-marks.png");
    // For "undone to saved" a further stroke is added and undone below, so the history stands
    // again where the marks were saved.
    if (state == "saved" || state == "undone to saved")
        saveMarksThroughWindow(window, path);
    if (state == "undone to saved") {
        chooseKind(false);
        QVERIFY(markArea(Tool::Marker, QRect(200, 150, 60, 20)));
        inside(window).undoAct()->trigger();
    }
    if (state == "loaded") {
        QString reason;
        // Written straight to the file and not through the window, so only the load can make the
        // marks count as kept.
        QVERIFY2(writeMarksFile(path, canvasMarks(), reason), qPrintable(reason));
        loadMarksThroughWindow(window, path);
    }
    if (state == "undone to none") {
        while (canvas->undoStack()->canUndo())
            inside(window).undoAct()->trigger();
    }
    if (state == "all erased") {
        choose(Tool::Eraser);
        // A size of 500 exceeds the 300 x 200 picture, so one sweep along its middle is enough for
        // each kind.
        setMarkerSize(500);
        for (bool important : {true, false}) {
            chooseKind(important);
            QVERIFY(press(QPoint(10, 100)) && move(QPoint(290, 100)) && release(QPoint(290, 100)));
        }
        QVERIFY(!canvas->hasMarks());
    }
    // Erased or cleared marks have a changed history but nothing left to lose, so a changed
    // history alone must not raise the question.
    if (state == "cleared")
        inside(window).clearSelectionAct()->trigger();
    if (state == "asking off")
        inside(window).askToSaveMarks() = false;
    QStringList texts;
    if (state == "resized") {
        resizeThroughWindow(window, QSize(250, 200));
        // The resized image is modified: only its own question comes.
        answerMessage("No", &texts);
    } else {
        // Armed although no question is due: if one came, its text would be recorded and Cancel
        // would keep the image, failing both checks below.
        answerMessage("Cancel", &texts);
    }

    inside(window).closeAct()->trigger();
    if (state == "resized")
        QCOMPARE(texts, QStringList("The image has been modified.\nDo you want to save your changes?"));
    else
        QCOMPARE(texts, QStringList());
    QVERIFY(!canvas->image());
}

void MarksTest::changedSinceKept_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("asks");

    for (const char *kept : {"saved", "loaded"}) {
        // Only the first two of the five endings leave marks that differ from the kept ones; the
        // other three come back to the kept state by a detour.
        QTest::addRow("%s, painted more", kept) << kept << "painted more" << true;
        QTest::addRow("%s, undone past it", kept) << kept << "undone past it" << true;
        QTest::addRow("%s, undone and redone", kept) << kept << "undone and redone" << false;
        QTest::addRow("%s, resized and undone", kept) << kept << "resized and undone" << false;
        QTest::addRow("%s, cleared and undone", kept) << kept << "cleared and undone" << false;
    }
}

// Marks count as changed by where the history stands against where they
// were saved or loaded, whatever happened in between.
void MarksTest::changedSinceKept()
{
    QFETCH(QString, kept);
    QFETCH(QString, then);
    QFETCH(bool, asks);

    openPhoto();
    paintMarks();
    // A name of its own: the save dialog would ask before replacing a file.
    const QString path = folder.filePath(QString(QTest::currentDataTag()).replace(", ", "-") + ".png");
    if (kept == "saved") {
        saveMarksThroughWindow(window, path);
    } else {
        MarkLayers other = MarkLayers::empty(QSize(240, 160));
        QPainter(&other.unimportant).fillRect(QRect(150, 100, 60, 40), QColor::fromRgba(MarkLayers::unimportantColor));
        other.settle();
        QString reason;
        QVERIFY2(writeMarksFile(path, other, reason), qPrintable(reason));
        loadMarksThroughWindow(window, path);
    }
    // Taken after the save or load, as the state that the endings without a question must reach
    // again.
    const MarkLayers keptMarks = canvasMarks();

    if (then == "painted more") {
        chooseKind(true);
        QVERIFY(markArea(Tool::Marker, QRect(200, 120, 30, 20)));
    } else if (then == "undone past it") {
        // After a save this takes back the last painting, and after a load the load itself. Either
        // way marks remain that are not the kept ones.
        inside(window).undoAct()->trigger();
    } else if (then == "undone and redone") {
        inside(window).undoAct()->trigger();
        inside(window).redoAct()->trigger();
    } else if (then == "resized and undone") {
        resizeThroughWindow(window, QSize(220, 160));
        // A resize drops the marks, so the undo that follows has to bring back both the old size
        // and the kept marks.
        QVERIFY(!canvas->hasMarks());
        inside(window).undoAct()->trigger();
    } else if (then == "cleared and undone") {
        inside(window).clearSelectionAct()->trigger();
        inside(window).undoAct()->trigger();
    }
    if (!asks) {
        QCOMPARE(*canvas->layer(ScribbleArea::Important), keptMarks.important);
        QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), keptMarks.unimportant);
    }

    // Cancel ends the close at the first question, whichever it is: after
    // an undone resize the image stays modified and has its own.
    QStringList texts;
    answerMessage("Cancel", &texts);
    inside(window).closeAct()->trigger();
    // value(0) gives an empty string when no question came, which compares as false, just as the
    // image's own question does.
    QCOMPARE(texts.value(0) == "Save the marks?", asks);
}

void MarksTest::imagePromptFollows_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("marksAnswer");
    QTest::addColumn<QString>("imageAnswer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("closes");

    for (const QString &how : closingWays) {
        const QByteArray name = how.toUtf8();
        // With Save the second answer is Cancel, which keeps the document open so that the test
        // can close it a second time.
        QTest::addRow("%s: Discard, No", name.constData()) << how << "Discard" << "No" << 2 << true;
        QTest::addRow("%s: Save, Cancel", name.constData()) << how << "Save" << "Cancel" << 2 << false;
    }
    QTest::newRow("close: Discard, Cancel") << "close" << "Discard" << "Cancel" << 2 << false;
    // Cancel on the marks ends the attempt, so the image's question is never reached and needs no
    // answer.
    QTest::newRow("close: Cancel") << "close" << "Cancel" << "" << 1 << false;
}

// A resized image with marks painted since: first the marks, then the image.
void MarksTest::imagePromptFollows()
{
    QFETCH(QString, how);
    QFETCH(QString, marksAnswer);
    QFETCH(QString, imageAnswer);
    QFETCH(int, prompts);
    QFETCH(bool, closes);

    openPhoto();
    // Resized before painting, because a resize drops the marks. The painted areas end at y 109
    // and so still fit the new height of 140.
    resizeThroughWindow(window, QSize(240, 140));
    QVERIFY(window->isWindowModified());
    paintMarks();
    // Runs of characters other than letters, digits and underscores become one hyphen: "file open:
    // Save, Cancel" gives file-open-Save-Cancel.png.
    const QString path = folder.filePath(QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-") + ".png");

    QStringList texts;
    // The image's answer is armed from within the first question. Both add to the same list, so
    // the comparison below checks their order as well as their number.
    answerMessage(marksAnswer, &texts, [&] {
        if (marksAnswer == "Save")
            answerFileDialog(path);
        if (!imageAnswer.isEmpty())
            answerMessage(imageAnswer, &texts);
    });
    QCOMPARE(closeBy(how), closes);

    const QStringList expected = {"Save the marks?",
                                  "The image has been modified.\nDo you want to save your changes?"};
    QCOMPARE(texts, expected.mid(0, prompts));
    QCOMPARE(QFile::exists(path), marksAnswer == "Save");
    if (!closes) {
        QCOMPARE(canvas->image()->size(), QSize(240, 140));
        QVERIFY(window->isWindowModified());
        QVERIFY(canvas->hasMarks());
    }
    if (marksAnswer == "Save") {
        // The marks are saved now; the next try asks about the image only.
        texts.clear();
        answerMessage("No", &texts);
        // Cancelling the image's question must not undo the save of the marks that came before it.
        QVERIFY(closeBy(how));
        QCOMPARE(texts, expected.mid(1));
    }
}

void MarksTest::preference()
{
    // The settings were cleared in init(), so this is the default.
    QCOMPARE(inside(window).askToSaveMarks(), true);

    bool shown = false;
    QString label;
    // The dialog's values are only noted here and checked afterwards: a check failing inside the
    // lambda would return before accept() and leave the dialog open.
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shown = dialog->askSaveMarksCheck->isChecked();
        auto *form = dialog->findChild<QFormLayout *>();
        if (auto *item = form->labelForField(dialog->askSaveMarksCheck))
            label = qobject_cast<QLabel *>(item)->text();
        // Space toggles the focused box as a user would, from on to off.
        QTest::keyClick(dialog->askSaveMarksCheck, Qt::Key_Space);
        dialog->accept();
    });
    inside(window).preferencesAct()->trigger();
    QVERIFY(shown);
    QCOMPARE(label, QString("Ask to save marks"));
    QCOMPARE(inside(window).askToSaveMarks(), false);

    // Written out before the window is closed, so the stored value can be checked apart from the
    // new window that reads it back.
    inside(window).writeSettings();
    QCOMPARE(QSettings().value("Settings/AskToSaveMarks").toBool(), false);
    closeWindow();
    openWindow();
    activateWindow();
    QCOMPARE(inside(window).askToSaveMarks(), false);

    // Off: unsaved marks go without a word.
    openPhoto();
    paintMarks();
    QStringList texts;
    answerMessage("Cancel", &texts);
    inside(window).closeAct()->trigger();
    QCOMPARE(texts, QStringList());
    QVERIFY(!canvas->image());
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included at its end.
MORPHANE_TEST_MAIN(MarksTest)
#include "tst_marks.moc"
