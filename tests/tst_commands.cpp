/*
 * Checks that the canvas's edit commands can be undone and redone exactly. The helpers paint marks
 * or a live stroke straight onto a layer, then report the edit to the canvas or push a command.
 * The tests walk the undo stack and compare layers, bounds, signals and the files left in a
 * temporary folder. init() builds folder, history and a canvas with a 100 x 80 image in that
 * order, and cleanup() takes them down in reverse. Some tests damage the commands' files midway to
 * see what undo and redo then leave.
 */
#include "canvastestsupport.h"

#include "clearcommand.h"
#include "historyfolder.h"
#include "imagechangecommand.h"
#include "lassocommand.h"
#include "markercommand.h"
#include "scribblearea.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstring>

namespace {

// Compares the stored bytes, which is stricter than comparing colours: a changed palette or a
// changed alpha byte counts as a difference.
bool identical(const QImage &a, const QImage &b)
{
    // Must come before the byte comparison: only with equal format and size do both images have
    // lines of the same length.
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable())
        return false;
    // Whole lines are compared, padding included. A line of 33 one-byte pixels takes 36 bytes, as
    // QImage aligns its lines to four.
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) != 0)
            return false;
    }
    return true;
}

// The rect must lie inside the layer, as QImage::pixel() gives nothing useful outside it. An empty
// rect passes without a look at any pixel.
bool isClear(const QImage &layer, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // Clear means all four channels are zero, so a transparent pixel that still carries a
            // colour value counts as a mark.
            if (layer.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Returns a heap image that the caller must free or hand on. It is painted in ARGB32 and converted
// last, so the same drawing serves each format under test. The background's alpha of 200 survives
// only where the format has an alpha channel.
QImage *drawnImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(30, 60, 90, 200));
    QPainter painter(&image);
    painter.setBrush(QColor(240, 120, 10));
    painter.drawEllipse(2, 2, width - 4, height - 4);
    painter.end();
    return new QImage(image.convertToFormat(format));
}

QImage *paletteImage(int width, int height)
{
    QImage *image = new QImage(width, height, QImage::Format_Indexed8);
    // The table must be set before the pixels: setPixel() on an indexed image refuses an index
    // that the table does not have.
    image->setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200), qRgb(250, 250, 0)});
    // Gives stripes three pixels wide that move on by one colour per row: in row 0, x 0 to 2 get
    // index 0 and x 3 to 5 index 1, while row 1 starts with index 1.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, uint((x / 3 + y) % 4));
    }
    return image;
}

// A scattered pattern of marks, so that restoring them must be exact.
void markPattern(ScribbleArea *canvas, const QRect &rect)
{
    // Writes straight to the layer of the current importance and pushes no command, so these marks
    // are no step on the undo stack.
    QImage *layer = canvas->layer(canvas->importance());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // Marks two pixels in five of a row. In row 0 the remainders for x 0 to 4 are 0, 2, 4,
            // 1, 3, so x 0 and 3 are marked.
            if ((x * 7 + y * 3) % 5 < 2)
                layer->setPixel(x, y, canvas->markColor());
        }
    }
    // The canvas cannot notice pixels written behind its back, so the edit is reported here. The
    // bounds then take in the whole rect, gaps included: imageChangeRoundTrip() expects exactly
    // the rect it passed.
    canvas->commitEdit(canvas->importance(), rect, false);
}

