// The document without the window: a canvas, the widget that stands for the
// window, and the document's own workers. Its busy state, the hand-over of
// a result carved in the background, the removal, the face search, what it
// keeps for a recovery, and a disk without room for its undo history.

#include "testenvironment.h"

#include "backgroundresizer.h"
#include "documentfixture.h"
#include "facesfixtures.h"
#include "historyfolder.h"
#include "liquidresizer.h"
#include "recoveryfolder.h"
#include "recoverystate.h"
#include "recoverywriter.h"
#include "removalmessages.h"
#include "removalresult.h"
#include "removalscene.h"
#include "replacemarkscommand.h"
#include "signalrecorder.h"
#include "threadhandover.h"

#include <QApplication>
#include <QUndoStack>

namespace {

// Compared word for word with the text of Document::message and with the string finishResize
// returns, so a new wording in the document has to be made here too.
const char noRoom[] = "There is not enough space to keep the undo history for this change. Nothing was changed.";

// What of the document a change would show, read back as deep copies.
struct Contents
{
    QImage image;
    QImage important;
    QImage unimportant;
    QRect importantBounds;
    QRect unimportantBounds;

    // The bounds are compared apart from the layers: two equal layers with different bounds still
    // count as a change.
    bool operator==(const Contents &other) const
    {
        return image == other.image && important == other.important
               && unimportant == other.unimportant && importantBounds == other.importantBounds
               && unimportantBounds == other.unimportantBounds;
    }
};

// QImage::copy() copies the pixels, so a later edit made in place on the canvas cannot alter a
// state read earlier. The canvas must already hold an image and both layers, as their pointers are
// read without a check.
Contents contentsOf(const ScribbleArea *canvas)
{
    return {canvas->image()->copy(), canvas->layer(ScribbleArea::Important)->copy(),
            canvas->layer(ScribbleArea::Unimportant)->copy(),
            canvas->bounds(ScribbleArea::Important), canvas->bounds(ScribbleArea::Unimportant)};
}

// Sets just the target and a fixed viewport of 800 by 600; the rest of the choice keeps its
// defaults.
ResizeChoice choiceOf(const QSize &target)
{
    ResizeChoice choice;
    choice.target = target;
    choice.viewport = QSize(800, 600);
    return choice;
}

} // namespace

// Each private slot is a test, run once per row of its _data slot, and init() and cleanup() run
// around every row, so no row sees the document of another. QObject has to stay the first base,
// because moc demands it.
class DocumentCoreTest : public QObject, public DocumentFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void busyWhileAJobReadsIt_data();
    void busyWhileAJobReadsIt();
    void snapshotIsTheDocumentNow();
    void handsOverTheBackgroundResult_data();
    void handsOverTheBackgroundResult();
    void cancelledHandOverChangesNothing();
    void removal_data();
    void removal();
    void faces_data();
    void faces();
    void keepsWhatBringsItBack();
    void restoresMarksAsOneStep();
    void noRoomForTheHistory_data();
    void noRoomForTheHistory();

private:
    // The removal scene, its object marked UnImportant and its block Important.
    void giveScene(bool markObject = true);
    // Starts a job of kind ("resize", "removal", "faces").
    void start(const QString &kind);
    // Waits for the job started to end; a resize is carved and finished.
    void finish(const QString &kind, std::unique_ptr<CarvingRun> &run);
    // Takes the whole memory allowance of the history; returns what it took.
    qint64 takeMemory();
};

void DocumentCoreTest::init()
{
    openDocument();
}

// A failed check returns from the test at once, which can leave the write budget at 0. It is put
// back here, before the document closes, so that the next row starts with room on the disk.
void DocumentCoreTest::cleanup()
{
    HistoryFolder::setWriteBudget(-1);
    closeDocument();
}

// The marks go in as an edit and not as part of the image. Tests that use the scene therefore
// compare the undo count with one taken after this call, and not with zero.
void DocumentCoreTest::giveScene(bool markObject)
{
    // Without markObject the object's rectangle is null, and the scene has just its block at (100,
    // 30). That block is 20 by 30 pixels, the 600 marked pixels that removal() counts afterwards.
    const RemovalScene::Scene s =
        RemovalScene::scene(QSize(160, 100), markObject ? QRect(40, 30, 20, 30) : QRect(),
                            QRect(100, 30, 20, 30));
    giveImage(s.image);
    // Both bounds start out null, and settle() runs before the command takes the layers.
    // snapshotIsTheDocumentNow() relies on the important bounds being valid afterwards.
    MarkLayers marks{s.important, s.unimportant, QRect(), QRect()};
    marks.settle();
    canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
}

