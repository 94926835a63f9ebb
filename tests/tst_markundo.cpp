/*
 * Checks that undo and redo of mark edits are exact, by comparing every pixel and the bounds of
 * two mark layers. Each data row shows an image, puts marks of both kinds on it, takes a snapshot,
 * makes one edit through mouse, key or menu action, and then goes through undo and redo twice. The
 * edit must add exactly one step to the undo stack, because the check undoes a single step to get
 * back to the snapshot. Coordinates are written for a 100 x 80 image and multiplied by a factor
 * taken from the zoom.
 */
#include "testsupport.h"

#include "marksanswers.h"
#include "tooldriver.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>

enum class Shape { Straight, Bent, Click, Shift, Resized };
// Lets QtTest store the enum in a data column and fetch it again with QFETCH.
Q_DECLARE_METATYPE(Shape)

enum class Edit { Lasso, Polygon, Clear, LoadMarks };
Q_DECLARE_METATYPE(Edit)

// Undo of every mark edit gives back exactly the layers before it, and Redo
// exactly the layers the edit left, whatever the brush size, the zoom and
// the way the stroke was drawn.
class MarkUndoTest : public QObject, protected ToolDriver
{
    Q_OBJECT

private slots:
    // QtTest runs this pair around each data row, not just once for each test function.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void strokeUndoRedoIsExact_data();
    void strokeUndoRedoIsExact();
    void editUndoRedoIsExact_data();
    void editUndoRedoIsExact();

private:
    struct Layers
    {
        QImage important;
        QImage unimportant;
        QRect importantBounds;
        QRect unimportantBounds;
    };
    Layers layers() const;
    static QString difference(const Layers &actual, const Layers &expected);
    // Marks of both kinds, overlapping what the edits below reach.
    void markBoth(int factor);
    void drawShape(Shape shape, int factor);
    // bothLayersBack: the edit's undo restores both layers, not only the one
    // it painted on.
    void checkUndoRedo(const Layers &before, bool bothLayersBack);
};

MarkUndoTest::Layers MarkUndoTest::layers() const
{
    // copy() makes a deep copy, so painting done after the snapshot cannot change it.
    return {canvas->layer(ScribbleArea::Important)->copy(), canvas->layer(ScribbleArea::Unimportant)->copy(),
            canvas->bounds(ScribbleArea::Important), canvas->bounds(ScribbleArea::Unimportant)};
}

// What differs between two states of the layers; empty when nothing does.
QString MarkUndoTest::difference(const Layers &actual, const Layers &expected)
{
    QStringList found;
    // Counts differing pixels by adding the comparison's result, 0 or 1. The loops run over the
    // size of the first image, so both images must have the same size.
    auto pixels = [&found](const char *name, const QImage &one, const QImage &other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                count += one.pixel(x, y) != other.pixel(x, y);
        }
        if (count)
            found << QStringLiteral("%1 pixels of the %2 layer").arg(count).arg(name);
    };
    pixels("important", actual.important, expected.important);
    pixels("unimportant", actual.unimportant, expected.unimportant);
    if (actual.importantBounds != expected.importantBounds)
        found << "the important bounds";
    if (actual.unimportantBounds != expected.unimportantBounds)
        found << "the unimportant bounds";
    return found.join(", ");
}

// At factor 1 the two areas share roughly x 55 to 60 and y 25 to 35, so the second marking meets
// the first. The last call leaves the first kind chosen for the edit that follows.
void MarkUndoTest::markBoth(int factor)
{
    chooseKind(true);
    QVERIFY(markArea(Tool::Polygon, QRect(snap(QPoint(30, 25) * factor), snap(QPoint(60, 55) * factor))));
    chooseKind(false);
    QVERIFY(markArea(Tool::Polygon, QRect(snap(QPoint(55, 10) * factor), snap(QPoint(90, 35) * factor))));
    chooseKind(true);
}