// Does what the marker does: the command is made at the press, the stroke is
// painted live, and at the release the command gets its points and is pushed.
void stroke(ScribbleArea *canvas, const QVector<QPoint> &points, int width)
{
    // Has to be made before the painter touches the layer: afterwards the marks under the stroke
    // are overwritten, and undo has to bring them back.
    MarkerCommand *command = new MarkerCommand(canvas);
    QImage *layer = canvas->layer(canvas->importance());
    QPainter painter(layer);
    if (canvas->isErasing())
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Without antialiasing a pixel gets the full mark colour or stays as it was, which lets the
    // tests compare single pixels with the mark colours. When erasing, the Clear mode ignores the
    // pen's colour and writes zeros.
    painter.setPen(QPen(QColor::fromRgba(canvas->markColor()), width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(points.constData(), points.size());
    painter.end();

    // Half the pen reaches past the points, and two pixels more cover rounding: a width of 9 gives
    // 4 + 2 = 6.
    const int margin = width / 2 + 2;
    command->strokePolyline = points;
    command->strokeWidth = width;
    // Not clipped to the image: a stroke starting at x 0 with width 9 hands over a rect starting
    // at x -6.
    command->setEditRect(QPolygon(points).boundingRect().adjusted(-margin, -margin, margin, margin));
    // The stack takes ownership and calls redo() at once, when the stroke is already on the layer.
    // The painter has to be finished by then.
    canvas->undoStack()->push(command);
}

// The bounds a stroke should leave. The margin repeats the one in stroke() and must change along
// with it; here the rect is also clipped to the image, as the canvas's bounds are expected to be.
QRect strokeRect(const QVector<QPoint> &points, int width, const QSize &imageSize)
{
    const int margin = width / 2 + 2;
    return QPolygon(points).boundingRect().adjusted(-margin, -margin, margin, margin)
            & QRect(QPoint(0, 0), imageSize);
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each one
// and around each data row. A slot ending in _data supplies the rows for the slot of the same name
// without it.
class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void strokeOverEmptyPartUndoClearsEditRect();
    void strokeOverMarksUndoRestoresThem_data();
    void strokeOverMarksUndoRestoresThem();
    void undoingImportantStrokeKeepsOverlapRemoved();
    void strokesAreSeparateSteps();
    void damagedPieceLeavesLayerButRestoresBounds();
    void clearAndUndoRestoreBothLayers();
    void clearOfEmptyMaskOnlySignals();
    void selfCrossingLassoFillsOddEven();
    void lassoOverUnimportantMarksTurnsImportant();
    void lassoOutsideImageLeavesBoundsInside();
    void imageChangeRoundTrip_data();
    void imageChangeRoundTrip();
    void damagedImageFileMakesUndoNoOp_data();
    void damagedImageFileMakesUndoNoOp();
    void imageChangeWithImportantMarks_data();
    void imageChangeWithImportantMarks();
    void temporaryFilesGoWithTheirCommands();
    void longHistoryHoldsNoDescriptors();

private:
    QStringList temporaryFiles() const;

    // These live for one test or data row. The commands are made with the canvas alone, yet their
    // files turn up in this history's folder, so it has to exist before the first command.
    QTemporaryDir *tempDir = nullptr;
    HistoryFolder *history = nullptr;
    ScribbleArea *canvas = nullptr;
};

// Every test gets a temporary folder of its own, to watch the commands' files.
void CommandsTest::init()
{
    tempDir = new QTemporaryDir;
    history = new HistoryFolder(tempDir->path());
    canvas = new ScribbleArea;
    // The canvas gets the heap image for good; no test frees an image it has handed over. Expected
    // rects further down rely on the size of 100 x 80.
    canvas->setImage(drawnImage(100, 80, QImage::Format_RGB32));
}

void CommandsTest::cleanup()
{
    // The canvas goes first: commands still on its stack may have files in the folder, which must
    // outlast them. The temporary directory goes last and removes what is left on disk.
    delete canvas;
    delete history;
    delete tempDir;
}

// The files the commands keep in the test's temporary folder.
QStringList CommandsTest::temporaryFiles() const
{
    QStringList files;
    const QDir folder(history->path());
    // Hidden is needed to see names that start with a dot. The list comes sorted by name, so its
    // order says nothing about which file was made first.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        // The folder's own mark, not a command's file.
        if (name != DeletionGuard::markerName)
            files.append(folder.filePath(name));
    }
    return files;
}

void CommandsTest::strokeOverEmptyPartUndoClearsEditRect()
{
    // These marks cover x 70 to 89 and y 55 to 74, well away from the stroke below. An undo that
    // cleared too much would show in them.
    markPattern(canvas, QRect(70, 55, 20, 20));
    // The copy shares its pixels with the layer until the canvas next writes to it; QImage then
    // separates the two, so the snapshot stays as it is.
    const QImage before = *canvas->layer(ScribbleArea::Unimportant);
    const QRect boundsBefore = canvas->bounds(ScribbleArea::Unimportant);

    const QVector<QPoint> points{{10, 10}, {30, 20}, {40, 12}};
    stroke(canvas, points, 6);
    const QImage after = *canvas->layer(ScribbleArea::Unimportant);
    QCOMPARE(after.pixel(30, 20), ScribbleArea::unimportantColor);
    // The points span (10, 10) to (40, 20) and the margin is 5, so the stroke adds (5, 5) to (45,
    // 25) to the old bounds.
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), boundsBefore.united(strokeRect(points, 6, QSize(100, 80))));
    // Nothing lay under the stroke, so there is nothing to keep in a file; undo can simply clear
    // the edit rect.
    QVERIFY(temporaryFiles().isEmpty());

    // Made after the stroke, so that it counts the signals of the undo alone.
    QSignalSpy spy(canvas, SIGNAL(maskChanged(bool)));
    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), strokeRect(points, 6, QSize(100, 80))));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), before));
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), boundsBefore);
    QCOMPARE(spy.count(), 1);

    // Redo has to give the very bytes that stroke() painted live, so the command must draw with
    // the same pen, caps and composition mode.
    canvas->undoStack()->redo();
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), after));
}

