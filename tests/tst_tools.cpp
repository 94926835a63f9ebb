/*
 * Drives the program's window with simulated mouse and key input and checks what reaches the two
 * mark layers, their bounds, the undo stack and the canvas cursor. A typical test shows an empty
 * image, sets the marker size, presses, moves and releases at chosen points, then reads single
 * pixels, a bounding box or the number of undo steps. The window and canvas are shared state from
 * ToolDriver: init() makes them anew for every data row and cleanup() takes them down, so no row
 * depends on marks or sizes left by another. Within a test the order matters: image first, then
 * size, kind and tool, then the input. Coordinates are mostly chosen so that a wrong stroke would
 * cross a point that must stay unmarked.
 */
#include "testsupport.h"

#include "tooldriver.h"

#include <QSlider>
#include <QSpinBox>
#include <QUndoStack>

// QTest::addColumn and QFETCH carry their values in QVariant, which needs the type known to Qt's
// meta-type system. Without this line the tables with a button column do not compile.
Q_DECLARE_METATYPE(Qt::MouseButton)

// The marker: strokes, Shift, the eraser, the brush cursor and the size
// keys, and how important and unimportant marks of any tool meet.
class ToolsTest : public QObject, protected ToolDriver
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row of every test function, not once per function, so undo
    // counts in the tests start from a new window.
    void init()
    {
        openWindow();
        activateWindow();
    }
    // Runs after a failed row too: a failing QVERIFY only returns from the test function, and the
    // window still has to go before the next init().
    void cleanup() { closeWindow(); }

    void clickPaintsOneDisc_data();
    void clickPaintsOneDisc();
    void dragPaintsPolyline_data();
    void dragPaintsPolyline();
    void strokesAreSeparateSteps();
    void otherButtonsStartNoStroke_data();
    void otherButtonsStartNoStroke();
    void anyReleaseEndsStroke_data();
    void anyReleaseEndsStroke();
    void shiftLocksDirection_data();
    void shiftLocksDirection();
    void releaseTakenBySpaceEndsOutline_data();
    void releaseTakenBySpaceEndsOutline();
    void eraserRemovesOnlyCurrentKind_data();
    void eraserRemovesOnlyCurrentKind();
    void strokeShowsWhileDrawing_data();
    void strokeShowsWhileDrawing();
    void cursorSize_data();
    void cursorSize();
    void cursorShape();
    void cursorColour_data();
    void cursorColour();
    void sizeShortcuts_data();
    void sizeShortcuts();
    void sizeShortcutKeepsLassoCursor();
    void importanceOverlap_data();
    void importanceOverlap();
};

// Sizes are in image pixels, whatever the zoom. Sizes 1 and 2 cover the smallest discs, where only
// the box, the centre and the bounds are checked because the shape has too few pixels.
void ToolsTest::clickPaintsOneDisc_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("size");
    QTest::newRow("zoom 1, size 30") << 1.0f << 30;
    QTest::newRow("zoom 4, size 10") << 4.0f << 10;
    QTest::newRow("zoom 0.25, size 30") << 0.25f << 30;
    QTest::newRow("zoom 1, size 1") << 1.0f << 1;
    QTest::newRow("zoom 2, size 2") << 2.0f << 2;
}

// The layer is measured in three ways: the box around the painted pixels, their number, and the
// bounds the canvas keeps for itself. Undo must then reset both the pixels and the bounds.
void ToolsTest::clickPaintsOneDisc()
{
    QFETCH(float, zoom);
    QFETCH(int, size);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    setMarkerSize(size);
    const QPoint centre = snap(QPoint(50, 40) * factor);

    QVERIFY(click(centre));

    int count = 0;
    const QRect box = markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor, &count);
    // A size of 30 must give a box of 30 by 30 at zoom 0.25 just as at zoom 1; a marker that
    // scaled with the view would fail here.
    QCOMPARE(box.size(), QSize(size, size));
    // An even size has no middle pixel, and QRect::center() rounds down. A box from 35 to 64 is 30
    // wide and reports 49 although the click was at 50, hence the tolerance of one.
    QVERIFY(qAbs(box.center().x() - centre.x()) <= 1 && qAbs(box.center().y() - centre.y()) <= 1);
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), centre));
    // For size 30 the box has 900 pixels and the disc about 707, inside the accepted 648 to 765. A
    // full square would count 900. At size 1 the disc is the whole box, so the ratio would say
    // nothing.
    if (size >= 10) {
        // A disc, not a square: about pi/4 of the box.
        QVERIFY2(count > 0.72 * size * size && count < 0.85 * size * size, qPrintable(QString::number(count)));
    }
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant)));
    // The bounds reach past the painted disc by a fixed rule: half the size, rounded down, plus 2.
    // Size 30 gives 17 to each side of the centre, so a rectangle 35 wide, as QRect counts both
    // corner points; size 1 gives 2, so 5 wide.
    const int margin = size / 2 + 2;
    QCOMPARE(canvas->bounds(ScribbleArea::Important), QRect(centre - QPoint(margin, margin), centre + QPoint(margin, margin)));
    QCOMPARE(canvas->undoStack()->count(), 1);

    // One undo has to bring back the empty state, with null bounds and not just an empty layer
    // under a leftover rectangle.
    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
}