// A failed QVERIFY in here leaves just this helper and not the test that called it, so the caller
// checks the busy state itself. A kind that is neither "resize" nor "removal" starts the face
// search.
void DocumentCoreTest::start(const QString &kind)
{
    if (kind == "resize")
        QVERIFY(document->beginResize(QSize(120, 90), CarvingOptions()));
    else if (kind == "removal")
        QVERIFY(document->beginRemoval(RemovalDirection::Automatic, true, CarvingOptions()));
    else
        document->findFaces(false);
}

// A removal or a face search ends by itself while QTRY_VERIFY turns the event loop. A resize does
// not: its result has to be waited for and given to finishResize() before the document is idle
// again.
void DocumentCoreTest::finish(const QString &kind, std::unique_ptr<CarvingRun> &run)
{
    if (kind == "resize") {
        // The run lives in the caller's pointer and so outlasts this call. Its size has to match
        // the one start() gave to beginResize().
        if (!run)
            run = std::make_unique<CarvingRun>(document, QSize(120, 90));
        QVERIFY(run->wait());
        document->finishResize(run->take());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!document->isBusy(), 60000);
}

// Takes the largest pieces first and halves the step each time one is refused. With an allowance
// of 8 and 3 in use, 8 is refused, 4 is taken, 2 is refused and 1 is taken, 5 in all. The last
// step is a single byte, so nothing is left over. The sum has to go back through releaseMemory().
qint64 DocumentCoreTest::takeMemory()
{
    qint64 taken = 0;
    for (qint64 step = HistoryFolder::memoryAllowance; step > 0; step /= 2) {
        while (HistoryFolder::current().reserveMemory(step))
            taken += step;
    }
    return taken;
}

void DocumentCoreTest::busyWhileAJobReadsIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("busy");
    QTest::addColumn<bool>("changesTheImage");

    QTest::newRow("resize") << "resize" << int(Document::Busy::Resizing) << true;
    QTest::newRow("removal") << "removal" << int(Document::Busy::Removing) << true;
    // The scene has no face to mark, so this search ends with the image and the marks as they
    // were.
    QTest::newRow("faces") << "faces" << int(Document::Busy::FindingFaces) << false;
}

// One state, told once as it is entered and once as it is left; the canvas
// takes no input meanwhile.
void DocumentCoreTest::busyWhileAJobReadsIt()
{
    QFETCH(QString, kind);
    QFETCH(int, busy);
    QFETCH(bool, changesTheImage);

    giveScene();
    const Contents before = contentsOf(canvas);
    QCOMPARE(document->busy(), Document::Busy::Idle);
    QVERIFY(canvas->isEnabled());
    // Set up after the scene, so that it holds just what the job itself reports: one entry when it
    // starts, a second when it ends.
    SignalRecorder changes(document, &Document::busyChanged);

    start(kind);
    // The state has to be right as soon as start() returns, with no turn of the event loop, or a
    // second job could be started in between. The signal is given time to arrive.
    QCOMPARE(int(document->busy()), busy);
    QVERIFY(document->isBusy());
    QVERIFY(!canvas->isEnabled());
    QTRY_COMPARE(changes.size(), 1);
    QCOMPARE(int(changes.at(0).at(0).value<Document::Busy>()), busy);

    std::unique_ptr<CarvingRun> run;
    finish(kind, run);
    QCOMPARE(document->busy(), Document::Busy::Idle);
    QVERIFY(canvas->isEnabled());
    QTRY_COMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).value<Document::Busy>(), Document::Busy::Idle);
    // The whole contents are compared, marks included, so a face search that left a stray mark
    // would fail here too.
    QCOMPARE(!(contentsOf(canvas) == before), changesTheImage);
    QCOMPARE(window->isWindowModified(), changesTheImage);
}