void CommandsTest::strokeOverMarksUndoRestoresThem_data()
{
    QTest::addColumn<int>("importance");
    QTest::addColumn<int>("eraserMode");
    // Importance 0 selects the unimportant layer and 1 the important one; each is tried with
    // painting and with erasing.
    QTest::newRow("unimportant marker") << 0 << 0;
    QTest::newRow("important marker") << 1 << 0;
    QTest::newRow("unimportant eraser") << 0 << 1;
    QTest::newRow("important eraser") << 1 << 1;
}

void CommandsTest::strokeOverMarksUndoRestoresThem()
{
    QFETCH(int, importance);
    QFETCH(int, eraserMode);
    canvas->setImportance(importance);
    markPattern(canvas, QRect(5, 5, 40, 40));
    // Set after the pattern is laid, so that marker and eraser rows start from the same marks.
    canvas->setEraserMode(eraserMode);
    // The pointer is used again after each undo and redo, so the test also needs the commands to
    // change the layer in place.
    QImage *layer = canvas->layer(importance);
    const auto bounds = [&] { return canvas->bounds(importance); };
    const QImage before = *layer;
    const QRect boundsBefore = bounds();

    // Crosses the pattern and starts at the image's left edge, so that the edit rect reaches
    // outside and has to be clipped.
    stroke(canvas, {{0, 20}, {60, 26}}, 9);
    const QImage after = *layer;
    const QRect boundsAfter = bounds();
    QVERIFY(!identical(after, before));
    // Marks lay under the stroke this time, and one file keeps them.
    QCOMPARE(temporaryFiles().size(), 1);
    // The stroke's middle runs from y 21 at x 10 to just under y 24 at x 39, and it reaches about
    // 4.5 pixels to each side, so rows 21 to 23 lie well inside it.
    if (eraserMode)
        QVERIFY(isClear(*layer, QRect(10, 21, 30, 3)));

    canvas->undoStack()->undo();
    QVERIFY(identical(*layer, before));
    QCOMPARE(bounds(), boundsBefore);
    canvas->undoStack()->redo();
    QVERIFY(identical(*layer, after));
    QCOMPARE(bounds(), boundsAfter);
    // A second undo shows that the kept piece can be read more than once.
    canvas->undoStack()->undo();
    QVERIFY(identical(*layer, before));
}

void CommandsTest::undoingImportantStrokeKeepsOverlapRemoved()
{
    markPattern(canvas, QRect(0, 0, 100, 80));
    canvas->setImportance(1);
    stroke(canvas, {{20, 40}, {80, 40}}, 10);
    // The pattern did mark this pixel: 50 * 7 + 40 * 3 = 470 leaves no remainder by 5. A zero here
    // therefore means that the important stroke took the mark away.
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(50, 40), 0u);
    // Taken after the stroke on purpose: undo must leave the unimportant layer in this state, with
    // the overlap still missing.
    const QImage unimportant = *canvas->layer(ScribbleArea::Unimportant);

    canvas->undoStack()->undo();
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important), canvas->layer(ScribbleArea::Important)->rect()));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), unimportant));
}