void ToolsTest::dragPaintsPolyline_data()
{
    addZoomRows();
}

// Draws an L in one drag, right along y 20 and then down along x 70, with sample points in the
// middle of both legs as well as at their ends.
void ToolsTest::dragPaintsPolyline()
{
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    // Image, path and marker grow by the same factor, so the stroke keeps its proportions in every
    // row: half a width is 3 path units, while the points that must stay clear are 20 units or
    // more from the L.
    setMarkerSize(6 * factor);
    const QVector<QPoint> path = {QPoint(20, 20), QPoint(45, 20), QPoint(70, 20), QPoint(70, 40), QPoint(70, 60)};
    QVector<QPoint> points;
    for (const QPoint &point : path)
        points.append(snap(point * factor));

    QVERIFY(press(points.first()));
    // Starts at 1 because the press already delivered the first point. Each move adds one segment
    // to the same stroke.
    for (int i = 1; i < points.size(); ++i)
        QVERIFY(move(points.at(i)));
    QVERIFY(release(points.last()));

    QCOMPARE(canvas->undoStack()->count(), 1);
    for (const QPoint &point : points)
        QVERIFY(marked(canvas->layer(ScribbleArea::Important), point));
    // Inside the corner of the L, away from both legs.
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), snap(QPoint(45, 40) * factor)));
    // This point lies below the start of the stroke, 20 units from the nearest leg. The point
    // before it, (45, 40), is the exact middle between the start (20, 20) and the end (70, 60), so
    // it would be marked if the stroke closed itself with a straight line.
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), snap(QPoint(20, 40) * factor)));
    const QRect box = markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor);
    QVERIFY(canvas->bounds(ScribbleArea::Important).contains(box));

    // What was painted live is what the command paints again on redo.
    const QImage live = canvas->layer(ScribbleArea::Important)->copy();
    // The layer must be seen empty between undo and redo. Otherwise an undo that did nothing would
    // leave the live pixels in place and the comparison after redo would pass without any
    // repainting.
    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    canvas->undoStack()->redo();
    QCOMPARE(*canvas->layer(ScribbleArea::Important), live);
}

// A click and a drag each push one command. The first undo may take away only the later one, which
// is checked at (70, 50), the middle of the drag from 60 to 80.
void ToolsTest::strokesAreSeparateSteps()
{
    showImage(100, 80, 1.0f);
    setMarkerSize(10);
    QVERIFY(click(QPoint(20, 20)));
    QVERIFY(press(QPoint(60, 50)) && move(QPoint(80, 50)) && release(QPoint(80, 50)));
    QCOMPARE(canvas->undoStack()->count(), 2);

    canvas->undoStack()->undo();
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(20, 20)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(70, 50)));
    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
}

void ToolsTest::otherButtonsStartNoStroke_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// Goes through a whole press, move and release with the other button. The undo count matters
// beside the empty layer: a command that painted nothing would still be an extra step for the
// user.
void ToolsTest::otherButtonsStartNoStroke()
{
    QFETCH(Qt::MouseButton, button);
    showImage(100, 80, 1.0f);
    setMarkerSize(10);

    QVERIFY(press(QPoint(20, 20), button));
    QVERIFY(move(QPoint(60, 40)));
    QVERIFY(release(QPoint(60, 40), button));

    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    QCOMPARE(canvas->undoStack()->count(), 0);
}

// Reuses the table of the right and middle buttons, so its column name, button, has to match the
// QFETCH in both tests.
void ToolsTest::anyReleaseEndsStroke_data()
{
    otherButtonsStartNoStroke_data();
}