void DocumentCoreTest::snapshotIsTheDocumentNow()
{
    // A document that has no image yet gives a snapshot with a null image.
    QVERIFY(document->snapshot().image.isNull());
    giveScene();
    const Document::Snapshot snapshot = document->snapshot();
    QCOMPARE(snapshot.image, *canvas->image());
    QCOMPARE(snapshot.marks.important, *canvas->layer(ScribbleArea::Important));
    QCOMPARE(snapshot.marks.unimportant, *canvas->layer(ScribbleArea::Unimportant));
    QCOMPARE(snapshot.marks.importantBounds, canvas->bounds(ScribbleArea::Important));
    QCOMPARE(snapshot.marks.unimportantBounds, canvas->bounds(ScribbleArea::Unimportant));
    // Shallow copies that stay as they were when the document changes.
    canvas->clearMask();
    // Clearing the marks changes the canvas's layers after the snapshot was taken. If the snapshot
    // followed the canvas, its bounds would be gone and its count of marked pixels would be 0.
    QVERIFY(!canvas->hasMarks());
    QVERIFY(snapshot.marks.importantBounds.isValid());
    QVERIFY(RemovalScene::count(snapshot.marks.unimportant, MarkLayers::unimportantColor) > 0);
}

void DocumentCoreTest::handsOverTheBackgroundResult_data()
{
    QTest::addColumn<bool>("waitForTheResult");

    QTest::newRow("carved") << true;
    QTest::newRow("carved or still carving") << false;
}

// The resize at OK takes the result the background carved, or carves, for
// the size in the dialog: the very image a plain resize makes, without
// carving it again.
void DocumentCoreTest::handsOverTheBackgroundResult()
{
    QFETCH(bool, waitForTheResult);

    giveScene();
    const QSize target(130, 80);
    const Document::Snapshot snapshot = document->snapshot();
    const CarvingCancel noCancel;
    // The reference is carved straight from the snapshot, with no background work involved, a
    // progress callback that does nothing and a cancel that is not requested. The caller owns the
    // image resize() returns.
    const std::unique_ptr<QImage> plain(
        LiquidResizer(snapshot.image, snapshot.marks.important, snapshot.marks.unimportant,
                      snapshot.marks.importantBounds)
            .resize(target, [](double) {}, noCancel));
    QVERIFY(plain);

    BackgroundResizer *background = inside(document).backgroundResizer();
    SignalRecorder resized(background, &BackgroundResizer::resized);
    document->startPreview(choiceOf(target));
    // The first row waits until the carving is done, which may take long, hence the 60 seconds.
    // The second goes on as soon as the background serves this image and size, so the resize may
    // meet it finished or in the middle of its work.
    if (waitForTheResult)
        QTRY_COMPARE_WITH_TIMEOUT(resized.size(), 1, 60000);
    else
        QTRY_VERIFY(background->serves(snapshot.image, target));
    // The preview ends before the resize begins, as when a dialog closes. What the background has
    // for this size must outlive that, or handsOver() below would be false.
    document->stopPreview(true);

    const int steps = canvas->undoStack()->count();
    QVERIFY(document->beginResize(target, CarvingOptions()));
    QVERIFY(document->handsOver());
    CarvingRun run(document, target);
    QVERIFY(run.wait());
    QVERIFY(run.image());
    QCOMPARE(*run.image(), *plain);
    // Not one progress report reached this run, which shows that the image came from the
    // background and was not carved a second time.
    QCOMPARE(run.progressReports(), 0);
    QCOMPARE(inside(document).resizeOutcome(), Document::ResizeOutcome::Resized);

    // An empty string means success; a refusal would come back as its text. The document stays
    // busy, and handsOver() stays true, up to this call.
    QCOMPARE(document->finishResize(run.take()), QString());
    QVERIFY(!document->isBusy());
    QVERIFY(!document->handsOver());
    QCOMPARE(*canvas->image(), *plain);
    QVERIFY(!canvas->hasMarks());
    QVERIFY(window->isWindowModified());
    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    // One undo has to bring back the image and its marks together, because the resize took both
    // away in one step.
    canvas->undoStack()->undo();
    QCOMPARE(*canvas->image(), snapshot.image);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), snapshot.marks.important);
}