void CommandsTest::strokesAreSeparateSteps()
{
    // A click: press and release at one point make a disc of the marker's size.
    stroke(canvas, {{10, 10}, {10, 10}}, 8);
    QCOMPARE(canvas->undoStack()->count(), 1);
    // With width 8 the disc has a radius of 4: three pixels to the right and four up are painted,
    // five to the right is not. (13, 13) is about 4.2 away, so it is clear, which tells a disc
    // from a square.
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(13, 10), ScribbleArea::unimportantColor);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(10, 6), ScribbleArea::unimportantColor);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(15, 10), 0u);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(13, 13), 0u);
    stroke(canvas, {{60, 60}, {70, 65}}, 4);
    // A count of 2 shows that the stack did not merge the strokes, so one undo takes back the
    // second and leaves the first.
    QCOMPARE(canvas->undoStack()->count(), 2);
    canvas->undoStack()->undo();
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(10, 10), ScribbleArea::unimportantColor);
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->pixel(65, 62), 0u);
    // The click's two equal points span a single pixel, as one point does; with a margin of 6 the
    // bounds are (4, 4) to (16, 16).
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), strokeRect({{10, 10}}, 8, QSize(100, 80)));
}

void CommandsTest::damagedPieceLeavesLayerButRestoresBounds()
{
    markPattern(canvas, QRect(5, 5, 30, 30));
    const QRect boundsBefore = canvas->bounds(ScribbleArea::Unimportant);
    stroke(canvas, {{0, 20}, {50, 20}}, 9);
    const QImage after = *canvas->layer(ScribbleArea::Unimportant);
    const QStringList files = temporaryFiles();
    QCOMPARE(files.size(), 1);
    QFile piece(files.first());
    QVERIFY(piece.open(QIODevice::ReadWrite));
    // Ten bytes are too few for an image, so the undo finds its file but cannot read the piece in
    // it.
    QVERIFY(piece.resize(10));

    canvas->undoStack()->undo();
    // Without the piece the layer stays as the stroke left it, rather than getting a hole. The
    // bounds do not depend on the file and still go back.
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), after));
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), boundsBefore);
}

void CommandsTest::clearAndUndoRestoreBothLayers()
{
    QAction clearSelection(nullptr);
    clearSelection.setEnabled(false);
    // Stands in for a menu entry that follows the mask. It is connected before the first marks, so
    // that their signal enables it.
    connect(canvas, SIGNAL(maskChanged(bool)), &clearSelection, SLOT(setEnabled(bool)));
    markPattern(canvas, QRect(5, 5, 30, 20));
    canvas->setImportance(1);
    markPattern(canvas, QRect(60, 40, 25, 35));
    QVERIFY(clearSelection.isEnabled());
    const QImage unimportant = *canvas->layer(ScribbleArea::Unimportant);
    const QImage important = *canvas->layer(ScribbleArea::Important);
    const QRect unimportantBounds = canvas->bounds(ScribbleArea::Unimportant);
    const QRect importantBounds = canvas->bounds(ScribbleArea::Important);

    canvas->clearMask();
    QVERIFY(!clearSelection.isEnabled());
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), canvas->layer(ScribbleArea::Unimportant)->rect()));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important), canvas->layer(ScribbleArea::Important)->rect()));
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());

    canvas->undoStack()->undo();
    // Undo must signal as well, or the action would stay disabled while marks are back on the
    // canvas.
    QVERIFY(clearSelection.isEnabled());
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), unimportant));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Important), important));
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), unimportantBounds);
    QCOMPARE(canvas->bounds(ScribbleArea::Important), importantBounds);

    canvas->undoStack()->redo();
    QVERIFY(!clearSelection.isEnabled());
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important), canvas->layer(ScribbleArea::Important)->rect()));
}

