/*
 * Drives the two lasso tools with presses, moves, clicks and keys, then reads the outcome from the
 * Important layer, the undo stack and the pixels on screen. Each test, and each data row of a
 * test, gets a freshly opened window, so no marks or half-drawn outlines carry over. A test first
 * shows an image, then chooses a tool, then sends pointer events. Points are laid out for an image
 * of 100 by 80 and multiplied by the factor that goes with the zoom.
 */
#include "testsupport.h"

#include "tooldriver.h"

#include <QUndoStack>

// The free-hand and the polygonal lasso: what their outlines fill, when the
// polygon closes, and what they show on screen while they are drawn.
class LassoToolsTest : public QObject, protected ToolDriver
{
    Q_OBJECT

private slots:
    void init()
    {
        openWindow();
        activateWindow();
    }
    void cleanup() { closeWindow(); }

    void lassoPointMarksNothing_data();
    void lassoPointMarksNothing();
    void lassoOneMoveMarksLine_data();
    void lassoOneMoveMarksLine();
    void lassoSelfCrossingFillsOddEven_data();
    void lassoSelfCrossingFillsOddEven();
    void polygonClosesNearFirstVertex_data();
    void polygonClosesNearFirstVertex();
    void polygonEscapeDiscards();
    void polygonOfTwoVerticesMarksLine_data();
    void polygonOfTwoVerticesMarksLine();
    void polygonSurvivesToolSwitch();
    void outlinesLeaveNoTrace_data();
    void outlinesLeaveNoTrace();
};

void LassoToolsTest::lassoPointMarksNothing_data()
{
    addZoomRows();
}

// A press and release on one spot gives an outline with neither area nor length. It still takes
// one undo step, although the layer stays clear.
void LassoToolsTest::lassoPointMarksNothing()
{
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    choose(Tool::Lasso);
    const QPoint point = snap(QPoint(50, 40) * factor);

    QVERIFY(press(point));
    QVERIFY(release(point));

    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    // A QRect built from two corners includes both, so equal corners make a 1 by 1 rectangle: the
    // bounds hold the point even though no pixel is marked.
    QCOMPARE(canvas->bounds(ScribbleArea::Important), QRect(point, point));
}

void LassoToolsTest::lassoOneMoveMarksLine_data()
{
    addZoomRows();
}

void LassoToolsTest::lassoOneMoveMarksLine()
{
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    choose(Tool::Lasso);
    const QPoint from = snap(QPoint(20, 30) * factor);
    const QPoint to = snap(QPoint(70, 45) * factor);

    QVERIFY(press(from));
    QVERIFY(move(to));
    QVERIFY(release(to));

    QCOMPARE(canvas->undoStack()->count(), 1);
    // Receives the number of marked pixels from markedBox(). The line runs 50 columns across and
    // only 15 rows down, so it has one pixel in each column: 70 - 20 + 1 = 51 at factor 1.
    int count = 0;
    const QRect box = markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor, &count);
    QCOMPARE(box, QRect(from, to));
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), from));
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), to));
    // One pixel per column of the line: nothing is filled.
    QCOMPARE(count, to.x() - from.x() + 1);
}

void LassoToolsTest::lassoSelfCrossingFillsOddEven_data()
{
    addZoomRows();
}

void LassoToolsTest::lassoSelfCrossingFillsOddEven()
{
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    choose(Tool::Lasso);
    // A five-pointed star drawn in one go: its middle is enclosed twice.
    const QPointF centre(50 * factor, 40 * factor);
    const double radius = 35 * factor;
    QVector<QPoint> tips;
    // Tip 0 points straight up, because y grows downwards and the sine of -90 degrees is -1: at
    // factor 1 it is (50, 5) before snapping. The others follow clockwise, 72 degrees apart.
    for (int i = 0; i < 5; ++i) {
        const double angle = (-90 + 72 * i) * M_PI / 180;
        tips.append(snap((centre + radius * QPointF(std::cos(angle), std::sin(angle))).toPoint()));
    }

    QVERIFY(press(tips[0]));
    // Going to every second tip, 0, 2, 4, 1, 3, makes the edges cross. The pointer never draws the
    // edge from tip 3 back to tip 0; the release has to close the outline.
    for (int i : {2, 4, 1, 3})
        QVERIFY(move(tips[i]));
    QVERIFY(release(tips[3]));

    QCOMPARE(canvas->undoStack()->count(), 1);
    // The middle, enclosed twice, stays unmarked; the points, enclosed once, are filled.
    for (int y = -7; y <= 7; ++y) {
        for (int x = -7; x <= 7; ++x) {
            // The sides of the inner pentagon lie about 10.8 from the centre (35 times the cosine
            // of 72 degrees), so a disc of radius 7 keeps clear of the marked edges.
            if (x * x + y * y <= 49)
                QVERIFY(!marked(canvas->layer(ScribbleArea::Important), centre.toPoint() + QPoint(x, y) * factor));
        }
    }
    // Eight tenths of the way out is 28 from the centre, while the inner pentagon ends at about
    // 13.4, so the probe falls inside the arm and not on its very tip.
    for (const QPoint &tip : tips)
        QVERIFY(marked(canvas->layer(ScribbleArea::Important), (centre + (tip - centre) * 0.8).toPoint()));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(5, 5) * factor));
}

