/*
 * Runs a ScribbleArea inside a DraggableScrollArea and checks its layers, mark bounds, undo
 * history, painting, zooming and drag scrolling. Before each test init() builds a new window with
 * a RecordingTool as the canvas's tool, and cleanup() deletes it all, so no test depends on the
 * state another one left. Mark tests follow the order the canvas needs: paint into a layer, then
 * report the painted rectangle with commitEdit(), which updates the bounds and emits
 * maskChanged(). Input goes straight to the canvas as hand-made events, and the result is read
 * back from the tool's records, signal spies, scroll bars or a grab of the widget.
 */
#include "canvastestsupport.h"

#include "abstracttool.h"
#include "draggablescrollarea.h"
#include "scribblearea.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Records what the canvas hands to its tool.
class RecordingTool : public AbstractTool
{
public:
    using AbstractTool::AbstractTool;

    // The mouse handlers only log the event, so the layers change only where a test paints into
    // them itself.
    void mousePress(QMouseEvent *event) override { record("press", event); }
    void mouseMove(QMouseEvent *event) override { record("move", event); }
    void mouseRelease(QMouseEvent *event) override { record("release", event); }
    void keyPress(QKeyEvent *event) override { keys.append(event->key()); }
    // Marks image pixel (5, 5) so that the test can see the painter's setup.
    void paint(QPainter &painter) override { painter.fillRect(QRect(5, 5, 1, 1), Qt::blue); }
    // Counts the call and still runs the base class's version, so the tool treats the cursor as an
    // ordinary tool would.
    void updateCursor() override
    {
        ++cursorUpdates;
        AbstractTool::updateCursor();
    }

    // Mouse events in order of arrival, as text such as "press 5,7", so a whole gesture compares
    // with one string list.
    QStringList events;
    QList<int> keys;
    int cursorUpdates = 0;

private:
    // Logs the image pixel under the pointer, not the widget position, so the entries also check
    // the canvas's mapping at the current zoom.
    void record(const char *what, QMouseEvent *event)
    {
        const QPoint p = canvas->mapToImage(event->pos());
        events.append(QString("%1 %2,%3").arg(what).arg(p.x()).arg(p.y()));
    }
};

// Collects the regions a widget is asked to repaint.
class PaintRecorder : public QObject
{
public:
    // Sees paint events before the widget does and adds up their regions, as one change may be
    // painted in several passes.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }

    // The union of all regions since the recorder was installed; it is never reset, so each
    // measurement needs a new recorder.
    QRegion painted;
};

// Makes an opaque image, white by default. The tests pass the pointer to the canvas and never
// delete it themselves.
QImage *filledImage(int width, int height, QRgb color = 0xFFFFFFFF)
{
    QImage *image = new QImage(width, height, QImage::Format_RGB32);
    image->fill(color);
    return image;
}

// Delivers the event synchronously, so its effects can be checked on the next line. As in Qt's own
// events, button is the one that changed and buttons are those held afterwards: a drag move has
// NoButton and the held button, a release has its button and NoButton.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Space carries its text as a real key press does; the other keys are sent without text.
void sendKey(QWidget *widget, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : QString());
    QApplication::sendEvent(widget, &event);
}

// Paints marks, or erases them with a colour of 0.
void paintMarks(QImage *layer, const QRect &rect, QRgb color)
{
    QPainter painter(layer);
    // Source mode replaces the pixel, alpha included. With the default blending, filling with the
    // transparent colour 0 would change nothing and erasing would fail.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, QColor::fromRgba(color));
}