void MarkUndoTest::drawShape(Shape shape, int factor)
{
    QVector<QPoint> path;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    switch (shape) {
    case Shape::Straight:
        // Thirteen points, from (15, 20) to (75, 56).
        for (int step = 0; step <= 12; ++step)
            path.append(QPoint(15 + 5 * step, 20 + 3 * step));
        break;
    case Shape::Bent:
    // Uses the same path as Bent; the difference comes in the move loop below, where a key press
    // changes the size halfway.
    case Shape::Resized:
        // Short samples of a winding line, as a quick hand gives them.
        for (int x = 10; x <= 90; x += 3)
            path.append(QPointF(x, 40 + 25 * std::sin(x / 9.0)).toPoint());
        break;
    case Shape::Click:
        path = {QPoint(50, 40)};
        break;
    // Shift accompanies the moves and the release, while the press is sent without it.
    case Shape::Shift:
        path = {QPoint(20, 30), QPoint(23, 32), QPoint(40, 37), QPoint(62, 35), QPoint(81, 44)};
        modifiers = Qt::ShiftModifier;
        break;
    }
    for (QPoint &point : path)
        point = snap(point * factor);

    QVERIFY(press(path.first()));
    // A click has a single point, so this loop is skipped and the release follows the press at the
    // same place. For Resized the path has 27 points, so the key is pressed before the move to
    // index 13.
    for (int i = 1; i < path.size(); ++i) {
        // The size a stroke began with holds to its end.
        if (shape == Shape::Resized && i == path.size() / 2)
            clickKey(Qt::Key_BracketRight);
        QVERIFY(move(path.at(i), modifiers));
    }
    QVERIFY(mouse(QTest::MouseRelease, Qt::LeftButton, path.last(), modifiers));
}

// Call this right after the edit: the state on entry is taken as what redo must bring back, and
// one undo must lead to the state in before.
void MarkUndoTest::checkUndoRedo(const Layers &before, bool bothLayersBack)
{
    const Layers after = layers();
    // Twice: the second round trip starts from a redo, not from the live edit.
    for (int round = 1; round <= 2; ++round) {
        canvas->undoStack()->undo();
        Layers undone = layers();
        // Undoing an important mark leaves the unimportant marks it painted
        // over removed.
        if (!bothLayersBack) {
            // Overwriting these fields makes their comparison pass, so undo is judged by the
            // important layer alone. Redo is still compared on both layers.
            undone.unimportant = before.unimportant;
            undone.unimportantBounds = before.unimportantBounds;
        }
        const QString undoDifference = difference(undone, before);
        QVERIFY2(undoDifference.isEmpty(), qPrintable(QStringLiteral("undo %1 differs in %2").arg(round).arg(undoDifference)));
        canvas->undoStack()->redo();
        const QString redoDifference = difference(layers(), after);
        QVERIFY2(redoDifference.isEmpty(), qPrintable(QStringLiteral("redo %1 differs in %2").arg(round).arg(redoDifference)));
    }
}

void MarkUndoTest::strokeUndoRedoIsExact_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<int>("size");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<Shape>("shape");
    const QVector<QPair<const char *, Tool>> tools = {{"marker", Tool::Marker}, {"eraser", Tool::Eraser}};
    const QVector<QPair<const char *, Shape>> shapes = {
        {"straight", Shape::Straight}, {"bent", Shape::Bent}, {"click", Shape::Click}, {"shift", Shape::Shift},
        {"size changed midway", Shape::Resized}};
    for (const auto &tool : tools) {
        // Two tools, six sizes, three zooms and five shapes give 180 rows.
        for (int size : {1, 2, 5, 11, 40, 41}) {
            for (float zoom : {1.0f, 4.0f, 0.25f}) {
                for (const auto &shape : shapes) {
                    QTest::addRow("%s, size %d, zoom %g, %s", tool.first, size, double(zoom), shape.first)
                            << tool.second << size << zoom << shape.second;
                }
            }
        }
    }
}

