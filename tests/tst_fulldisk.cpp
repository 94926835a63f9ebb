// Every kind of edit with a disk that refuses the undo history: the edit is
// made and undone and redone exactly, its data kept in memory, or it is
// refused with a message and the document stays as it was. The disk is
// simulated at the history's single write point; nothing fills a real one.

#include "testsupport.h"

#include "historyfolder.h"
#include "replacemarkscommand.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "markercommand.h"
#include "marksanswers.h"
#include "removalanswer.h"
#include "removalscene.h"
#include "removalworker.h"
#include "scribblearea.h"

#include <QAction>
#include <QUndoStack>

namespace {

struct DocumentState
{
    QImage image;
    QImage important;
    QImage unimportant;
    QRect importantBounds;
    QRect unimportantBounds;

    bool operator==(const DocumentState &other) const
    {
        return image == other.image && important == other.important && unimportant == other.unimportant
               && importantBounds == other.importantBounds && unimportantBounds == other.unimportantBounds;
    }
};

const char noRoom[] = "There is not enough space to keep the undo history for this change. Nothing was changed.";

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void edits_data();
    void edits();

private:
    DocumentState document() const;
    void edit(const QString &kind, QStringList *messages);
    // Takes the whole memory allowance of the history; returns what it took.
    qint64 takeMemory();

    MainWindow *window = nullptr;
    ScribbleArea *canvas = nullptr;
};

void FullDiskTest::init()
{
    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    canvas = inside(window).canvas();
    inside(window).installImage(new QImage(RemovalScene::texture(QSize(160, 100))));
    // Marks of both kinds: an object to remove and something to keep.
    MarkLayers marks = MarkLayers::empty(QSize(160, 100));
    marks.unimportant.copy();
    for (int y = 30; y < 60; ++y) {
        for (int x = 40; x < 60; ++x)
            marks.unimportant.setPixel(x, y, MarkLayers::unimportantColor);
        for (int x = 100; x < 120; ++x)
            marks.important.setPixel(x, y, MarkLayers::importantColor);
    }
    marks.settle();
    canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
}

void FullDiskTest::cleanup()
{
    HistoryFolder::setWriteBudget(-1);
    delete window;
}

DocumentState FullDiskTest::document() const
{
    return {*canvas->image(), *canvas->layer(ScribbleArea::Important),
            *canvas->layer(ScribbleArea::Unimportant), canvas->bounds(ScribbleArea::Important),
            canvas->bounds(ScribbleArea::Unimportant)};
}

qint64 FullDiskTest::takeMemory()
{
    qint64 taken = 0;
    for (qint64 step = HistoryFolder::memoryAllowance; step > 0; step /= 2) {
        while (HistoryFolder::current().reserveMemory(step))
            taken += step;
    }
    return taken;
}

void FullDiskTest::edit(const QString &kind, QStringList *messages)
{
    if (kind == "mark edit") {
        auto *stroke = new MarkerCommand(canvas);
        // Over the important marks, clear of the unimportant ones, which an
        // important stroke would take away for good.
        stroke->strokePolyline = {QPoint(75, 20), QPoint(110, 70)};
        stroke->strokeWidth = 9;
        stroke->setEditRect(QRect(70, 15, 46, 61));
        canvas->pushEdit(stroke);
    } else if (kind == "clear") {
        inside(window).clearSelectionAct()->trigger();
    } else if (kind == "load marks") {
        MarkLayers marks = MarkLayers::empty(canvas->image()->size());
        marks.important.setPixel(3, 4, MarkLayers::importantColor);
        marks.settle();
        canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
    } else if (kind == "resize") {
        answerModal<ResizeDlg>([](ResizeDlg *dialog) {
            dialog->widthSpin->setValue(120);
            dialog->heightSpin->setValue(100);
            dialog->accept();
        });
        answerMessage("OK", messages);
        inside(window).resizeAct()->trigger();
        QTRY_VERIFY(canvas->isEnabled());
    } else if (kind == "removal") {
        answerRemoval("horizontal", false);
        answerMessage("OK", messages);
        inside(window).removeAct()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(canvas->isEnabled(), 20000);
    }
}

void FullDiskTest::edits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("budget");     // what the disk still takes
    QTest::addColumn<bool>("memoryLeft");   // the history's memory allowance
    QTest::addColumn<bool>("refused");

    for (const char *kind : {"mark edit", "clear", "load marks", "resize", "removal"}) {
        const bool image = QByteArray(kind) == "resize" || QByteArray(kind) == "removal";
        for (qint64 budget : {qint64(0), qint64(1000)}) {
            const char *disk = budget ? "disk full half-way" : "disk full";
            QTest::addRow("%s, %s", kind, disk) << kind << budget << true << false;
            QTest::addRow("%s, %s, no memory", kind, disk) << kind << budget << false << image;
        }
    }
}

void FullDiskTest::edits()
{
    QFETCH(QString, kind);
    QFETCH(qint64, budget);
    QFETCH(bool, memoryLeft);
    QFETCH(bool, refused);

    const DocumentState before = document();
    const int steps = canvas->undoStack()->count();
    const qint64 taken = memoryLeft ? 0 : takeMemory();
    HistoryFolder::setWriteBudget(budget);
    QStringList messages;
    edit(kind, &messages);
    HistoryFolder::setWriteBudget(-1);
    HistoryFolder::current().releaseMemory(taken);
    // Nothing written half-way is left behind: the files hold what the
    // history counts as written, no more.
    qint64 onDisk = 0;
    for (const QFileInfo &file : QDir(HistoryFolder::current().path()).entryInfoList(QDir::Files))
        onDisk += file.size();
    QCOMPARE(onDisk, HistoryFolder::current().bytesOnDisk());

    if (refused) {
        QCOMPARE(messages, QStringList{noRoom});
        QVERIFY(document() == before);
        QCOMPARE(canvas->undoStack()->count(), steps);
        QVERIFY(!window->isWindowModified());
        return;
    }
    if (kind == "resize" || kind == "removal") {
        // Only the dialog the test answers itself may be left: none was shown.
        QVERIFY(messages.isEmpty());
        ModalAnswer::rejectOpenModals();
    }
    const DocumentState after = document();
    QVERIFY(!(after == before));
    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    canvas->undoStack()->undo();
    QVERIFY(document() == before);
    canvas->undoStack()->redo();
    QVERIFY(document() == after);
    canvas->undoStack()->undo();
    QVERIFY(document() == before);
}

MORPHANE_TEST_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