// Any non-zero pixel counts as a mark, so a transparent pixel with a leftover colour fails too.
bool isClear(const QImage &layer)
{
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (layer.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Allows 2 levels per channel for rounding in the blend; alpha is not compared.
bool near(QRgb actual, int red, int green, int blue)
{
    return qAbs(qRed(actual) - red) <= 2 && qAbs(qGreen(actual) - green) <= 2
            && qAbs(qBlue(actual) - blue) <= 2;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of those that
// have a _data() function.
class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newImageGetsEmptyLayers();
    void closingImageKeepsLayersAndClearsHistory();
    void replaceImageKeepsHistory();
    void importanceChoosesColour_data();
    void importanceChoosesColour();
    void settingsRefreshToolCursor();
    void commitGrowsBounds();
    void erasingTightensBounds_data();
    void erasingTightensBounds();
    void maskChangedReportsEitherLayer_data();
    void maskChangedReportsEitherLayer();
    void overlapIsRemovedInsideEditOnly();
    void eventsReachToolOnlyWithImage();
    void paintsLayersAndToolOverImage();
    void previewBringsItsOwnMarks();
    void maskChangeRepaintsWholeZoomedPixels();
    void wheelZoomsAboutPointer();
    void wheelAtLimitStillCorrectsScroll();

    void middleDragScrolls();
    void middleMoveAfterPressElsewhere();
    void spaceDragScrollsAndPaintsNothing();
    void focusLossEndsSpaceMode();
    void fittingImageDoesNotScroll();

private:
    // Sets the zoom to 1 after the image, so a test starts from a known scale whatever zoom
    // setImage() leaves behind.
    void showImage(int width, int height);
    void sendAtViewport(QEvent::Type type, const QPoint &viewportPos, Qt::MouseButton button,
                        Qt::MouseButtons buttons);

    // Set by init() and deleted by cleanup(). The window owns the area, the canvas and the text
    // field; the tool stands apart.
    QWidget *window = nullptr;
    DraggableScrollArea *area = nullptr;
    ScribbleArea *canvas = nullptr;
    RecordingTool *tool = nullptr;
    QLineEdit *otherField = nullptr;
};

// The canvas inside its scroll area, set up as the main window does.
void CanvasTest::init()
{
    // The layout makes the area and the field children of the window, and setWidget() makes the
    // canvas a child of the area, so cleanup() needs no delete for them.
    window = new QWidget;
    area = new DraggableScrollArea;
    canvas = new ScribbleArea;
    canvas->setBackgroundRole(QPalette::Base);
    // With this policy the canvas's size hints make no demands on the resizable scroll area, which
    // is free to stretch it over the viewport.
    canvas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    tool = new RecordingTool(canvas);
    canvas->setTool(tool);
    area->setWidget(canvas);
    area->setWidgetResizable(true);
    // As an event filter the area sees the canvas's events before the canvas itself handles them.
    canvas->installEventFilter(area);
    otherField = new QLineEdit;
    QVBoxLayout *layout = new QVBoxLayout(window);
    layout->addWidget(area);
    layout->addWidget(otherField);
    // Small enough that the images of 1000 by 800 and 1500 by 1200 need scroll bars, and large
    // enough that one of 50 by 40 fits.
    window->resize(420, 360);
    window->show();
    // The tests of keyboard focus need an active window, as a widget in an inactive one does not
    // get the focus.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void CanvasTest::cleanup()
{
    // Takes the area, the canvas and the field with it; the tool is no child of theirs and needs
    // its own delete.
    delete window;
    delete tool;
}

void CanvasTest::showImage(int width, int height)
{
    canvas->setImage(filledImage(width, height));
    canvas->setZoomFactor(1.0f);
}

// Sends a mouse event to the canvas at a fixed place of the viewport, as the
// pointer stays put while the canvas scrolls under it.
void CanvasTest::sendAtViewport(QEvent::Type type, const QPoint &viewportPos,
                                Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global point is fixed by the viewport and the canvas position is worked out anew for
    // each event. Once the canvas has scrolled by 50, the same viewport point lies 50 pixels
    // elsewhere on it.
    const QPoint global = area->viewport()->mapToGlobal(viewportPos);
    QMouseEvent event(type, canvas->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

// A new image must start with blank layers of its own size, null bounds and no history, even after
// an edit on an image of another size.
void CanvasTest::newImageGetsEmptyLayers()
{
    showImage(30, 20);
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(0, 0, 5, 5), ScribbleArea::unimportantColor);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(0, 0, 5, 5), false);
    canvas->clearMask();
    // Proves that there is a history to lose; otherwise the checks after setImage() would pass
    // without testing anything.
    QVERIFY(canvas->undoStack()->canUndo());

    // Made after the first edits, so it counts only what setImage() itself emits, which must be
    // nothing.
    QSignalSpy maskSpy(canvas, SIGNAL(maskChanged(bool)));
    canvas->setImage(filledImage(70, 40));
    for (QImage *layer : {canvas->layer(ScribbleArea::Unimportant), canvas->layer(ScribbleArea::Important)}) {
        QCOMPARE(layer->size(), QSize(70, 40));
        QCOMPARE(layer->format(), QImage::Format_ARGB32);
        QVERIFY(isClear(*layer));
    }
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
    QVERIFY(!canvas->undoStack()->canUndo());
    // canUndo() is also false when commands are left to redo, so the count is checked as well.
    QCOMPARE(canvas->undoStack()->count(), 0);
    QCOMPARE(maskSpy.count(), 0);
}

// Closing passes a null image: the layer object must stay the same one, so a pointer taken earlier
// is still the canvas's layer, while the history goes.
void CanvasTest::closingImageKeepsLayersAndClearsHistory()
{
    showImage(30, 20);
    canvas->clearMask();
    QImage *layer = canvas->layer(ScribbleArea::Important);
    canvas->setImage(nullptr);
    QCOMPARE(canvas->layer(ScribbleArea::Important), layer);
    QCOMPARE(canvas->undoStack()->count(), 0);
}

// Unlike setImage(), replaceImage() keeps the undo stack. The layers still take the new size and
// are blank, the bounds become null, and zoomToFit() is emitted once.
void CanvasTest::replaceImageKeepsHistory()
{
    showImage(30, 20);
    paintMarks(canvas->layer(ScribbleArea::Important), QRect(2, 2, 4, 4), ScribbleArea::importantColor);
    canvas->commitEdit(ScribbleArea::Important, QRect(2, 2, 4, 4), false);
    canvas->clearMask();
    QSignalSpy fitSpy(canvas, SIGNAL(zoomToFit()));
    canvas->replaceImage(filledImage(12, 9));
    QCOMPARE(fitSpy.count(), 1);
    QCOMPARE(canvas->undoStack()->count(), 1);
    QCOMPARE(canvas->layer(ScribbleArea::Important)->size(), QSize(12, 9));
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->size(), QSize(12, 9));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());

    // A null image is ignored here: no second zoomToFit() and the history as it was.
    canvas->replaceImage(nullptr);
    QCOMPARE(fitSpy.count(), 1);
    QCOMPARE(canvas->undoStack()->count(), 1);
}

// The first value differs from the second in each row, so the second call has a change to make. In
// the last row importance 2 is stored, but the colour stays the green that 1 chose.
void CanvasTest::importanceChoosesColour_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<uint>("color");
    QTest::newRow("unimportant") << 1 << 0 << uint(0xFFFF0000);
    QTest::newRow("important") << 0 << 1 << uint(0xFF00FF00);
    QTest::newRow("other value keeps colour") << 1 << 2 << uint(0xFF00FF00);
}