void ToolsTest::anyReleaseEndsStroke()
{
    QFETCH(Qt::MouseButton, button);
    showImage(100, 80, 1.0f);
    setMarkerSize(10);

    QVERIFY(press(QPoint(20, 20)));
    QVERIFY(move(QPoint(40, 20)));
    // A second button goes down and up while the left one is held. Its release commits the stroke,
    // so the undo count is 1 before the left button is let go, and the later left release must not
    // add another.
    QVERIFY(press(QPoint(40, 20), button));
    QVERIFY(release(QPoint(40, 20), button));
    QCOMPARE(canvas->undoStack()->count(), 1);

    // The left button is still down, but the stroke is over.
    QVERIFY(move(QPoint(80, 60)));
    QVERIFY(release(QPoint(80, 60)));
    QCOMPARE(canvas->undoStack()->count(), 1);
    // (30, 20) lies on the part drawn before the second button. (60, 40) is the middle of the way
    // from (40, 20) to (80, 60), which a stroke still running would have painted.
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(30, 20)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(60, 40)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(80, 60)));
}

// For the horizontal row, the first sample (52, 51) is held to the vertical and lands on (50, 51).
// The second, (80, 60), goes further sideways than down, so it keeps y 51 and lands on (80, 51).
// That puts (65, 51) on the line, while an unlocked stroke would pass near (65, 56). Without Shift
// the stroke runs from (80, 51) to (90, 78), past (85, 65).
void ToolsTest::shiftLocksDirection_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("onLine");
    QTest::addColumn<QPoint>("offLine");
    QTest::addColumn<QPoint>("free");
    QTest::addColumn<QPoint>("towardsFree");
    // From (50, 50): the second sample decides; the first follows the
    // direction decided last, vertical at first.
    QTest::newRow("horizontal") << QPoint(52, 51) << QPoint(80, 60) << QPoint(65, 51) << QPoint(65, 56)
                                << QPoint(90, 78) << QPoint(85, 65);
    // Here the second sample goes further down, so x stays at 50 and it lands on (50, 80). The
    // free part from there to (90, 60) has its middle at (70, 70).
    QTest::newRow("vertical") << QPoint(51, 52) << QPoint(58, 80) << QPoint(50, 70) << QPoint(55, 70)
                              << QPoint(90, 60) << QPoint(70, 70);
}

void ToolsTest::shiftLocksDirection()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(QPoint, onLine);
    QFETCH(QPoint, offLine);
    QFETCH(QPoint, free);
    QFETCH(QPoint, towardsFree);
    showImage(100, 100, 1.0f);
    // A thin marker keeps the cases apart: it reaches about 2 pixels from its line, and the
    // offLine points are 5 pixels away from the locked one.
    setMarkerSize(4);

    QVERIFY(press(QPoint(50, 50)));
    QVERIFY(move(first, Qt::ShiftModifier));
    QVERIFY(move(second, Qt::ShiftModifier));
    // Shift let go: free drawing from the last point.
    QVERIFY(move(free));
    QVERIFY(release(free));

    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), onLine));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), offLine));
    // The pointer was at second, but the stroke went to its projection on the locked direction, so
    // the raw pointer position stays unmarked.
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), second));
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), free));
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), towardsFree));
}

void ToolsTest::releaseTakenBySpaceEndsOutline_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("marker") << Tool::Marker;
    QTest::newRow("lasso") << Tool::Lasso;
}

// Holding Space hands the mouse to the drag-scrolling area, which keeps the
// release from the tool. The stroke or outline ends at the next move without
// the button instead of following the bare pointer.
void ToolsTest::releaseTakenBySpaceEndsOutline()
{
    QFETCH(Tool, tool);
    showImage(100, 80, 1.0f);
    setMarkerSize(4);
    choose(tool);

    QVERIFY(press(QPoint(20, 20)));
    QVERIFY(move(QPoint(40, 20)));
    // Space has to be down before the release and up again before the next move. In this order the
    // tool misses the release but does receive the move that comes without a button.
    pressKey(Qt::Key_Space);
    QVERIFY(release(QPoint(40, 20)));
    releaseKey(Qt::Key_Space);
    QVERIFY(move(QPoint(60, 60)));
    QVERIFY(move(QPoint(80, 60)));

    QCOMPARE(canvas->undoStack()->count(), 1);
    // The part drawn before Space stays, also for the lasso, whose outline is here just a line.
    // (50, 40) and (70, 60) are the middles of the two later moves, so they show whether the tool
    // followed the pointer after the button was up.
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(30, 20)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(60, 60)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(50, 40)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(70, 60)));
}