void CommandsTest::clearOfEmptyMaskOnlySignals()
{
    QSignalSpy spy(canvas, SIGNAL(maskChanged(bool)));
    canvas->clearMask();
    // A clear becomes a step of its own even when there is nothing to clear.
    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toBool(), false);
    QVERIFY(temporaryFiles().isEmpty());

    spy.clear();
    canvas->undoStack()->undo();
    // Undoing an empty clear brings no marks back, so nothing is signalled. The spy was emptied
    // just before, and what it holds after the redo comes from the redo alone.
    QVERIFY(spy.isEmpty());
    canvas->undoStack()->redo();
    QCOMPARE(spy.last().at(0).toBool(), false);
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), canvas->layer(ScribbleArea::Unimportant)->rect()));
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());
}

void CommandsTest::selfCrossingLassoFillsOddEven()
{
    // A pentagram: its inner pentagon is enclosed twice.
    const QPolygon star({{50, 10}, {74, 72}, {12, 34}, {88, 34}, {26, 72}});
    canvas->undoStack()->push(new LassoCommand(canvas, star));
    const QImage &layer = *canvas->layer(ScribbleArea::Unimportant);
    // Under the odd-even rule an area enclosed twice counts as outside, so the middle stays clear
    // while the points of the star are filled.
    QCOMPARE(layer.pixel(50, 45), 0u);
    QCOMPARE(layer.pixel(50, 20), ScribbleArea::unimportantColor);
    QCOMPARE(layer.pixel(20, 36), ScribbleArea::unimportantColor);
    // A corner of the outline itself is marked too, which is why the bounds below equal the
    // polygon's full bounding rect, (12, 10) to (88, 72).
    QCOMPARE(layer.pixel(50, 10), ScribbleArea::unimportantColor);
    QCOMPARE(layer.pixel(5, 5), 0u);
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), star.boundingRect());

    canvas->undoStack()->undo();
    QVERIFY(isClear(layer, layer.rect()));
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());
}

void CommandsTest::lassoOverUnimportantMarksTurnsImportant()
{
    markPattern(canvas, QRect(0, 0, 100, 80));
    canvas->setImportance(1);
    // QPolygon puts the far corners of a rect at x + width, here 50, not at the last pixel, 49.
    // Column 50 may thus belong to the outline, and the check for untouched marks starts at 51.
    canvas->undoStack()->push(new LassoCommand(canvas, QPolygon(QRect(20, 20, 30, 30))));
    QCOMPARE(canvas->layer(ScribbleArea::Important)->pixel(35, 35), ScribbleArea::importantColor);
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), QRect(20, 20, 30, 30)));
    QVERIFY(!isClear(*canvas->layer(ScribbleArea::Unimportant), QRect(51, 20, 10, 30)));
}

// An outline wholly outside the image must change nothing. (The tools drop
// an unfinished outline when the image changes, but a command must not
// rely on that.)
void CommandsTest::lassoOutsideImageLeavesBoundsInside()
{
    canvas->setImportance(1);
    // The image ends at x 99 and this outline begins at 105.
    canvas->undoStack()->push(new LassoCommand(canvas, QPolygon({{105, 10}, {150, 10}, {150, 40}})));
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Important), canvas->layer(ScribbleArea::Important)->rect()));

    const QPolygon inside({{10, 10}, {30, 10}, {30, 30}});
    canvas->undoStack()->push(new LassoCommand(canvas, inside));
    // Bounds left over from the first lasso would stretch this rect to the right, so equality
    // shows that it added nothing.
    QCOMPARE(canvas->bounds(ScribbleArea::Important), inside.boundingRect());

    canvas->undoStack()->undo();
    canvas->undoStack()->undo();
    QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
}