void CanvasTest::importanceChoosesColour()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(uint, color);
    // A new canvas starts with the unimportant colour, before any call to setImportance().
    QCOMPARE(canvas->markColor(), ScribbleArea::unimportantColor);
    canvas->setImportance(first);
    canvas->setImportance(second);
    QCOMPARE(canvas->importance(), second);
    QCOMPARE(canvas->markColor(), QRgb(color));
}

void CanvasTest::settingsRefreshToolCursor()
{
    // init() has already called setTool(), so the count starts over here.
    tool->cursorUpdates = 0;
    canvas->setImportance(1);
    canvas->setEraserMode(1);
    QVERIFY(canvas->isErasing());
    canvas->setZoomFactor(2.0f);
    // Setting the tool that is already set must refresh the cursor too; with importance, eraser
    // and zoom that makes 4 updates.
    canvas->setTool(tool);
    QCOMPARE(tool->cursorUpdates, 4);
}

// Painting commits take the edit rectangle as it is, without searching for the marks in it, and
// unite it with the old bounds.
void CanvasTest::commitGrowsBounds()
{
    showImage(100, 80);
    QSignalSpy spy(canvas, SIGNAL(maskChanged(bool)));
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(10, 10, 5, 5), ScribbleArea::unimportantColor);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(8, 8, 9, 9), false);
    // The marks fill 10 to 14, but the bounds are the whole committed rectangle, 8 to 16.
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), QRect(8, 8, 9, 9));
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(60, 50, 5, 5), ScribbleArea::unimportantColor);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(58, 48, 9, 9), false);
    // The second rectangle ends at 58 + 9 - 1 = 66 across and 48 + 9 - 1 = 56 down, and the union
    // starts at the first one's corner.
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), QRect(QPoint(8, 8), QPoint(66, 56)));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