void ToolsTest::eraserRemovesOnlyCurrentKind_data()
{
    QTest::addColumn<bool>("important");
    QTest::newRow("important") << true;
    QTest::newRow("unimportant") << false;
}

// Lays a bar of the other kind along y 60 and two discs of the current kind at y 20. The eraser
// then takes out the right disc and crosses the bar, which must come through unchanged pixel by
// pixel.
void ToolsTest::eraserRemovesOnlyCurrentKind()
{
    QFETCH(bool, important);
    showImage(100, 80, 1.0f);
    setMarkerSize(10);
    chooseKind(!important);
    QVERIFY(press(QPoint(10, 60)) && move(QPoint(90, 60)) && release(QPoint(90, 60)));
    chooseKind(important);
    QVERIFY(click(QPoint(20, 20)));
    QVERIFY(click(QPoint(80, 20)));
    QImage *erased = important ? canvas->layer(ScribbleArea::Important) : canvas->layer(ScribbleArea::Unimportant);
    QImage *kept = important ? canvas->layer(ScribbleArea::Unimportant) : canvas->layer(ScribbleArea::Important);
    const QRgb colour = important ? ScribbleArea::importantColor : ScribbleArea::unimportantColor;
    // layer() hands out a pointer to an image that the canvas goes on changing, so the state
    // before erasing has to be a copy.
    const QImage keptBefore = kept->copy();

    choose(Tool::Eraser);
    // At 20 the eraser covers the disc of size 10 with room to spare. A leftover rim near x 80
    // would stretch the box of what is left and fail the check below.
    setMarkerSize(20);
    QVERIFY(click(QPoint(80, 20)));
    QVERIFY(press(QPoint(50, 45)) && move(QPoint(50, 75)) && release(QPoint(50, 75)));

    QCOMPARE(*kept, keptBefore);
    QVERIFY(!marked(erased, QPoint(80, 20)));
    QVERIFY(marked(erased, QPoint(20, 20)));
    // The bounds close in on what is left.
    const QRect left = markedBox(*erased, colour);
    QVERIFY(left.right() < 30);
    // After erasing, the bounds equal the marked box exactly, without the margin of 2 that
    // painting adds. Here the remaining disc around (20, 20) decides them.
    QCOMPARE(important ? canvas->bounds(ScribbleArea::Important) : canvas->bounds(ScribbleArea::Unimportant), left);
    // The bar, two discs and two eraser strokes make five steps. The stroke across the bar counts
    // although it met nothing of the current kind.
    QCOMPARE(canvas->undoStack()->count(), 5);
}

void ToolsTest::strokeShowsWhileDrawing_data()
{
    addZoomRows();
}

// Looks at the displayed picture, not at the layer, between move and release, when no undo command
// exists yet.
void ToolsTest::strokeShowsWhileDrawing()
{
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    setMarkerSize(10 * factor);
    const QPoint from = snap(QPoint(20, 30) * factor);
    const QPoint to = snap(QPoint(70, 50) * factor);
    const auto green = [](QRgb pixel) { return qGreen(pixel) > 180 && qRed(pixel) < 80; };

    QVERIFY(press(from));
    QVERIFY(move(to));
    // Repainting happens in the event loop, so the first look retries until the colour turns up.
    // By then the middle of the segment must be visible as well, which a plain check covers.
    QTRY_VERIFY(shownNear(shown(), to, 0, green));
    QVERIFY(shownNear(shown(), (from + to) / 2, 0, green));
    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(release(to));
}

// The side is size times zoom, rounded: 30 at 0.25 gives 7.5 and so 8. Two values are markers for
// other outcomes: 0 means no cursor of its own, for results below 8, and -1 means the cross
// cursor, as for 500 at zoom 16, which would be 8000 wide.
void ToolsTest::cursorSize_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("side");
    QTest::newRow("zoom 1, size 30") << 1.0f << 30 << 30;
    QTest::newRow("zoom 2, size 30") << 2.0f << 30 << 60;
    QTest::newRow("zoom 0.25, size 30: 7.5 rounds up to 8") << 0.25f << 30 << 8;
    QTest::newRow("zoom 0.25, size 20: too small") << 0.25f << 20 << 0;
    QTest::newRow("zoom 1, size 8") << 1.0f << 8 << 8;
    QTest::newRow("zoom 1, size 7: too small") << 1.0f << 7 << 0;
    QTest::newRow("zoom 2, size 500: 1000 wide") << 2.0f << 500 << 1000;
    QTest::newRow("zoom 16, size 500: wider than a screen") << 16.0f << 500 << -1;
}