// Offsets are image pixels up and to the left of the first vertex, away from the triangle. The
// rows bracket a limit of 15 screen pixels that holds for each axis by itself: 15 on both axes
// closes, although the straight distance is about 21.
void LassoToolsTest::polygonClosesNearFirstVertex_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("closes");
    QTest::newRow("zoom 1, 15 on both axes") << 1.0f << QPoint(-15, -15) << true;
    QTest::newRow("zoom 1, 16 across") << 1.0f << QPoint(-16, 0) << false;
    QTest::newRow("zoom 1, 16 down") << 1.0f << QPoint(0, -16) << false;
    // Three image pixels are 12 on screen at zoom 4 and four are 16, so these are the nearest
    // whole steps on either side of the limit.
    QTest::newRow("zoom 4, 3 on both axes") << 4.0f << QPoint(-3, -3) << true;
    QTest::newRow("zoom 4, 4 across") << 4.0f << QPoint(-4, 0) << false;
    QTest::newRow("zoom 4, 4 down") << 4.0f << QPoint(0, -4) << false;
    // At this zoom one screen pixel is four image pixels.
    QTest::newRow("zoom 0.25, 60 on both axes") << 0.25f << QPoint(-60, -60) << true;
    QTest::newRow("zoom 0.25, 64 across") << 0.25f << QPoint(-64, 0) << false;
    QTest::newRow("zoom 0.25, 64 down") << 0.25f << QPoint(0, -64) << false;
}

void LassoToolsTest::polygonClosesNearFirstVertex()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, offset);
    QFETCH(bool, closes);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    choose(Tool::Polygon);
    const QPoint first = snap(QPoint(30, 30) * factor);
    const QPoint second = snap(QPoint(80, 30) * factor);
    const QPoint third = snap(QPoint(80, 70) * factor);
    const QPoint near = first + offset;
    // At x = 63 the triangle spans y from 30 to 30 + 33 * 40 / 50 = 56.4, in units of factor, so y
    // = 43 is well inside.
    const QPoint inside = QPoint(63, 43) * factor;
    // On the edge from the near click to the first vertex, outside the triangle.
    const QPoint between = first + offset / 2;

    QVERIFY(click(first) && click(second) && click(third));
    QVERIFY(click(near));

    if (closes) {
        QCOMPARE(canvas->undoStack()->count(), 1);
        QVERIFY(marked(canvas->layer(ScribbleArea::Important), inside));
        // The closing click is no vertex.
        QVERIFY(!marked(canvas->layer(ScribbleArea::Important), between));
        QVERIFY(!marked(canvas->layer(ScribbleArea::Important), near));
    } else {
        // The fourth click was too far away and became a vertex, so the polygon is still open. A
        // click exactly on the first vertex closes it, and the edge between the two is then
        // marked.
        QCOMPARE(canvas->undoStack()->count(), 0);
        QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
        QVERIFY(click(first));
        QCOMPARE(canvas->undoStack()->count(), 1);
        QVERIFY(marked(canvas->layer(ScribbleArea::Important), inside));
        QVERIFY(marked(canvas->layer(ScribbleArea::Important), near));
        QVERIFY(marked(canvas->layer(ScribbleArea::Important), between));
    }
}

void LassoToolsTest::polygonEscapeDiscards()
{
    showImage(100, 80, 1.0f);
    choose(Tool::Polygon);
    QVERIFY(click(QPoint(10, 10)) && click(QPoint(90, 10)));
    QVERIFY(move(QPoint(90, 70)));
    // Painting happens later in the event loop, so checks of the screen are retried until they
    // hold or time out.
    QTRY_VERIFY(shownNear(shown(), QPoint(10, 10), 2, isWhite));
    // Keys go to the widget with focus; without it the canvas would not see Escape.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(canvas));

    clickKey(Qt::Key_Escape);
    QTRY_VERIFY(imageShownClean(shown()));
    QCOMPARE(canvas->undoStack()->count(), 0);
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important)));
    // Without a polygon Escape changes nothing.
    clickKey(Qt::Key_Escape);
    QCOMPARE(canvas->undoStack()->count(), 0);

    // The next click starts afresh; a click at the old start is a vertex.
    QVERIFY(click(QPoint(30, 40)) && click(QPoint(70, 40)) && click(QPoint(10, 10)) && click(QPoint(30, 40)));
    QCOMPARE(canvas->undoStack()->count(), 1);
    // (10, 10) lies 20 and 30 pixels from the new start, beyond the closing distance, so it became
    // a vertex. (90, 10) belonged to the discarded polygon.
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(10, 10)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(90, 10)));
}