void CanvasTest::erasingTightensBounds_data()
{
    QTest::addColumn<QRect>("erased");
    QTest::addColumn<QRect>("bounds");
    // Marks at (10..19, 10..19) and a single pixel at (49, 39), the last column
    // and row of the bounds.
    QTest::newRow("erase the square") << QRect(5, 5, 20, 20) << QRect(49, 39, 1, 1);
    // Covers 45 to 49 across and 35 to 39 down, so the pixel at (49, 39) is just inside and the
    // bounds shrink to the square.
    QTest::newRow("erase the pixel") << QRect(45, 35, 5, 5) << QRect(10, 10, 10, 10);
    // Clears rows 5 to 14, so the square keeps rows 15 to 19 and only the top edge of the bounds
    // moves.
    QTest::newRow("erase part of the square")
        << QRect(5, 5, 20, 10) << QRect(QPoint(10, 15), QPoint(49, 39));
    QTest::newRow("erase nothing") << QRect(30, 0, 5, 5) << QRect(QPoint(10, 10), QPoint(49, 39));
    // With no marks left the bounds must be the null rectangle, not an empty one at some position.
    QTest::newRow("erase everything") << QRect(0, 0, 60, 50) << QRect();
}

// After an erasing commit the bounds must fit the marks that are left exactly, unlike after
// painting, where they only grow.
void CanvasTest::erasingTightensBounds()
{
    QFETCH(QRect, erased);
    QFETCH(QRect, bounds);
    showImage(60, 50);
    QImage *layer = canvas->layer(ScribbleArea::Important);
    paintMarks(layer, QRect(10, 10, 10, 10), ScribbleArea::importantColor);
    canvas->commitEdit(ScribbleArea::Important, QRect(10, 10, 10, 10), false);
    // A single pixel far from the square stretches the bounds to (49, 39), leaving a large empty
    // part that erasing can cut off.
    layer->setPixel(49, 39, ScribbleArea::importantColor);
    canvas->commitEdit(ScribbleArea::Important, QRect(49, 39, 1, 1), false);
    QCOMPARE(canvas->bounds(ScribbleArea::Important), QRect(QPoint(10, 10), QPoint(49, 39)));

    paintMarks(layer, erased, 0);
    canvas->commitEdit(ScribbleArea::Important, erased, true);
    QCOMPARE(canvas->bounds(ScribbleArea::Important), bounds);
}

// The signal's argument tells whether either layer still has marks, not just the one that was
// edited.
void CanvasTest::maskChangedReportsEitherLayer_data()
{
    QTest::addColumn<bool>("otherLayerMarked");
    QTest::newRow("other layer empty") << false;
    QTest::newRow("other layer marked") << true;
}