void ToolsTest::cursorSize()
{
    QFETCH(float, zoom);
    QFETCH(int, size);
    QFETCH(int, side);
    showImage(100, 80, zoom);
    setMarkerSize(size);

    const QCursor cursor = canvas->cursor();
    if (side == 0) {
        // A widget without its own cursor also reports the arrow, so the shape alone cannot tell
        // an unset cursor from an arrow set on purpose. The attribute can: Qt clears it when the
        // cursor is unset.
        QVERIFY(!canvas->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        return;
    }
    if (side < 0) {
        QCOMPARE(cursor.shape(), Qt::CrossCursor);
        return;
    }
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(side, side));
    // The hot spot is the pixel where the cross meets, 15 for a side of 30, so the brush is
    // centred on the point that gets painted.
    QCOMPARE(cursor.hotSpot(), QPoint(side / 2, side / 2));
}

// At zoom 1 and size 30: the disc in (0, 0)-(28, 28) at 0.4 opacity with a
// black rim, and a cross from 7 to 22 through 15.
void ToolsTest::cursorShape()
{
    showImage(100, 80, 1.0f);
    setMarkerSize(30);
    const QImage pixmap = canvas->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(pixmap.size(), QSize(30, 30));
    // An opacity of 0.4 is an alpha of 102 out of 255, the base for the limits below. The fill is
    // read at (10, 10), inside the disc and clear of the cross in row and column 15.
    const auto alpha = [&pixmap](int x, int y) { return qAlpha(pixmap.pixel(x, y)); };

    // Fill: the mark colour at 0.4 opacity.
    QVERIFY(qAbs(alpha(10, 10) - 102) <= 3);
    // Rim: stronger on every side of the disc, nearly nothing beyond 28.
    for (const QPoint &rim : {QPoint(0, 14), QPoint(28, 14), QPoint(14, 0), QPoint(14, 28)})
        QVERIFY2(alpha(rim.x(), rim.y()) > 115, qPrintable(QString("%1,%2").arg(rim.x()).arg(rim.y())));
    // Column and row 29 lie just outside the disc. The limit of 80 leaves room for a smoothed edge
    // but not for the rim itself.
    QVERIFY(alpha(29, 14) < 80);
    QVERIFY(alpha(14, 29) < 80);
    // Opposite corners of the square around the disc: about 20 pixels from its centre (14, 14)
    // with a radius of 14, so fully transparent.
    QCOMPARE(alpha(0, 0), 0);
    QCOMPARE(alpha(28, 28), 0);
    // Cross: darker than the fill from 7 to 21 along row and column 15, ending at 22.
    for (int i = 7; i <= 21; ++i) {
        QVERIFY2(alpha(i, 15) > 125, qPrintable(QString::number(i)));
        QVERIFY2(alpha(15, i) > 125, qPrintable(QString::number(i)));
    }
    // These four points are inside the disc but beyond the ends of the cross, so only the fill of
    // about 102 may show there.
    QVERIFY(alpha(5, 15) < 110);
    QVERIFY(alpha(24, 15) < 110);
    QVERIFY(alpha(15, 5) < 110);
    QVERIFY(alpha(15, 24) < 110);
}

// The fill has to tell the user what the next stroke does: the colour of the chosen kind for the
// marker, white for the eraser.
void ToolsTest::cursorColour_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<bool>("important");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("important") << Tool::Marker << true << QColor(Qt::green);
    QTest::newRow("unimportant") << Tool::Marker << false << QColor(Qt::red);
    QTest::newRow("eraser") << Tool::Eraser << true << QColor(Qt::white);
}

void ToolsTest::cursorColour()
{
    QFETCH(Tool, tool);
    QFETCH(bool, important);
    QFETCH(QColor, colour);
    showImage(100, 80, 1.0f);
    setMarkerSize(30);
    chooseKind(important);
    choose(tool);

    // ARGB32 keeps colour and alpha apart, so the fill can be compared with the full colour
    // although it is only 40 percent opaque. The tolerance of 3 allows for rounding in the
    // conversion.
    const QImage pixmap = canvas->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb fill = pixmap.pixel(10, 10);
    QVERIFY(qAbs(qRed(fill) - colour.red()) <= 3);
    QVERIFY(qAbs(qGreen(fill) - colour.green()) <= 3);
    QVERIFY(qAbs(qBlue(fill) - colour.blue()) <= 3);
}