void DocumentCoreTest::cancelledHandOverChangesNothing()
{
    giveScene();
    const QSize target(130, 80);
    document->startPreview(choiceOf(target));
    // Waits until the background has work for this very image and size; without it there would be
    // nothing to hand over and the test would cancel a plain resize.
    QTRY_VERIFY(inside(document).backgroundResizer()->serves(*canvas->image(), target));
    document->stopPreview(true);
    const Contents before = contentsOf(canvas);
    const int steps = canvas->undoStack()->count();

    QVERIFY(document->beginResize(target, CarvingOptions()));
    QVERIFY(document->handsOver());
    // The cancel falls between the start of the resize and the wait for its result, so the run has
    // to come back without an image even if the background had finished carving.
    document->cancel();
    CarvingRun run(document, target);
    QVERIFY(run.wait());
    QVERIFY(!run.image());
    QCOMPARE(inside(document).resizeOutcome(), Document::ResizeOutcome::Canceled);
    // A cancelled run goes through finishResize() like a good one, and that is where the document
    // becomes idle. It returns no text, since a cancel is not an error to report.
    QCOMPARE(document->finishResize(run.take()), QString());
    QVERIFY(!document->isBusy());
    QVERIFY(contentsOf(canvas) == before);
    QCOMPARE(canvas->undoStack()->count(), steps);
    QVERIFY(!window->isWindowModified());
    QVERIFY(!canvas->hasPreview());
}

void DocumentCoreTest::removal_data()
{
    QTest::addColumn<bool>("markObject");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("message");

    QTest::newRow("removed") << true << false << QString();
    // The expected text comes from removalMessage() itself, so the row holds whatever the wording.
    // An empty message in the other rows means that nothing may be said.
    QTest::newRow("nothing marked")
            << false << false << removalMessage(RemovalResult::NothingMarked);
    QTest::newRow("cancelled") << true << true << QString();
}

// The marked object goes as one undo step, the block marked Important stays
// with its marks; a refusal says why, a cancel says nothing, and neither
// changes the document.
void DocumentCoreTest::removal()
{
    QFETCH(bool, markObject);
    QFETCH(bool, cancel);
    QFETCH(QString, message);

    giveScene(markObject);
    const Contents before = contentsOf(canvas);
    const int steps = canvas->undoStack()->count();
    SignalRecorder messages(document, &Document::message);
    QVERIFY(document->beginRemoval(RemovalDirection::Automatic, true, CarvingOptions()));
    // The test turns no event loop between the start and this cancel.
    if (cancel)
        document->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!document->isBusy(), 60000);

    if (!message.isEmpty()) {
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
    } else {
        QVERIFY(messages.isEmpty());
    }
    // Only a marked object that was not cancelled leaves a changed document; the two other rows
    // share the checks for an untouched one and return early.
    const bool removed = markObject && !cancel;
    QCOMPARE(window->isWindowModified(), removed);
    if (!removed) {
        QVERIFY(contentsOf(canvas) == before);
        QCOMPARE(canvas->undoStack()->count(), steps);
        return;
    }
    QCOMPARE(canvas->image()->size(), before.image.size());
    QCOMPARE(RemovalScene::count(*canvas->image(), RemovalScene::objectColor), 0);
    // All 20 by 30 pixels of the block's mark must still be there, 600 in all. A seam through the
    // block would have taken some of them.
    QCOMPARE(RemovalScene::count(*canvas->layer(ScribbleArea::Important), MarkLayers::importantColor),
             20 * 30);
    QCOMPARE(canvas->undoStack()->count(), steps + 1);
    canvas->undoStack()->undo();
    QVERIFY(contentsOf(canvas) == before);
}

void DocumentCoreTest::faces_data()
{
    QTest::addColumn<bool>("face");
    QTest::addColumn<bool>("onOpen");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("status");

    QTest::newRow("found") << true << false << false << "Marked 1 face.";
    // The same search and the same message as the row above; just the clean state of the undo
    // stack differs.
    QTest::newRow("found as it opens") << true << true << false << "Marked 1 face.";
    QTest::newRow("none") << false << false << false << "No faces found.";
    QTest::newRow("cancelled") << true << false << true << QString();
}