void CommandsTest::imageChangeRoundTrip_data()
{
    QTest::addColumn<QImage>("oldImage");
    QTest::addColumn<QImage>("newImage");
    // The scoped pointers free the heap images at the end of the statement; the row holds copies
    // by then.
    QTest::newRow("argb32") << *QScopedPointer<QImage>(drawnImage(31, 17, QImage::Format_ARGB32))
                            << *QScopedPointer<QImage>(drawnImage(20, 17, QImage::Format_ARGB32));
    QTest::newRow("rgb32") << *QScopedPointer<QImage>(drawnImage(31, 17, QImage::Format_RGB32))
                           << *QScopedPointer<QImage>(drawnImage(31, 9, QImage::Format_RGB32));
    // A width of 33 at one byte a pixel leaves padding at the end of each line, so width and line
    // length differ.
    QTest::newRow("grayscale8") << *QScopedPointer<QImage>(drawnImage(33, 17, QImage::Format_Grayscale8))
                                << *QScopedPointer<QImage>(drawnImage(21, 11, QImage::Format_Grayscale8));
    // The palette has to come back with the pixels, and the new image has another format, so the
    // undo must restore the format too.
    QTest::newRow("indexed8 with palette") << *QScopedPointer<QImage>(paletteImage(33, 17))
                                           << *QScopedPointer<QImage>(drawnImage(25, 17, QImage::Format_RGB32));
}

void CommandsTest::imageChangeRoundTrip()
{
    QFETCH(QImage, oldImage);
    QFETCH(QImage, newImage);
    canvas->setImage(new QImage(oldImage));
    markPattern(canvas, QRect(3, 3, 10, 10));
    const QImage marks = *canvas->layer(ScribbleArea::Unimportant);
    QSignalSpy fitSpy(canvas, SIGNAL(zoomToFit()));

    // As a resize installs its result: one macro of a clear and the image change.
    ImageChangeCommand *command = new ImageChangeCommand(canvas);
    // The macro makes both commands one step. Undo runs its parts backwards: first the old image
    // returns, then the marks, which fit only its size.
    canvas->undoStack()->beginMacro(QString());
    canvas->clearMask();
    command->setNewImage(new QImage(newImage));
    canvas->undoStack()->push(command);
    canvas->undoStack()->endMacro();
    QCOMPARE(canvas->undoStack()->count(), 1);
    QVERIFY(identical(*canvas->image(), newImage));
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->size(), newImage.size());
    // The view is fitted once for each change of image; undo makes it the second time.
    QCOMPARE(fitSpy.count(), 1);

    canvas->undoStack()->undo();
    QVERIFY(identical(*canvas->image(), oldImage));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), marks));
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), QRect(3, 3, 10, 10));
    QCOMPARE(fitSpy.count(), 2);

    canvas->undoStack()->redo();
    QVERIFY(identical(*canvas->image(), newImage));
    QCOMPARE(canvas->layer(ScribbleArea::Important)->size(), newImage.size());
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), canvas->layer(ScribbleArea::Unimportant)->rect()));
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());

    canvas->undoStack()->undo();
    QVERIFY(identical(*canvas->image(), oldImage));
}

void CommandsTest::damagedImageFileMakesUndoNoOp_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("truncate");
    // At four bytes a pixel these sizes ask for 16 * 10^18 bytes, more than a signed 64-bit count
    // can hold, so a reader that multiplies them unchecked would overflow.
    qint32 forged[3] = {2000000000, 2000000000, QImage::Format_ARGB32};
    QTest::newRow("truncated") << QByteArray() << true;
    QTest::newRow("forged size") << QByteArray(reinterpret_cast<const char *>(forged), sizeof forged) << false;
    QTest::newRow("emptied") << QByteArray() << false;
}

void CommandsTest::damagedImageFileMakesUndoNoOp()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, truncate);
    ImageChangeCommand *command = new ImageChangeCommand(canvas);
    const QStringList oldFiles = temporaryFiles();
    // The constructor has already put the old image in a file; setNewImage() adds the second one.
    QCOMPARE(oldFiles.size(), 1);
    QScopedPointer<QImage> newImage(drawnImage(40, 30, QImage::Format_ARGB32));
    command->setNewImage(new QImage(*newImage));
    canvas->undoStack()->push(command);

    QStringList files = temporaryFiles();
    QCOMPARE(files.size(), 2);
    // Picks whichever of the two names was not there before, as the sorted list does not show the
    // order in which the files were made.
    const QString newFile = files.at(files.at(0) == oldFiles.at(0) ? 1 : 0);
    // Both files are spoilt, so neither undo nor redo has an image to go to. Each QFile closes at
    // the end of its round, which writes its content out before the undo.
    for (const QString &name : {oldFiles.at(0), newFile}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (truncate) {
            QVERIFY(file.resize(file.size() / 2));
        } else {
            QVERIFY(file.resize(0));
            file.write(content);
        }
    }

    canvas->undoStack()->undo();
    // An unreadable file leaves the current image in place, and the layers keep its size.
    QVERIFY(identical(*canvas->image(), *newImage));
    canvas->undoStack()->redo();
    QVERIFY(identical(*canvas->image(), *newImage));
    QCOMPARE(canvas->layer(ScribbleArea::Unimportant)->size(), newImage->size());
}

