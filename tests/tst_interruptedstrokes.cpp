#include "testsupport.h"

#include "imagechangecommand.h"
#include "marksanswers.h"
#include "tooldriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>

namespace {

enum class Change { UndoStroke, RedoStroke, UndoResize, RedoResize, CloseAndOpen, Paste };

} // namespace

Q_DECLARE_METATYPE(Change)

// What becomes of a stroke or an outline in progress when something else
// happens before its release: the history moves, the image is replaced or
// closed, the release is lost, or the marker size changes.
class InterruptedStrokesTest : public QObject, protected ToolDriver
{
    Q_OBJECT

private slots:
    void init()
    {
        openWindow();
        activateWindow();
    }
    void cleanup() { closeWindow(); }

    void changeDuringStrokeDropsIt_data();
    void changeDuringStrokeDropsIt();
    void strokeLostWithClosedImageLeavesNothing_data();
    void strokeLostWithClosedImageLeavesNothing();
    void pressAfterLostReleaseKeepsBothStrokes();
    void sizeKeyDuringStrokeAppliesToNextStroke_data();
    void sizeKeyDuringStrokeAppliesToNextStroke();
    void newImageDropsUnfinishedPolygon();

private:
    // Records a resize to size as the window does when the engine delivers:
    // one undo step of a clear and the image change.
    void recordResize(const QSize &size);
    // False when the platform gives the key no sequence.
    bool pressKeys(QKeySequence::StandardKey key);
    // Every mark lies inside its layer's bounds.
    bool boundsHoldMarks() const;
};

void InterruptedStrokesTest::recordResize(const QSize &size)
{
    auto *result = new QImage(size, QImage::Format_RGB32);
    result->fill(qRgb(90, 140, 90));
    auto *command = new ImageChangeCommand(canvas);
    canvas->undoStack()->beginMacro(QString());
    canvas->clearMask();
    command->setNewImage(result);
    canvas->undoStack()->push(command);
    canvas->undoStack()->endMacro();
}

bool InterruptedStrokesTest::pressKeys(QKeySequence::StandardKey key)
{
    const QKeySequence sequence(key);
    if (sequence.isEmpty())
        return false;
    QTest::keySequence(window->windowHandle(), sequence);
    return true;
}

bool InterruptedStrokesTest::boundsHoldMarks() const
{
    const QRect important = markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor);
    const QRect unimportant = markedBox(*canvas->layer(ScribbleArea::Unimportant), ScribbleArea::unimportantColor);
    return (important.isNull() || canvas->bounds(ScribbleArea::Important).contains(important))
            && (unimportant.isNull() || canvas->bounds(ScribbleArea::Unimportant).contains(unimportant));
}

void InterruptedStrokesTest::changeDuringStrokeDropsIt_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("marksAfter");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stepsDone");
    QTest::newRow("undo of a stroke") << Change::UndoStroke << false << 1 << 0;
    QTest::newRow("redo of a stroke") << Change::RedoStroke << true << 1 << 1;
    QTest::newRow("undo of a resize") << Change::UndoResize << true << 2 << 1;
    QTest::newRow("redo of a resize") << Change::RedoResize << false << 2 << 2;
    QTest::newRow("close and open") << Change::CloseAndOpen << false << 0 << 0;
    QTest::newRow("paste") << Change::Paste << false << 0 << 0;
}

// The stroke belongs to the layer it was begun on: whatever replaces that
// layer or moves the history first drops it, its live marks included, and
// nothing of it is painted or recorded afterwards.
void InterruptedStrokesTest::changeDuringStrokeDropsIt()
{
    QFETCH(Change, change);
    QFETCH(bool, marksAfter);
    QFETCH(int, steps);
    QFETCH(int, stepsDone);
    showImage(100, 80, 1.0f);
    // Low in the image, so that a layer of the smaller image holds no
    // row of these marks.
    QVERIFY(markArea(Tool::Marker, QRect(10, 55, 80, 10)));
    const QImage marks = canvas->layer(ScribbleArea::Important)->copy();
    QImage pasted(60, 50, QImage::Format_RGB32);
    pasted.fill(qRgb(128, 128, 128));
    QGuiApplication::clipboard()->setImage(pasted);

    if (change == Change::RedoStroke)
        canvas->undoStack()->undo();
    if (change == Change::UndoResize || change == Change::RedoResize)
        recordResize(QSize(60, 50));
    if (change == Change::RedoResize)
        canvas->undoStack()->undo();

    // Down the middle of whichever image shows, across the marks.
    setMarkerSize(8);
    const int bottom = canvas->image()->height() - 5;
    QVERIFY(press(QPoint(30, 5)));
    QVERIFY(move(QPoint(30, bottom / 2)));
    QVERIFY(move(QPoint(30, bottom)));

    switch (change) {
    case Change::UndoStroke:
    case Change::UndoResize:
        QVERIFY(pressKeys(QKeySequence::Undo));
        break;
    case Change::RedoStroke:
    case Change::RedoResize:
        QVERIFY(pressKeys(QKeySequence::Redo));
        break;
    case Change::CloseAndOpen:
        // The marks painted before are unsaved: the close asks about them first.
        answerMessage("Discard", nullptr);
        QVERIFY(pressKeys(QKeySequence::Close));
        QVERIFY(!canvas->image());
        showImage(60, 50, 1.0f);
        break;
    case Change::Paste:
        answerMessage("Discard", nullptr);
        QVERIFY(pressKeys(QKeySequence::Paste));
        break;
    }
    QCOMPARE(canvas->undoStack()->index(), stepsDone);

    // The button is still down: the pointer goes on over the new state,
    // down to the rows of the old marks where the image has them.
    const QPoint end(40, canvas->image()->height() - 10);
    QVERIFY(move(QPoint(20, 10)));
    QVERIFY(move(end));
    QVERIFY(release(end));

    QCOMPARE(canvas->undoStack()->count(), steps);
    QCOMPARE(canvas->undoStack()->index(), stepsDone);
    if (marksAfter)
        QCOMPARE(*canvas->layer(ScribbleArea::Important), marks);
    else
        QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant)));
    QVERIFY(boundsHoldMarks());
}