void LassoToolsTest::polygonOfTwoVerticesMarksLine_data()
{
    addZoomRows();
}

void LassoToolsTest::polygonOfTwoVerticesMarksLine()
{
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    choose(Tool::Polygon);
    const QPoint from = snap(QPoint(20, 60) * factor);
    const QPoint to = snap(QPoint(80, 20) * factor);

    QVERIFY(click(from) && click(to) && click(from));

    QCOMPARE(canvas->undoStack()->count(), 1);
    int count = 0;
    const QRect box = markedBox(*canvas->layer(ScribbleArea::Important), ScribbleArea::importantColor, &count);
    // The line rises to the right, so the top left corner takes x from one end and y from the
    // other. QRect(from, to) would have a negative height.
    QCOMPARE(box, QRect(QPoint(from.x(), to.y()), QPoint(to.x(), from.y())));
    QCOMPARE(count, to.x() - from.x() + 1);
}

void LassoToolsTest::polygonSurvivesToolSwitch()
{
    showImage(100, 80, 1.0f);
    choose(Tool::Polygon);
    QVERIFY(click(QPoint(20, 20)) && click(QPoint(60, 20)) && click(QPoint(60, 60)));

    // The polygon is left open with three vertices while another tool adds its own undo step. The
    // marker's spot is far from the points probed later.
    choose(Tool::Marker);
    setMarkerSize(6);
    QVERIFY(click(QPoint(85, 70)));
    QCOMPARE(canvas->undoStack()->count(), 1);

    choose(Tool::Polygon);
    QTRY_VERIFY(shownNear(shown(), QPoint(20, 20), 2, isWhite));
    QVERIFY(shownNear(shown(), QPoint(40, 20), 4, isDark));
    QVERIFY(click(QPoint(22, 22)));
    QCOMPARE(canvas->undoStack()->count(), 2);
    // The closing edge follows y = x from (60, 60) to (20, 20): (50, 30) is on the triangle's side
    // of it and (30, 50) on the other.
    QVERIFY(marked(canvas->layer(ScribbleArea::Important), QPoint(50, 30)));
    QVERIFY(!marked(canvas->layer(ScribbleArea::Important), QPoint(30, 50)));
}

void LassoToolsTest::outlinesLeaveNoTrace_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<float>("zoom");
    for (float zoom : {1.0f, 4.0f, 0.25f}) {
        QTest::addRow("lasso, zoom %g", double(zoom)) << Tool::Lasso << zoom;
        QTest::addRow("polygon, zoom %g", double(zoom)) << Tool::Polygon << zoom;
    }
}

// The outline follows the pointer on screen and disappears with the fill;
// the polygon's closing target shows from the first click.
void LassoToolsTest::outlinesLeaveNoTrace()
{
    QFETCH(Tool, tool);
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    choose(tool);
    const QPoint first = snap(QPoint(30, 30) * factor);
    const QPoint second = snap(QPoint(70, 30) * factor);
    const QPoint third = snap(QPoint(70, 60) * factor);
    // How far from the middle of an edge a dark pixel may be found; the middle itself need not be
    // dark.
    const int dash = 10;
    // Taking focus repaints the whole canvas: take it first, so that what
    // shows below was repainted by the tool.
    canvas->setFocus();
    QVERIFY(canvas->hasFocus());

    // The polygon advances by separate clicks, the lasso by one press held until the release. The
    // moves in between serve both.
    if (tool == Tool::Polygon) {
        QVERIFY(click(first));
        QTRY_VERIFY(shownNear(shown(), first, 1, isWhite));
    } else {
        QVERIFY(press(first));
    }
    QVERIFY(move(second));
    QTRY_VERIFY(shownNear(shown(), (first + second) / 2, dash, isDark));
    if (tool == Tool::Polygon)
        QVERIFY(click(second));
    QVERIFY(move(third));
    QTRY_VERIFY(shownNear(shown(), (second + third) / 2, dash, isDark));
    if (tool == Tool::Polygon) {
        QVERIFY(click(third));
        QVERIFY(move(first + QPoint(factor, factor)));
        QVERIFY(click(first + QPoint(factor, factor)));
    } else {
        QVERIFY(release(third));
    }

    QCOMPARE(canvas->undoStack()->count(), 1);
    QTRY_VERIFY(imageShownClean(shown()));
}

// The Q_OBJECT class is defined in a source file, so the moc code has to be included after it;
// without that the test would not link.
MORPHANE_TEST_MAIN(LassoToolsTest)
#include "tst_lassotools.moc"