void CommandsTest::imageChangeWithImportantMarks_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("intact history") << false;
    QTest::newRow("new image file damaged") << true;
}

// As a removal installs its result: the new image comes with the important
// marks that rode along, the unimportant ones are gone.
void CommandsTest::imageChangeWithImportantMarks()
{
    QFETCH(bool, damaged);
    markPattern(canvas, QRect(40, 10, 20, 60));
    canvas->setImportance(ScribbleArea::Important);
    markPattern(canvas, QRect(5, 5, 20, 30));
    const QImage oldImage = *canvas->image();
    const QImage unimportant = *canvas->layer(ScribbleArea::Unimportant);
    const QImage important = *canvas->layer(ScribbleArea::Important);
    const QRect importantBounds = canvas->bounds(ScribbleArea::Important);

    QScopedPointer<QImage> newImage(drawnImage(80, 80, QImage::Format_RGB32));
    QImage newMarks(newImage->size(), QImage::Format_ARGB32);
    // A new QImage holds arbitrary bytes, so it has to be cleared before marks are painted on it.
    newMarks.fill(0);
    // The unnamed painter ends with the statement, so the marks are complete when they are handed
    // over.
    QPainter(&newMarks).fillRect(QRect(3, 6, 20, 30), QColor::fromRgba(ScribbleArea::importantColor));
    const QStringList before = temporaryFiles();
    auto *command = new ImageChangeCommand(canvas);
    canvas->undoStack()->beginMacro(QString());
    canvas->clearMask();
    command->setNewImage(new QImage(*newImage), newMarks, QRect(3, 6, 20, 30));
    canvas->undoStack()->push(command);
    canvas->undoStack()->endMacro();

    QVERIFY(identical(*canvas->image(), *newImage));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Important), newMarks));
    QCOMPARE(canvas->bounds(ScribbleArea::Important), QRect(3, 6, 20, 30));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), QRect(0, 0, 80, 80)));
    QVERIFY(canvas->bounds(ScribbleArea::Unimportant).isNull());

    canvas->undoStack()->undo();
    QVERIFY(identical(*canvas->image(), oldImage));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), unimportant));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Important), important));
    QCOMPARE(canvas->bounds(ScribbleArea::Important), importantBounds);

    // Done while the macro is undone, so the damage can affect only the redo that follows.
    if (damaged) {
        // The clear's two pieces, the old image; then the new image and its marks.
        QStringList added = temporaryFiles();
        for (const QString &name : before)
            added.removeOne(name);
        QCOMPARE(added.size(), 5);
        for (const QString &name : added) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Files that open with PNG's signature stay whole; the others are cut to eight bytes.
            // The file is closed first because an open QFile cannot be opened again in another
            // mode.
            if (file.read(4) == QByteArray("\x89PNG", 4))
                continue;
            file.close();
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(8));
        }
    }
    canvas->undoStack()->redo();
    if (damaged) {
        // Neither image can be read again: the marks of the new one must
        // not land on the old one.
        QVERIFY(identical(*canvas->image(), oldImage));
        // The macro's clear still ran, so the old image is left without marks. The rect has the
        // old size, 100 x 80, as the layers must match the image that stayed.
        QVERIFY(isClear(*canvas->layer(ScribbleArea::Important), QRect(0, 0, 100, 80)));
        QVERIFY(canvas->bounds(ScribbleArea::Important).isNull());
        return;
    }
    QVERIFY(identical(*canvas->image(), *newImage));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Important), newMarks));
    QCOMPARE(canvas->bounds(ScribbleArea::Important), QRect(3, 6, 20, 30));
    QVERIFY(isClear(*canvas->layer(ScribbleArea::Unimportant), QRect(0, 0, 80, 80)));
}