// The faces become Important marks as one step, said in the status bar; a
// photo's own faces, found as it opens, are not work to save. A cancelled
// search leaves the document and says nothing.
void DocumentCoreTest::faces()
{
    QFETCH(bool, face);
    QFETCH(bool, onOpen);
    QFETCH(bool, cancel);
    QFETCH(QString, status);

    if (face) {
        const LabelledPhoto couple = couplePhoto();
        const QImage photo(facesDataPath(couple.name));
        const QRect first = couple.faces.first();
        // Cuts out the first face with a margin of its own size on each side, so that one face is
        // left of the couple. A face of 100 by 100 at (50, 40) asks for 300 by 300 from (-50,
        // -60), and the photo's edge trims that to 250 by 240. Untrimmed, copy() would add blank
        // pixels outside the photo.
        giveImage(photo.copy(first.adjusted(-first.width(), -first.height(), first.width(),
                                            first.height())
                             & photo.rect()));
    } else {
        // One flat colour, with nothing in it that could be taken for a face.
        QImage flat(400, 300, QImage::Format_RGB32);
        flat.fill(QColor(120, 160, 200));
        giveImage(flat);
    }
    SignalRecorder shown(document, &Document::statusMessage);
    document->findFaces(onOpen);
    if (cancel)
        document->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!document->isBusy(), 60000);

    const bool marked = face && !cancel;
    QCOMPARE(canvas->hasMarks(), marked);
    QCOMPARE(canvas->undoStack()->count(), marked ? 1 : 0);
    // Marks the user asked for leave the stack unclean. Those found on opening are a step that can
    // be undone as well, yet the stack counts as clean with it. The window's modified flag stays
    // off in both cases.
    QCOMPARE(canvas->undoStack()->isClean(), !marked || onOpen);
    QVERIFY(!window->isWindowModified());
    if (status.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), status);
        QCOMPARE(shown.at(0).at(1).toInt(), 5000);
    }
}

// The state of every finished edit is kept: the image only once it is no
// longer its file as read, the marks always; a close lets go of all of it.
void DocumentCoreTest::keepsWhatBringsItBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("photo.png");
    const QImage photo = RemovalScene::texture(QSize(160, 100));
    QVERIFY(photo.save(path));
    RecoveryWriter *writer = inside(document).recoveryWriter();
    const QString recovery = HistoryFolder::current().recoveryPath();

    // The path is set before opened(), since the recovery state read back below has to name it as
    // its source.
    window->setWindowFilePath(path);
    canvas->setImage(new QImage(path));
    document->opened(true);
    // The state is written by a worker. Without this wait, here and before each later reading, the
    // test could read the state before the last edit.
    writer->waitUntilWritten();
    RecoveryReading reading = RecoveryFolder::read(recovery);
    QCOMPARE(reading.status, RecoveryReading::Read);
    QCOMPARE(reading.sourcePath, path);
    QVERIFY(!reading.modified);
    QVERIFY(reading.image.isNull());
    QVERIFY(!reading.hasMarks());

    // An edit of the marks keeps them, with the image still the file's.
    MarkLayers marks = MarkLayers::empty(photo.size());
    // Marks 20 by 20 pixels of the image as Important, without touching the image itself.
    marks.markImportant({QPolygon(QRect(10, 10, 20, 20))});
    canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
    writer->waitUntilWritten();
    reading = RecoveryFolder::read(recovery);
    QVERIFY(reading.image.isNull());
    QVERIFY(reading.hasMarks());
    QCOMPARE(reading.marksFor(photo.size())->important, marks.important);

    // A resize makes the image the document's own.
    QVERIFY(document->beginResize(QSize(120, 100), CarvingOptions()));
    CarvingRun run(document, QSize(120, 100));
    QVERIFY(run.wait());
    document->finishResize(run.take());
    writer->waitUntilWritten();
    reading = RecoveryFolder::read(recovery);
    QVERIFY(reading.modified);
    // The resized image exists in no file, so the recovery now has to carry its pixels and not
    // just a path.
    QCOMPARE(reading.image, *canvas->image());

    document->closed();
    writer->waitUntilWritten();
    // After a close there must be nothing to offer for recovery, neither the image nor the marks.
    QCOMPARE(RecoveryFolder::read(recovery).status, RecoveryReading::Empty);
}