void CanvasTest::maskChangedReportsEitherLayer()
{
    QFETCH(bool, otherLayerMarked);
    showImage(40, 40);
    if (otherLayerMarked) {
        // Placed away from the unimportant marks, so that the removal of overlaps plays no part.
        paintMarks(canvas->layer(ScribbleArea::Important), QRect(30, 30, 3, 3), ScribbleArea::importantColor);
        canvas->commitEdit(ScribbleArea::Important, QRect(30, 30, 3, 3), false);
    }
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(0, 0, 6, 6), ScribbleArea::unimportantColor);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(0, 0, 6, 6), false);

    // Spies only from here on, so that the one signal counted comes from the erasing commit.
    QSignalSpy spy(canvas, SIGNAL(maskChanged(bool)));
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(0, 0, 6, 6), 0);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(0, 0, 6, 6), true);
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), otherLayerMarked);
}

// Where both layers are marked the important one wins, whichever layer the edit was on, but only
// within the committed rectangle.
void CanvasTest::overlapIsRemovedInsideEditOnly()
{
    showImage(60, 40);
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(0, 0, 60, 40), ScribbleArea::unimportantColor);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(0, 0, 60, 40), false);

    // An important edit over unimportant marks: they go, inside its rectangle only.
    paintMarks(canvas->layer(ScribbleArea::Important), QRect(10, 10, 10, 10), ScribbleArea::importantColor);
    canvas->commitEdit(ScribbleArea::Important, QRect(10, 10, 10, 10), false);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(10, 10), 0u);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(19, 19), 0u);
    // Column 20 is the first one outside the edit, which covers 10 to 19.
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(20, 19), ScribbleArea::unimportantColor);

    // Important marks painted without their own commit keep unimportant ones
    // until an edit rectangle covers them.
    paintMarks(canvas->layer(ScribbleArea::Important), QRect(40, 10, 10, 10), ScribbleArea::importantColor);
    // The edit covers 35 to 44 across and 5 to 14 down and meets the important marks in 40 to 44
    // by 10 to 14; there the new unimportant marks must go at once.
    paintMarks(canvas->layer(ScribbleArea::Unimportant), QRect(35, 5, 10, 10), ScribbleArea::unimportantColor);
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(35, 5, 10, 10), false);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(40, 10), 0u);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(44, 14), 0u);
    // Under important marks but outside the edit, so it stays; the next pixel checked is inside
    // the edit but under no important mark.
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(45, 15), ScribbleArea::unimportantColor);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(39, 14), ScribbleArea::unimportantColor);
}

// Without an image there is no pixel to map to, so mouse events stop at the canvas, while key
// presses still reach the tool.
void CanvasTest::eventsReachToolOnlyWithImage()
{
    canvas->setImage(nullptr);
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, QPoint(6, 6), Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(6, 6), Qt::LeftButton, Qt::NoButton);
    sendKey(canvas, QEvent::KeyPress, Qt::Key_Escape);
    QVERIFY(tool->events.isEmpty());
    QCOMPARE(tool->keys, QList<int>{Qt::Key_Escape});

    // At zoom 1 an image larger than the viewport maps canvas positions to the same image pixels,
    // so the log repeats the numbers sent.
    showImage(1000, 800);
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(5, 7), Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, QPoint(8, 9), Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(8, 9), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(tool->events, QStringList({"press 5,7", "move 8,9", "release 8,9"}));
}