// A key moves the size by 10 and stops at the ends of the range, 1 and 500: from 495 the step
// would give 505 and ends at 500, from 5 it would give -5 and ends at 1.
void ToolsTest::sizeShortcuts_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("] at 30") << 30 << ']' << 40;
    QTest::newRow("] at 495 stops at 500") << 495 << ']' << 500;
    QTest::newRow("] at 500") << 500 << ']' << 500;
    QTest::newRow("[ at 30") << 30 << '[' << 20;
    QTest::newRow("[ at 5 stops at 1") << 5 << '[' << 1;
}

void ToolsTest::sizeShortcuts()
{
    QFETCH(int, start);
    QFETCH(char, key);
    QFETCH(int, expected);
    showImage(100, 80, 1.0f);
    SliderSpinBox *box = inside(window).markerSizeBox();
    box->slider->setValue(start);

    // The key goes to the window and not to the canvas, so the shortcut has to work without the
    // canvas being the target.
    QTest::keyClick(window, key);

    // Slider and spin box show one value and must agree after the key. The cursor is checked next
    // with the limit known from cursorSize: at zoom 1 a brush shows from size 8 up.
    QCOMPARE(box->slider->value(), expected);
    QCOMPARE(box->spinBox->value(), expected);
    // The brush follows: its cursor shows the new size, or the standard one.
    if (expected >= 8)
        QCOMPARE(canvas->cursor().pixmap().size(), QSize(expected, expected));
    else
        QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
}

// The size keys work with every tool, but only the marker shows a brush.
void ToolsTest::sizeShortcutKeepsLassoCursor()
{
    showImage(100, 80, 1.0f);
    setMarkerSize(30);
    choose(Tool::Lasso);
    QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);

    QTest::keyClick(window, ']');
    QCOMPARE(inside(window).markerSizeBox()->slider->value(), 40);
    QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);

    // The size changed from 30 to 40 while the lasso was active. Going back to the marker must
    // build the cursor from the new size, not bring back the old one.
    choose(Tool::Marker);
    QCOMPARE(canvas->cursor().pixmap().size(), QSize(40, 40));
}

void ToolsTest::importanceOverlap_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("marker") << Tool::Marker;
    QTest::newRow("lasso") << Tool::Lasso;
    QTest::newRow("polygon") << Tool::Polygon;
}

// Three overlapping rectangles are marked in turn. (50, 40) is in the first two, (20, 20) only in
// the first, (80, 50) in the important and the last one, and (95, 50) only in the last, so each
// point tests one rule of precedence.
void ToolsTest::importanceOverlap()
{
    QFETCH(Tool, tool);
    showImage(100, 80, 1.0f);
    const QRect unimportantArea(QPoint(10, 10), QPoint(60, 50));
    const QRect importantArea(QPoint(40, 30), QPoint(90, 70));
    const QRect laterArea(QPoint(60, 35), QPoint(99, 65));

    chooseKind(false);
    QVERIFY(markArea(tool, unimportantArea));
    QVERIFY(marked(canvas->layer(ScribbleArea::Unimportant), QPoint(50, 40)));

    // Important over unimportant: the area becomes important.
    chooseKind(true);
    QVERIFY(markArea(tool, importantArea));
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(50, 40)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Unimportant), QPoint(50, 40)));
    QVERIFY(marked(canvas->layer(ScribbleArea::Unimportant), QPoint(20, 20)));

    // Unimportant over important: nothing changes inside the important area.
    const QImage importantBefore = canvas->layer(ScribbleArea::Important)->copy();
    chooseKind(false);
    QVERIFY(markArea(tool, laterArea));
    // Compares the whole layer with the copy, so a single important pixel lost or added anywhere
    // fails, not just one at a sampled point.
    QCOMPARE(*canvas->layer(ScribbleArea::Important), importantBefore);
    QVERIFY(!marked(canvas->layer(ScribbleArea::Unimportant), QPoint(80, 50)));
    QVERIFY(marked(canvas->layer(ScribbleArea::Unimportant), QPoint(95, 50)));
    // Each area is one undo step, even where it also cleared marks of the other kind or was partly
    // held back by them.
    QCOMPARE(canvas->undoStack()->count(), 3);
}

// The .moc file included after this holds the meta-object code for the test class. It is needed
// because a class with Q_OBJECT is defined in a .cpp file, and it has to come after the class.
MORPHANE_TEST_MAIN(ToolsTest)
#include "tst_tools.moc"