void DocumentCoreTest::restoresMarksAsOneStep()
{
    const QImage photo = RemovalScene::texture(QSize(80, 60));
    RecoveryState state;
    state.image = photo;
    state.marks = MarkLayers::empty(photo.size());
    state.marks.markImportant({QPolygon(QRect(5, 5, 10, 10))});
    // The canvas starts with the same image and no marks, so the marks are all that restore()
    // adds, and they are the one step counted below.
    canvas->setImage(new QImage(photo));
    document->restore(state, false);

    QCOMPARE(canvas->undoStack()->count(), 1);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), state.marks.important);
    QCOMPARE(canvas->bounds(ScribbleArea::Important), state.marks.importantBounds);
    canvas->undoStack()->undo();
    QVERIFY(!canvas->hasMarks());
    inside(document).recoveryWriter()->waitUntilWritten();
    // An undo is a finished edit like any other: the recovery has to follow it, or the marks just
    // undone would come back after a crash.
    QVERIFY(!RecoveryFolder::read(HistoryFolder::current().recoveryPath()).hasMarks());
}

void DocumentCoreTest::noRoomForTheHistory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atTheStart");

    // Two kinds at two moments make four rows.
    for (const char *kind : {"resize", "removal"}) {
        QTest::addRow("%s, before the change", kind) << kind << true;
        QTest::addRow("%s, for its result", kind) << kind << false;
    }
}

// Without room for the image before or after, on disk or in memory, a
// resize or removal is refused with a word and changes nothing.
void DocumentCoreTest::noRoomForTheHistory()
{
    QFETCH(QString, kind);
    QFETCH(bool, atTheStart);

    giveScene();
    const Contents before = contentsOf(canvas);
    const int steps = canvas->undoStack()->count();
    SignalRecorder messages(document, &Document::message);
    qint64 taken = 0;
    // Uses up the memory allowance and the disk budget together, since room in either would let
    // the change go through. What was taken is kept in the outer variable, to be given back later.
    const auto fillTheDisk = [&] {
        taken = takeMemory();
        HistoryFolder::setWriteBudget(0);
    };

    if (atTheStart) {
        fillTheDisk();
        const bool begun = kind == "resize"
                               ? document->beginResize(QSize(120, 90), CarvingOptions())
                               : document->beginRemoval(RemovalDirection::Automatic, true,
                                                        CarvingOptions());
        // Refused at the start, the job must not begin at all, so the document is idle straight
        // away and no result is left to finish.
        QVERIFY(!begun);
        QVERIFY(!document->isBusy());
        QTRY_COMPARE(messages.size(), 1);
    } else if (kind == "resize") {
        QVERIFY(document->beginResize(QSize(120, 90), CarvingOptions()));
        CarvingRun run(document, QSize(120, 90));
        QVERIFY(run.wait());
        // The resize began with room, and its result is already carved when the room runs out, so
        // just the last step can fail. finishResize() returns the refusal instead of sending it as
        // a message.
        fillTheDisk();
        QCOMPARE(document->finishResize(run.take()), QString(noRoom));
    } else {
        QVERIFY(document->beginRemoval(RemovalDirection::Automatic, true, CarvingOptions()));
        // The removal has begun with room. Its result is taken in while the loop below turns, and
        // by then there is none left.
        fillTheDisk();
        QTRY_VERIFY_WITH_TIMEOUT(!document->isBusy(), 60000);
        QTRY_COMPARE(messages.size(), 1);
    }
    // Room is given back before the remaining checks, so that one that fails does not leave the
    // next row without any.
    HistoryFolder::setWriteBudget(-1);
    HistoryFolder::current().releaseMemory(taken);

    // A resize refused at its end sends no message, as its text was checked above; in the other
    // rows the one message must be this text.
    if (!messages.isEmpty())
        QCOMPARE(messages.at(0).at(0).toString(), QString(noRoom));
    QVERIFY(!document->isBusy());
    QVERIFY(canvas->isEnabled());
    QVERIFY(contentsOf(canvas) == before);
    QCOMPARE(canvas->undoStack()->count(), steps);
    QVERIFY(!window->isWindowModified());
}

// The canvas is a widget: an application with widgets, but no window of the
// program's, and the undo history's folder as the program makes it.
int main(int argc, char *argv[])
{
    // Has to come before QApplication, which picks its platform when it is made. A platform set
    // from outside is kept, so the tests can also be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    ThreadHandOver::install();
    // Made after the application has its name, and before the test. Locals go in reverse order, so
    // the folder outlasts the test, and the application outlasts them both.
    HistoryFolder history;
    DocumentCoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentcore.moc"