void CommandsTest::temporaryFilesGoWithTheirCommands()
{
    markPattern(canvas, QRect(0, 0, 50, 50));
    stroke(canvas, {{10, 10}, {20, 20}}, 5);
    canvas->clearMask();
    ImageChangeCommand *command = new ImageChangeCommand(canvas);
    command->setNewImage(drawnImage(10, 10, QImage::Format_RGB32));
    canvas->undoStack()->push(command);
    // One file for the marks under the stroke, one for the cleared layer and two for the image
    // change, old and new.
    QCOMPARE(temporaryFiles().size(), 4);

    // Undoing and pushing something new discards the undone commands.
    canvas->undoStack()->undo();
    canvas->undoStack()->undo();
    canvas->clearMask();
    // The push dropped the two undone commands with their three files. What remains belongs to the
    // stroke and to the new clear.
    QCOMPARE(temporaryFiles().size(), 2);

    canvas->setImage(drawnImage(10, 10, QImage::Format_RGB32));
    // Setting an image outright ends the history, and the files go with the commands.
    QVERIFY(temporaryFiles().isEmpty());
}

// The history has no limit: its commands must not hold a descriptor each,
// or a long session runs out of them and saving, loading and undo fail.
void CommandsTest::longHistoryHoldsNoDescriptors()
{
    markPattern(canvas, QRect(0, 0, 100, 80));
    canvas->setImportance(1);
    markPattern(canvas, QRect(30, 20, 40, 40));
    const QImage image = *canvas->image();
    const QImage unimportant = *canvas->layer(ScribbleArea::Unimportant);
    const QImage important = *canvas->layer(ScribbleArea::Important);
    // Counted before the first command, so that a single descriptor left open by the history shows
    // as a difference.
    const int descriptors = openDescriptorCount();

    // Overlapping strokes, painting and erasing, so that each one keeps the
    // marks under it; now and then a clear and a resize. (Important strokes
    // would take unimportant marks for good, which undo leaves alone.)
    canvas->setImportance(0);
    const int strokes = 2000;
    for (int i = 0; i < strokes; ++i) {
        canvas->setEraserMode(i % 5 == 0 ? 1 : 0);
        // The multipliers spread the strokes over the image while many still overlap. A start at x
        // up to 89 plus 25 takes some past the right edge at 99.
        const QPoint from((i * 37) % 90, (i * 23) % 70);
        stroke(canvas, {from, from + QPoint(25, (i % 3) * 5)}, 9);
        if (i % 400 == 399)
            canvas->clearMask();
        if (i % 700 == 699) {
            auto *command = new ImageChangeCommand(canvas);
            canvas->undoStack()->beginMacro(QString());
            canvas->clearMask();
            command->setNewImage(drawnImage(100, 80, QImage::Format_ARGB32));
            canvas->undoStack()->push(command);
            canvas->undoStack()->endMacro();
        }
    }
    // 2000 strokes, 5 clears and 2 macros make 2007 steps; the clears inside the macros are not
    // counted on their own.
    QCOMPARE(canvas->undoStack()->count(), strokes + strokes / 400 + strokes / 700);
    QCOMPARE(openDescriptorCount(), descriptors);

    // Takes back all 2007 steps, so an error in a single kept piece would carry through to the
    // comparisons at the end.
    while (canvas->undoStack()->canUndo())
        canvas->undoStack()->undo();
    QCOMPARE(openDescriptorCount(), descriptors);
    QVERIFY(identical(*canvas->image(), image));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Unimportant), unimportant));
    QVERIFY(identical(*canvas->layer(ScribbleArea::Important), important));
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// at the end of this one.
MORPHANE_CANVAS_TEST_MAIN(CommandsTest)
#include "tst_commands.moc"