void InterruptedStrokesTest::strokeLostWithClosedImageLeavesNothing_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("marker") << Tool::Marker;
    QTest::newRow("lasso") << Tool::Lasso;
}

// The image is closed under a stroke and the release, over a canvas without
// an image, reaches no tool. Nothing of the old stroke may come to the next
// image: no undo step, no mark, no bounds for the resize to use as bias.
void InterruptedStrokesTest::strokeLostWithClosedImageLeavesNothing()
{
    QFETCH(Tool, tool);
    showImage(100, 80, 1.0f);
    setMarkerSize(10);
    choose(tool);
    QVERIFY(press(QPoint(20, 20)));
    QVERIFY(move(QPoint(70, 20)));
    QVERIFY(move(QPoint(70, 60)));

    QVERIFY(pressKeys(QKeySequence::Close));
    QVERIFY(!canvas->image());
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        canvas->mapTo(window, canvas->rect().center()));

    showImage(50, 40, 1.0f);
    choose(tool);
    QVERIFY(move(QPoint(25, 20)));
    QVERIFY(move(QPoint(30, 30)));

    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant)));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());
}

// Space held hands the release to the drag-scrolling area, and a press at
// the same spot follows without a move between: the press finds the stroke
// still open. It ends where it was last seen, as at a move without the
// button, so that its live marks stay inside an undo step.
void InterruptedStrokesTest::pressAfterLostReleaseKeepsBothStrokes()
{
    showImage(100, 80, 1.0f);
    setMarkerSize(10);
    QVERIFY(press(QPoint(20, 20)));
    QVERIFY(move(QPoint(70, 20)));
    pressKey(Qt::Key_Space);
    QVERIFY(release(QPoint(70, 20)));
    releaseKey(Qt::Key_Space);
    QVERIFY(press(QPoint(70, 20)));
    QVERIFY(move(QPoint(70, 60)));
    QVERIFY(release(QPoint(70, 60)));

    QCOMPARE(canvas->undoStack()->count(), 2);
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(45, 20)));
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(70, 40)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(45, 40)));
    QVERIFY(boundsHoldMarks());

    canvas->undoStack()->undo();
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(45, 20)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(70, 40)));
    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
}

void InterruptedStrokesTest::sizeKeyDuringStrokeAppliesToNextStroke_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<char>("key");
    QTest::newRow("] from 10") << 10 << ']';
    QTest::newRow("[ from 30") << 30 << '[';
}

// The size a stroke began with holds to its release, on screen, in the layer
// and in its undo step; the new size is the next stroke's.
void InterruptedStrokesTest::sizeKeyDuringStrokeAppliesToNextStroke()
{
    QFETCH(int, size);
    QFETCH(char, key);
    showImage(100, 80, 1.0f);
    setMarkerSize(size);
    const auto green = [](QRgb pixel) { return qGreen(pixel) > 180 && qRed(pixel) < 80; };

    QVERIFY(press(QPoint(20, 40)));
    QVERIFY(move(QPoint(45, 40)));
    QTest::keyClick(window, key);
    QCOMPARE(inside(window).markerSizeBox()->value(), 20);
    QVERIFY(move(QPoint(80, 40)));
    // What the window shows is the stroke as it is painted.
    QTRY_VERIFY(shownNear(shown(), QPoint(80, 40 + size / 2 - 1), 0, green));
    QVERIFY(release(QPoint(80, 40)));

    QCOMPARE(canvas->undoStack()->count(), 1);
    const QRect box = markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor);
    QCOMPARE(box.height(), size);
    QCOMPARE(box.width(), 60 + size);
    QVERIFY(boundsHoldMarks());
    QVERIFY(!shownNear(shown(), QPoint(50, 40 + size / 2 + 2), 0, green));

    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());

    QVERIFY(click(QPoint(50, 30)));
    QCOMPARE(markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor).size(), QSize(20, 20));
}

// An unfinished polygon is drawn in the old image's pixels: a new image
// drops it, so that a click there begins a new polygon instead of closing
// the old one.
void InterruptedStrokesTest::newImageDropsUnfinishedPolygon()
{
    showImage(100, 80, 1.0f);
    choose(Tool::Polygon);
    QVERIFY(click(QPoint(20, 20)) && click(QPoint(60, 20)) && click(QPoint(60, 60)));

    QVERIFY(pressKeys(QKeySequence::Close));
    showImage(100, 80, 1.0f);
    choose(Tool::Polygon);
    QTRY_VERIFY(imageShownClean(shown()));
    QVERIFY(click(QPoint(22, 22)));

    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(click(QPoint(50, 22)) && click(QPoint(50, 50)) && click(QPoint(22, 22)));
    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(40, 30)));
}

MORPHANE_TEST_MAIN(InterruptedStrokesTest)
#include "tst_interruptedstrokes.moc"