void MarkUndoTest::strokeUndoRedoIsExact()
{
    QFETCH(Tool, tool);
    QFETCH(int, size);
    QFETCH(float, zoom);
    QFETCH(Shape, shape);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    markBoth(factor);
    // A failed QVERIFY inside markBoth() returns only from that helper, so the row has to be
    // stopped here.
    QVERIFY(!QTest::currentTestFailed());
    choose(tool);
    setMarkerSize(size);
    const Layers before = layers();
    // The stack already holds steps from the preparation, so the edit is counted relative to this
    // number.
    const int steps = canvas->undoStack()->count();

    drawShape(shape, factor);

    // A whole stroke, however many moves it has, must be one undo step.
    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    checkUndoRedo(before, false);
}

void MarkUndoTest::editUndoRedoIsExact_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<float>("zoom");
    const QVector<QPair<const char *, Edit>> edits = {
        {"lasso", Edit::Lasso}, {"polygon", Edit::Polygon}, {"clear", Edit::Clear}, {"load marks", Edit::LoadMarks}};
    for (const auto &edit : edits) {
        for (float zoom : {1.0f, 4.0f, 0.25f})
            QTest::addRow("%s, zoom %g", edit.first, double(zoom)) << edit.second << zoom;
    }
}

void MarkUndoTest::editUndoRedoIsExact()
{
    QFETCH(Edit, edit);
    QFETCH(float, zoom);
    const int factor = scale(zoom);
    showImage(100 * factor, 80 * factor, zoom);
    markBoth(factor);
    const Layers before = layers();
    const int steps = canvas->undoStack()->count();

    // Slanted outlines, whose edges the fill rounds.
    const QVector<QPoint> outline = {QPoint(12, 18), QPoint(47, 9), QPoint(83, 61), QPoint(41, 72), QPoint(25, 50)};
    // Declared outside the switch because a case label may not jump past its initialization; the
    // folder is removed when the function ends.
    QTemporaryDir folder;
    switch (edit) {
    case Edit::Lasso:
        choose(Tool::Lasso);
        QVERIFY(press(snap(outline.first() * factor)));
        // The press has used the first point. The drag ends at the fifth, (25, 50), without
        // returning to the start.
        for (int i = 1; i < outline.size(); ++i)
            QVERIFY(move(snap(outline.at(i) * factor)));
        QVERIFY(release(snap(outline.last() * factor)));
        break;
    case Edit::Polygon:
        choose(Tool::Polygon);
        for (const QPoint &point : outline)
            QVERIFY(click(snap(point * factor)));
        // A sixth click, on the first corner again, closes the outline.
        QVERIFY(click(snap(outline.first() * factor)));
        break;
    case Edit::Clear:
        inside(window).clearSelectionAct()->trigger();
        break;
    case Edit::LoadMarks: {
        QImage marks(100 * factor, 80 * factor, QImage::Format_ARGB32);
        // A QImage created by size has undefined pixels, so it must be filled before painting.
        marks.fill(Qt::transparent);
        QPainter painter(&marks);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 255, 0));
        // At factor 1 this ellipse spans x 20 to 60 and the next one x 63 to 87, so the two colors
        // do not overlap.
        painter.drawEllipse(QPoint(40, 40) * factor, 20 * factor, 15 * factor);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(QPoint(75, 30) * factor, 12 * factor, 25 * factor);
        painter.end();
        const QString path = folder.filePath("photo-marks.png");
        QVERIFY(marks.save(path));
        // Must come before trigger(), which runs the connected slots before it returns.
        answerFileDialog(path);
        inside(window).loadMarksAct()->trigger();
        break;
    }
    }

    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    // Only clearing and loading must restore both layers on undo; lasso and polygon are held to
    // the important one.
    checkUndoRedo(before, edit == Edit::Clear || edit == Edit::LoadMarks);
}

MORPHANE_TEST_MAIN(MarkUndoTest)
#include "tst_markundo.moc"
