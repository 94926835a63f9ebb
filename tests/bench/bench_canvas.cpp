#include "canvastestsupport.h"

#include "lassocommand.h"
#include "markercommand.h"
#include "scribblearea.h"

#include <QPainter>
#include <QUndoStack>

// The cost of one small marker stroke and one lasso on a small and a large
// image. Only the layer copy the marker's live painting makes may grow with
// the image; the bookkeeping of the edit (bounds, overlap, saved pixels, undo
// and redo) must not.
class CanvasBench : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void strokeWithSnapshot_data();
    void strokeWithSnapshot();
    void strokeBookkeeping_data();
    void strokeBookkeeping();
    void lassoFill_data();
    void lassoFill();

private:
    void sizes();
    void pushStroke();

    ScribbleArea *canvas = nullptr;
};

void CanvasBench::init()
{
    QFETCH(QSize, size);
    canvas = new ScribbleArea;
    QImage *image = new QImage(size, QImage::Format_RGB32);
    image->fill(Qt::gray);
    canvas->setImage(image);
    // Marks under the stroke, so that undo has pixels to keep.
    QPainter painter(canvas->layer(ScribbleArea::Unimportant));
    painter.fillRect(QRect(120, 90, 40, 40), QColor::fromRgba(ScribbleArea::unimportantColor));
    painter.end();
    canvas->commitEdit(ScribbleArea::Unimportant, QRect(120, 90, 40, 40), false);
}

void CanvasBench::cleanup()
{
    delete canvas;
}

void CanvasBench::sizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1 megapixel") << QSize(1000, 1000);
    QTest::newRow("24 megapixels") << QSize(6000, 4000);
}

// What the marker does from press to release, without the live painting.
void CanvasBench::pushStroke()
{
    const QVector<QPoint> points{{100, 100}, {160, 130}, {200, 110}};
    const int width = 30;
    const int margin = width / 2 + 2;
    MarkerCommand *command = new MarkerCommand(canvas);
    command->strokePolyline = points;
    command->strokeWidth = width;
    command->setEditRect(QPolygon(points).boundingRect().adjusted(-margin, -margin, margin, margin));
    canvas->undoStack()->push(command);
}

void CanvasBench::strokeWithSnapshot_data()
{
    sizes();
}

void CanvasBench::strokeWithSnapshot()
{
    QBENCHMARK {
        pushStroke();
        canvas->undoStack()->undo();
    }
}

void CanvasBench::strokeBookkeeping_data()
{
    sizes();
}

void CanvasBench::strokeBookkeeping()
{
    pushStroke();
    QBENCHMARK {
        canvas->undoStack()->undo();
        canvas->undoStack()->redo();
    }
}

void CanvasBench::lassoFill_data()
{
    sizes();
}

// A lasso is captured and filled at once: its cost should follow the
// outline, not the size of the layer.
void CanvasBench::lassoFill()
{
    const QPolygon outline({{100, 100}, {300, 120}, {220, 260}});
    QBENCHMARK {
        canvas->undoStack()->push(new LassoCommand(canvas, outline));
        canvas->undoStack()->undo();
    }
}

MORPHANE_CANVAS_TEST_MAIN(CanvasBench)
#include "bench_canvas.moc"