// At zoom 2 image pixel (1, 1) covers canvas pixels 2 to 3 from the image's corner, (2, 1) starts
// at 4, and the tool's pixel (5, 5) covers 10 to 11.
void CanvasTest::paintsLayersAndToolOverImage()
{
    showImage(20, 10);
    canvas->setZoomFactor(2.0f);
    // The pixels are set without a commit, so the painting has to show them even though the bounds
    // were never told of them.
    canvas->layer(ScribbleArea::Unimportant)->setPixel(1, 1, ScribbleArea::unimportantColor);
    canvas->layer(ScribbleArea::Important)->setPixel(2, 1, ScribbleArea::importantColor);
    const QImage shot = canvas->grab().toImage();
    // The zoomed image is smaller than the canvas, so positions count from where the canvas puts
    // its corner.
    const QPoint origin = canvas->mapFromImage(QPoint(0, 0));
    // White image seen through the marks at 0.6 opacity.
    QVERIFY(near(shot.pixel(origin + QPoint(2, 2)), 255, 102, 102));
    // The other channels of a mark show the white at 0.4 of its strength: 255 * 0.4 = 102.
    QVERIFY(near(shot.pixel(origin + QPoint(3, 3)), 255, 102, 102));
    QVERIFY(near(shot.pixel(origin + QPoint(4, 2)), 102, 255, 102));
    QVERIFY(near(shot.pixel(origin + QPoint(10, 10)), 102, 102, 255));
    QVERIFY(near(shot.pixel(origin + QPoint(11, 11)), 102, 102, 255));
    // One pixel past the tool's square, which shows that its painter was scaled by exactly 2.
    QCOMPARE(shot.pixel(origin + QPoint(12, 12)), 0xFFFFFFFF);
}

void CanvasTest::previewBringsItsOwnMarks()
{
    showImage(20, 10);
    canvas->setZoomFactor(2.0f);
    // Marks everywhere, so that any layer drawn over the preview would change its colour.
    canvas->layer(ScribbleArea::Unimportant)->fill(ScribbleArea::unimportantColor);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(0xFF204060);
    canvas->setPreview(picture, QSize(20, 10));
    const QImage shot = canvas->grab().toImage();
    const QPoint origin = canvas->mapFromImage(QPoint(0, 0));
    // Neither the layers nor the tool show over a preview.
    QCOMPARE(shot.pixel(origin + QPoint(2, 2)), 0xFF204060);
    QCOMPARE(shot.pixel(origin + QPoint(10, 10)), 0xFF204060);
    // The layers were only hidden: without the preview they show again unchanged.
    canvas->clearPreview();
    QVERIFY(near(canvas->grab().toImage().pixel(origin + QPoint(2, 2)), 255, 102, 102));
}

// An update must cover each changed image pixel at its full zoomed size; a rectangle cut short
// would leave old marks on the screen.
void CanvasTest::maskChangeRepaintsWholeZoomedPixels()
{
    showImage(40, 30);
    canvas->setZoomFactor(8.0f);
    const QRect marks(10, 10, 3, 3);
    paintMarks(canvas->layer(ScribbleArea::Important), marks, ScribbleArea::importantColor);
    canvas->commitEdit(ScribbleArea::Important, marks, false);
    // Lets the paints still due from the setup happen first, so the recorder does not count them.
    QApplication::processEvents();

    PaintRecorder recorder;
    canvas->installEventFilter(&recorder);
    canvas->clearMask();
    // Repaints come later through the event loop, so the test has to wait for them.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    const QRect zoomed(canvas->mapFromImage(marks.topLeft()), marks.size() * 8);
    // Nothing of the 24 by 24 square may be left out; painting more than that is allowed.
    QVERIFY((QRegion(zoomed) - recorder.painted).isEmpty());
    canvas->removeEventFilter(&recorder);
}

// Zooming must keep the image pixel under the pointer. The canvas emits ensureVisible() with that
// pixel's new position and the pointer's global one.
void CanvasTest::wheelZoomsAboutPointer()
{
    showImage(1000, 800);
    area->horizontalScrollBar()->setValue(100);
    area->verticalScrollBar()->setValue(50);
    const QPoint pointer(250, 130);
    const QPoint pixel = canvas->mapToImage(pointer);
    const QPoint global = canvas->mapToGlobal(pointer);
    QSignalSpy spy(canvas, SIGNAL(ensureVisible(QPoint,QPoint)));
    tool->cursorUpdates = 0;

    QWheelEvent wheel(pointer, global, QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    // One wheel step of 120 adds 0.12, that is 0.001 per unit. The sum is cast to float because
    // the zoom factor is one.
    QCOMPARE(canvas->zoomFactor(), float(1.0 + 0.12));
    QCOMPARE(tool->cursorUpdates, 1);
    QCOMPARE(spy.count(), 1);
    // pos is the pixel's top-left corner at the new zoom, truncated.
    const QPoint pos = spy.at(0).at(0).toPoint();
    // For pixel (250, 130) at zoom 1.12 this gives 280 and, from 145.6, 145.
    QCOMPARE(pos, QPoint(int(pixel.x() * canvas->zoomFactor()), int(pixel.y() * canvas->zoomFactor())));
    // The truncated corner can fall in the pixel before: 145 / 1.12 is 129.46. One further, 146 /
    // 1.12 is 130.36, back in row 130.
    QCOMPARE(canvas->mapToImage(pos + QPoint(1, 1)), pixel);
    QCOMPARE(spy.at(0).at(1).toPoint(), global);
    // Kept from the scroll area, which would scroll with it.
    QVERIFY(wheel.isAccepted());

    QWheelEvent back(pointer, canvas->mapToGlobal(pointer), QPoint(), QPoint(0, -240),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &back);
    // The inner cast repeats the rounding of the stored factor; without it the last bit could
    // differ.
    QCOMPARE(canvas->zoomFactor(), float(float(1.0 + 0.12) - 0.24));
}

// Covers the two ends: without an image the wheel is taken but emits nothing, and at the largest
// zoom the factor stays while ensureVisible() is still emitted.
void CanvasTest::wheelAtLimitStillCorrectsScroll()
{
    QWheelEvent wheel(QPointF(10, 10), canvas->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSignalSpy spy(canvas, SIGNAL(ensureVisible(QPoint,QPoint)));
    QApplication::sendEvent(canvas, &wheel);
    QCOMPARE(spy.count(), 0);
    QVERIFY(wheel.isAccepted());

    showImage(100, 100);
    canvas->setZoomFactor(16.0f);
    QApplication::sendEvent(canvas, &wheel);
    QCOMPARE(canvas->zoomFactor(), 16.0f);
    QCOMPARE(spy.count(), 1);
}

// The image follows the pointer, so the scroll bars move against it: 100 to the right takes 300
// down to 200, and 10 up takes 200 to 210.
void CanvasTest::middleDragScrolls()
{
    showImage(1500, 1200);
    // A cursor unlike the drag's open hand, so the check after the release shows that the old one
    // came back.
    canvas->setCursor(Qt::CrossCursor);
    QScrollBar *h = area->horizontalScrollBar();
    QScrollBar *v = area->verticalScrollBar();
    h->setValue(300);
    v->setValue(200);

    sendAtViewport(QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
    QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);
    sendAtViewport(QEvent::MouseMove, QPoint(150, 110), Qt::NoButton, Qt::MiddleButton);
    sendAtViewport(QEvent::MouseMove, QPoint(200, 90), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(h->value(), 200);
    QCOMPARE(v->value(), 210);
    sendAtViewport(QEvent::MouseButtonRelease, QPoint(200, 90), Qt::MiddleButton, Qt::NoButton);
    QCOMPARE(canvas->cursor().shape(), Qt::CrossCursor);

    // Dragging further than the range allows stops at its end.
    sendAtViewport(QEvent::MouseButtonPress, QPoint(10, 10), Qt::MiddleButton, Qt::MiddleButton);
    sendAtViewport(QEvent::MouseMove, QPoint(300, 250), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(h->value(), 0);
    QCOMPARE(v->value(), 0);
    sendAtViewport(QEvent::MouseButtonRelease, QPoint(300, 250), Qt::MiddleButton, Qt::NoButton);

    // The tool saw the presses too: the canvas passes them on before the area drags.
    QCOMPARE(tool->events.size(), 7);
}

// The release at 100 is the last position seen, so a move to 130 scrolls by 30, from 400 to 370,
// instead of jumping from some older point.
void CanvasTest::middleMoveAfterPressElsewhere()
{
    showImage(1500, 1200);
    QScrollBar *h = area->horizontalScrollBar();
    h->setValue(400);
    sendAtViewport(QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
    sendAtViewport(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::MiddleButton, Qt::NoButton);
    // A move with the middle button held, its press not seen: the distance counts
    // from the last recorded position.
    sendAtViewport(QEvent::MouseMove, QPoint(130, 100), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(h->value(), 370);
}

// While space is held, a left drag scrolls and none of its events may reach the tool, or scrolling
// would also paint.
void CanvasTest::spaceDragScrollsAndPaintsNothing()
{
    showImage(1500, 1200);
    canvas->setCursor(Qt::CrossCursor);
    QScrollBar *h = area->horizontalScrollBar();
    QScrollBar *v = area->verticalScrollBar();
    h->setValue(300);
    v->setValue(200);

    sendKey(canvas, QEvent::KeyPress, Qt::Key_Space);
    QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);
    // A second press, as a held key repeats, must not save the open hand as the cursor to restore;
    // the check after the key release would then fail.
    sendKey(canvas, QEvent::KeyPress, Qt::Key_Space);
    sendAtViewport(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    sendAtViewport(QEvent::MouseMove, QPoint(140, 130), Qt::NoButton, Qt::LeftButton);
    sendAtViewport(QEvent::MouseButtonRelease, QPoint(140, 130), Qt::LeftButton, Qt::NoButton);
    // The pointer moved 40 right and 30 down: 300 - 40 = 260 and 200 - 30 = 170.
    QCOMPARE(h->value(), 260);
    QCOMPARE(v->value(), 170);
    QVERIFY(tool->events.isEmpty());
    // Ending the drag does not end the mode; the hand stays until the key is released.
    QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);

    sendKey(canvas, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(canvas->cursor().shape(), Qt::CrossCursor);
    // With the key up, the same press belongs to the tool again and moves nothing.
    sendAtViewport(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(tool->events.size(), 1);
    QCOMPARE(h->value(), 260);
}

// Once the focus is elsewhere the key release goes there too, so losing the focus must end the
// mode itself, or the canvas would go on scrolling instead of painting.
void CanvasTest::focusLossEndsSpaceMode()
{
    showImage(1500, 1200);
    canvas->setCursor(Qt::CrossCursor);
    canvas->setFocus();
    QTRY_VERIFY(canvas->hasFocus());
    sendKey(canvas, QEvent::KeyPress, Qt::Key_Space);
    QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);

    otherField->setFocus();
    QTRY_VERIFY(otherField->hasFocus());
    QCOMPARE(canvas->cursor().shape(), Qt::CrossCursor);

    const int value = area->horizontalScrollBar()->value();
    sendAtViewport(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    sendAtViewport(QEvent::MouseMove, QPoint(150, 100), Qt::NoButton, Qt::LeftButton);
    // The press and the move both reach the tool, and the scroll bar stays where it was.
    QCOMPARE(tool->events.size(), 2);
    QCOMPARE(area->horizontalScrollBar()->value(), value);
}

// With nothing to scroll both ranges are 0 to 0, and a middle drag of 90 by 80 must leave them
// there.
void CanvasTest::fittingImageDoesNotScroll()
{
    showImage(50, 40);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    sendAtViewport(QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
    sendAtViewport(QEvent::MouseMove, QPoint(10, 20), Qt::NoButton, Qt::MiddleButton);
    sendAtViewport(QEvent::MouseButtonRelease, QPoint(10, 20), Qt::MiddleButton, Qt::NoButton);
    QCOMPARE(area->horizontalScrollBar()->value(), 0);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
}

MORPHANE_CANVAS_TEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
