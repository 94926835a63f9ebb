// A document survives the death of its process. The test runs itself a
// second time as the child: a main window that opens a photo, paints,
// resizes and paints again, writes down the state of its last finished edit,
// and is then killed with SIGKILL at one moment of its work. The next start
// (this process's window) offers the work back.

#include "testsupport.h"

#include "application.h"
#include "deletionguard.h"
#include "historyfolder.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "marksanswers.h"
#include "recoveryfixtures.h"
#include "recoveryfolder.h"
#include "recoverywriter.h"
#include "resizedlg.h"
#include "scribblearea.h"
#include "sliderspinbox.h"
#include "welcomedlg.h"

#include <QAction>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Followed by the kill point, the photo's path and the folder for the expected state. startChild()
// passes them in the order in which runChild() reads them.
const char childArgument[] = "--child";

// What the child reports once it sits at its kill point.
const char readyLine[] = "ready";

// Computed the same way at each call, so a test can call it again for the pixels to expect. Pixel
// (40, 60), for example, is (24, 44, 96).
QImage photo()
{
    QImage image(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    }
    return image;
}

// The photo at 16 bits a channel, with levels no 8-bit photo holds.
QImage deepPhoto()
{
    QImage image(1200, 800, QImage::Format_RGBX64);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // An 8-bit level v widens to v * 257, so the added offsets give levels in between. At
            // x 1 red is 7 * 257 + 53 = 1852, while 8 bits can give only 1799 or 2056 there; a
            // detour through 8 bits would show.
            line[x] = QRgba64::fromRgba64(quint16((x * 7) % 256 * 257 + 0x35),
                                          quint16((y * 5) % 256 * 257 + 0x1A),
                                          quint16((x * y) % 255 * 257 + 0x80), 0xFFFF);
        }
    }
    return image;
}

// The state of the last finished edit, as the child leaves it for the test.
void writeExpected(const QString &folder, ScribbleArea *canvas, bool modified)
{
    // PNG keeps the pixels without loss, 16-bit channels included. The child writes all this
    // before it reports ready, so the test never kills it halfway through these files.
    const QDir dir(folder);
    canvas->image()->save(dir.filePath("image.png"));
    canvas->layer(ScribbleArea::Important)->save(dir.filePath("important.png"));
    canvas->layer(ScribbleArea::Unimportant)->save(dir.filePath("unimportant.png"));
    QFile flags(dir.filePath("modified"));
    flags.open(QIODevice::WriteOnly);
    flags.write(modified ? "1" : "0");
}

// The child's side: the window, driven as a user drives it.
class Child
{
public:
    Child(const QString &killPoint, const QString &photoPath, const QString &expected)
        : killPoint(killPoint), photoPath(photoPath), expected(expected)
    {
    }

    // Normally does not return, as the process is killed while it waits. A return value of 1 means
    // that the window never appeared.
    int run();

private:
    void mouse(QTest::MouseAction action, const QPoint &pixel);
    void stroke(const QPoint &from, const QPoint &to);
    void resize(const QSize &size);
    void ready();

    QString killPoint;
    QString photoPath;
    QString expected;
    MainWindow *window = nullptr;
    ScribbleArea *canvas = nullptr;
};

void Child::mouse(QTest::MouseAction action, const QPoint &pixel)
{
    // Lets pending layout and zoom changes take effect first, as the position is worked out from
    // the canvas's current geometry.
    QCoreApplication::processEvents();
    // The point goes from image pixels to the canvas and on to the window that receives the event.
    // A move names no button of its own, as Qt expects.
    QTest::mouseEvent(action, window->windowHandle(), action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier, canvas->mapTo(window, canvas->mapFromImage(pixel)));
}

void Child::stroke(const QPoint &from, const QPoint &to)
{
    mouse(QTest::MousePress, from);
    mouse(QTest::MouseMove, to);
    mouse(QTest::MouseRelease, to);
}

// Answers the resize dialog as soon as it is up, then waits for the result.
void Child::resize(const QSize &size)
{
    QTimer answer;
    // The dialog blocks the code that opens it, so the answer has to come from a timer that fires
    // inside the dialog's own event loop.
    QObject::connect(&answer, &QTimer::timeout, [&answer, size]() {
        if (auto *dialog = qobject_cast<ResizeDlg *>(QApplication::activeModalWidget())) {
            // Stopped before the dialog is accepted, so that it cannot answer a second time.
            answer.stop();
            dialog->widthSpin->setValue(size.width());
            dialog->heightSpin->setValue(size.height());
            dialog->accept();
        }
    });
    answer.start(10);
    inside(window).resizeAct()->trigger();
    // The canvas is disabled while the resize is being worked out, so its return to enabled marks
    // the end. Waiting 50 ms at most per round lets the loop look again even without events.
    while (!canvas->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void Child::ready()
{
    std::printf("%s\n", readyLine);
    // Output to a pipe is held back until its buffer fills. Without the flush the parent would
    // wait for this line in vain.
    std::fflush(stdout);
}

int Child::run()
{
    window = new MainWindow;
    // Switched off before the window shows, so that no welcome dialog stands in the way of the
    // mouse events.
    inside(window).welcomeDlg()->setShowOnStartup(false);
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    canvas = inside(window).canvas();
    window->loadFile(photoPath);
    inside(window).markerSizeBox()->setValue(40);

    stroke(QPoint(100, 150), QPoint(800, 250));
    inside(window).unimportantAct()->trigger();
    stroke(QPoint(150, 600), QPoint(1000, 680));
    // The other kill points go on to a resize, from 1200 to 1100 pixels wide. The photo's file
    // alone no longer gives the image then, and the recovery files have to hold the edited one.
    if (killPoint != "after a stroke") {
        resize(QSize(1100, 800));
        inside(window).importantAct()->trigger();
        stroke(QPoint(80, 400), QPoint(700, 450));
    }
    // The recovery files are written apart from the edit, so the child waits for them before it
    // notes the expected state. What it starts after this is unfinished work, which must not come
    // back.
    inside(window).document().recoveryWriter()->waitUntilWritten();
    writeExpected(expected, canvas, window->isWindowModified());

    if (killPoint == "during a stroke") {
        // The press gets no release, so the stroke is visible on the canvas but not finished when
        // the process dies.
        mouse(QTest::MousePress, QPoint(400, 80));
        mouse(QTest::MouseMove, QPoint(600, 700));
    } else if (killPoint == "during a resize") {
        // resize() returns only when the result is in, so it is started from the event loop, and a
        // second timer watches for the moment the canvas goes disabled.
        QTimer::singleShot(0, [this] {
            resize(QSize(300, 200));
        });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [this, &poll] {
            if (!canvas->isEnabled()) {
                poll.stop();
                ready();
            }
        });
        poll.start(1);
        return QCoreApplication::exec();
    } else if (killPoint == "during the recovery write") {
        // Set only after the earlier writes are done, so that it catches the write caused by the
        // clear below. It reports and then never returns, which holds that write at this point
        // until the kill.
        RecoveryFolder::setBeforeStateHook([this] {
            ready();
            // pause() returns after a handled signal, so it has to be called again and again.
            for (;;)
                pause();
        });
        // An edit that starts a write which cannot finish. The restore must give the marks from
        // before this clear.
        inside(window).clearSelectionAct()->trigger();
        return QCoreApplication::exec();
    }
    // Reached with a stroke still held down, and also by the kill points that have no branch of
    // their own: "after a stroke" and "between edits".
    ready();
    return QCoreApplication::exec();
}

} // namespace

static int runChild(int argc, char *argv[])
{
    // Resources that are linked in from a static library are registered only by an explicit call
    // like this.
    Q_INIT_RESOURCE(morphane);
    Application app(argc, argv);
    // Qt builds its settings and standard paths from these names, so they must be set before
    // anything asks for such a path.
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    // Made under the default root, where the parent looks for folders of dead processes. It stays
    // alive around run(), as the window keeps its recovery files there.
    HistoryFolder history;
    Child child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                QString::fromLocal8Bit(argv[4]));
    return child.run();
}

// Each test brings about a history folder without a living owner, through a killed child or
// through leaveFolder(), and then lets a window in this process offer its content.
class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void restoresLastFinishedEdit_data();
    void restoresLastFinishedEdit();
    void startingOnTheRestoredPhotoKeepsIt();
    void discardLeavesNothing();
    void instancesKeepApart();
    void cleanExitLeavesNothing();
    void damagedFilesOfferTheRest_data();
    void damagedFilesOfferTheRest();
    void damagedStateIsSetAside_data();
    void damagedStateIsSetAside();
    void missingSourceIsKeptUntilDiscarded_data();
    void missingSourceIsKeptUntilDiscarded();
    void nothingReadableIsRemovedWithAWord();
    void unremovableFolderIsSetAside();

private:
    // A folder of a process that died with state kept in it; returns the
    // folder.
    QString leaveFolder(const RecoveryState &state);
    // Starts a window and lets it offer what the folders hold.
    void offerThroughWindow(const QStringList &answers, QStringList *asked);
    // Locks or unlocks a folder against removal (an immutable attribute for
    // root, whom permissions do not stop); false when the system cannot.
    bool protect(const QString &path, bool locked);
    // Starts the child and waits until it sits at killPoint.
    bool startChild(QProcess &child, const QString &killPoint);
    // Hides the system's function of that name inside the class, so the body has to call that one
    // with a leading ::.
    void kill(QProcess &child);
    QStringList historyFolders() const;

    // One folder serves the whole run; init() puts back what the tests change in it.
    QTemporaryDir folder;
    QString photoPath;
    QString expected;
    // Left null until a test needs it. The tests switch off deletion on close, so that cleanup()
    // can delete the window even after it was closed.
    MainWindow *window = nullptr;
};

void CrashRecoveryTest::init()
{
    photoPath = folder.filePath("photo.png");
    // Written anew each time, as some tests replace the photo with a 16-bit one or remove it.
    QVERIFY(photo().save(photoPath));
    expected = folder.filePath("expected");
    QDir(expected).removeRecursively();
    QVERIFY(QDir().mkpath(expected));
}

void CrashRecoveryTest::cleanup()
{
    // The window goes before the claims are made, so that it no longer works on recovery files
    // while folders are being removed.
    delete window;
    window = nullptr;
    for (HistoryFolder::Claim &claim : HistoryFolder::claimStale())
        claim.remove();
    // Folders set aside stay until their user removes them; the test is theirs.
    QDir history(QDir(HistoryFolder::defaultRoot()).filePath("history"));
    // claimStale() does not return folders that were set aside, so they are looked up by their
    // prefix.
    for (const QString &name : history.entryList({"damaged-*", "discarded-*"}, QDir::Dirs)) {
        // A test that failed early may have left the folder locked, and removal would then fail.
        // On an unlocked folder this changes nothing that matters, so the result is ignored.
        protect(history.filePath(name + "/recovery"), false);
        QDir(history.filePath(name)).removeRecursively();
    }
}

QString CrashRecoveryTest::leaveFolder(const RecoveryState &state)
{
    // Made as the program makes its folders: a dead instance's, marked.
    const QString history = QDir(HistoryFolder::defaultRoot()).filePath("history");
    // The name is fixed, so a second call in the same test writes to the folder of the first.
    const QString path = QDir(history).filePath("4242-0123456789ab");
    const DeletionGuard guard(history);
    // makeFolder() returns zero on success. Any failure here gives an empty path, which the tests
    // check before they go on.
    if (!QFileInfo::exists(path) && guard.makeFolder(path) != 0)
        return QString();
    RecoveryFolder recovery(HistoryFolder::recoveryPathOf(path), guard);
    return recovery.write(state) ? path : QString();
}

void CrashRecoveryTest::offerThroughWindow(const QStringList &answers, QStringList *asked)
{
    // A second call uses the same window again, so a test can see whether the same folder is
    // offered twice.
    if (!window) {
        window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // Each answer waits for the dialog its predecessor leads to.
    std::function<void()> chain;
    // Built from the last answer to the first, so that each holds its successor. For "Discard",
    // "OK" the loop wraps OK first and then Discard around it; only Discard is armed at the start,
    // and OK follows once it has been used.
    for (auto answer = answers.crbegin(); answer != answers.crend(); ++answer)
        chain = [text = *answer, asked, next = chain] { answerMessage(text, asked, next); };
    if (chain)
        chain();
    // Blocks while a dialog is open, so the first answer has to be armed before this call.
    window->offerRecovery();
}

bool CrashRecoveryTest::protect(const QString &path, bool locked)
{
    // For an ordinary user it is enough to take away the write permission: files in a folder
    // without it cannot be deleted.
    if (geteuid() != 0)
        return QFile::setPermissions(path, locked ? QFile::ReadOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess chattr;
    chattr.start("chattr", {locked ? "+i" : "-i", path});
    // Also false when the tool cannot be started or the file system does not know the attribute;
    // the caller then skips its test.
    return chattr.waitForFinished(20000) && chattr.exitStatus() == QProcess::NormalExit
           && chattr.exitCode() == 0;
}

QStringList CrashRecoveryTest::historyFolders() const
{
    QDir history(QDir(HistoryFolder::defaultRoot()).filePath("history"));
    QStringList folders = history.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // This process has a folder of its own there, which is alive and must not be counted. Folders
    // set aside do count, so an empty list means that nothing was left under another name either.
    folders.removeAll(QFileInfo(HistoryFolder::current().path()).fileName());
    return folders;
}

bool CrashRecoveryTest::startChild(QProcess &child, const QString &killPoint)
{
    // The child's errors go to the test's own output, while its standard output stays readable
    // here for the ready line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {childArgument, killPoint, photoPath, expected});
    if (!child.waitForStarted())
        return false;
    QByteArray output;
    // The line may arrive in pieces, so the output is collected until it is complete.
    while (!output.contains(readyLine)) {
        // Also fails when the child ends early, for example because its window never appeared.
        if (!child.waitForReadyRead(60000))
            return false;
        output += child.readAllStandardOutput();
    }
    return true;
}

// SIGKILL cannot be caught, so no destructor runs and the child's folder stays as it was. Waiting
// for the end makes sure that the process is gone before its folder is claimed.
void CrashRecoveryTest::kill(QProcess &child)
{
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(20000));
}

void CrashRecoveryTest::restoresLastFinishedEdit_data()
{
    QTest::addColumn<QString>("killPoint");
    QTest::addColumn<bool>("sixteenBits");
    // In this row the image is still the photo itself; from the next one on it has been resized as
    // well.
    QTest::newRow("after a stroke") << "after a stroke" << false;
    QTest::newRow("between edits") << "between edits" << false;
    QTest::newRow("during a stroke") << "during a stroke" << false;
    QTest::newRow("during a resize") << "during a resize" << false;
    QTest::newRow("during the recovery write") << "during the recovery write" << false;
    // The photo as read and the edited image kept, both to the last bit.
    QTest::newRow("16 bits, after a stroke") << "after a stroke" << true;
    QTest::newRow("16 bits, between edits") << "between edits" << true;
}

void CrashRecoveryTest::restoresLastFinishedEdit()
{
    QFETCH(QString, killPoint);
    QFETCH(bool, sixteenBits);
    // Replaces the photo that init() wrote, before the child opens it.
    if (sixteenBits)
        QVERIFY(deepPhoto().save(photoPath));
    QProcess child;
    QVERIFY(startChild(child, killPoint));
    kill(child);
    QCOMPARE(historyFolders().size(), 1);

    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList asked;
    answerMessage("Restore", &asked);
    window->offerRecovery();
    // The question is compared as a whole: a further line about lost work would mean that some
    // recovery file could not be read.
    QCOMPARE(asked, QStringList{"Morphane was not closed properly. Restore your work on photo.png?"});
    QVERIFY(historyFolders().isEmpty());

    const QDir dir(expected);
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    if (sixteenBits) {
        // The format is checked first, as a drop to 8 bits must not pass unnoticed.
        QCOMPARE(canvas->image()->format(), QImage::Format_RGBX64);
        QCOMPARE(*canvas->image(), QImage(dir.filePath("image.png")));
    } else {
        // The restored image and the one read from PNG may differ in format while showing the same
        // pixels, so both are brought to RGB32 first.
        QCOMPARE(canvas->image()->convertToFormat(QImage::Format_RGB32),
                 QImage(dir.filePath("image.png")).convertToFormat(QImage::Format_RGB32));
    }
    QCOMPARE(*canvas->layer(ScribbleArea::Important), QImage(dir.filePath("important.png")));
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), QImage(dir.filePath("unimportant.png")));
    QFile modified(dir.filePath("modified"));
    QVERIFY(modified.open(QIODevice::ReadOnly));
    QCOMPARE(window->isWindowModified(), modified.readAll() == "1");
    // The window reports the canonical path, which differs from photoPath when the temporary
    // folder is reached through a symbolic link.
    QCOMPARE(window->windowFilePath(), QFileInfo(photoPath).canonicalFilePath());
    // The restored marks are one step that Undo takes back.
    QVERIFY(canvas->hasMarks());
    // The child's single steps are not brought back: the marks of both layers return together as
    // one.
    QCOMPARE(canvas->undoStack()->count(), 1);
}

// Started again on the photo of the crash, the program restores it and does
// not open it once more over the restored work.
void CrashRecoveryTest::startingOnTheRestoredPhotoKeepsIt()
{
    QProcess child;
    QVERIFY(startChild(child, "after a stroke"));
    kill(child);

    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList asked;
    answerMessage("Restore", &asked);
    // Both offers the recovery and is asked to open the same photo. Opening it after the restore
    // would take away the marks checked below.
    window->start(photoPath);
    QCOMPARE(asked, QStringList{"Morphane was not closed properly. Restore your work on photo.png?"});
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->hasMarks());
    QCOMPARE(canvas->undoStack()->count(), 1);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), QImage(QDir(expected).filePath("important.png")));
}

void CrashRecoveryTest::discardLeavesNothing()
{
    QProcess child;
    QVERIFY(startChild(child, "between edits"));
    kill(child);

    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList asked;
    answerMessage("Discard", &asked);
    window->offerRecovery();
    QCOMPARE(asked.size(), 1);
    QVERIFY(!inside(window).canvas()->image());
    // Nothing was set aside either, as a folder with a prefix would still be listed.
    QVERIFY(historyFolders().isEmpty());
    const QDir history(QDir(HistoryFolder::defaultRoot()).filePath("history"));
    QCOMPARE(history.entryList({"*.lock"}, QDir::Files).size(), 1); // this process's own
    // Offered once only.
    QVERIFY(HistoryFolder::claimStale().empty());
}

// A running instance's folder is never taken for a dead one's.
void CrashRecoveryTest::instancesKeepApart()
{
    QProcess child;
    QVERIFY(startChild(child, "between edits"));
    // The count leaves out this process's own folder, so the one found belongs to the running
    // child.
    QCOMPARE(historyFolders().size(), 1);
    QVERIFY(HistoryFolder::claimStale().empty());
    QCOMPARE(historyFolders().size(), 1);
    kill(child);
    // The same folder becomes claimable as soon as its process is gone; nothing else has changed
    // since the empty claim above.
    QCOMPARE(HistoryFolder::claimStale().size(), size_t(1));
}

void CrashRecoveryTest::cleanExitLeavesNothing()
{
    // A root of its own, so that the counts below are not disturbed by the folder this process
    // already has under the default one.
    const QTemporaryDir root;
    const QDir history(root.filePath("history"));
    {
        HistoryFolder first(root.path());
        HistoryFolder second(root.path());
        QVERIFY(first.isValid() && second.isValid());
        QVERIFY(first.path() != second.path());
        // The instance made last is the current one, and the window's recovery files are expected
        // in its folder.
        QCOMPARE(&HistoryFolder::current(), &second);
        QVERIFY(HistoryFolder::claimStale(root.path()).empty());
        window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        inside(window).installImage(new QImage(photo()));
        // Serves as an edit that gives the recovery writer something to save: a clear is a step
        // even without marks.
        inside(window).clearSelectionAct()->trigger();
        inside(window).document().recoveryWriter()->waitUntilWritten();
        QVERIFY(QFileInfo::exists(QDir(second.recoveryPath()).filePath("state")));
        // Closing the document removes its recovery files.
        QVERIFY(window->closeImage());
        // The removal goes through the writer as well, so the test has to wait for it as it does
        // for a write.
        inside(window).document().recoveryWriter()->waitUntilWritten();
        QVERIFY(!QFileInfo::exists(second.recoveryPath()));
        // Must happen before the block ends, as the window works with the folder of the second
        // instance.
        delete window;
        window = nullptr;
        // Two folders and a lock file for each. Both destructors have to take them away again,
        // which the last check shows.
        QCOMPARE(history.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 4);
    }
    QVERIFY(history.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void CrashRecoveryTest::damagedFilesOfferTheRest_data()
{
    QTest::addColumn<QStringList>("damaged"); // the files cut short
    QTest::addColumn<QSize>("editedSize");
    QTest::addColumn<bool>("overflowingBounds");
    QTest::addColumn<QStringList>("lost");
    QTest::addColumn<bool>("keptImage");
    QTest::addColumn<bool>("importantBack");
    QTest::addColumn<bool>("unimportantBack");
    const QSize same(1200, 800);
    const QString changesLost = "The changes to the image could not be read and are lost: the photo is restored as it was opened.";
    QTest::newRow("important piece cut")
        << QStringList{"important-"} << same << false
        << QStringList{"The Important marks could not be read and are lost."} << true << false << true;
    QTest::newRow("unimportant piece cut")
        << QStringList{"unimportant-"} << same << false
        << QStringList{"The UnImportant marks could not be read and are lost."} << true << true << false;
    QTest::newRow("both pieces cut")
        << QStringList{"important-", "unimportant-"} << same << false
        << QStringList{"The marks could not be read and are lost."} << true << false << false;
    QTest::newRow("important bounds overflowing")
        << QStringList() << same << true
        << QStringList{"The Important marks could not be read and are lost."} << true << false << true;
    // The two rows with a cut image differ in the edited size. Marks made at 1200 x 800 still fit
    // the photo and come back with it; marks made at 1100 x 800 fit nothing that is left.
    QTest::newRow("kept image cut, marks fit the photo")
        << QStringList{"image-"} << same << false << QStringList{changesLost} << false << true << true;
    QTest::newRow("kept image cut, marks of another size")
        << QStringList{"image-"} << QSize(1100, 800) << false
        << QStringList{changesLost, "The marks do not fit the photo and are lost."} << false << false << false;
}

// One damaged file loses only what it held: the question offers the rest and
// says what is lost.
void CrashRecoveryTest::damagedFilesOfferTheRest()
{
    QFETCH(QStringList, damaged);
    QFETCH(QSize, editedSize);
    QFETCH(bool, overflowingBounds);
    QFETCH(QStringList, lost);
    QFETCH(bool, keptImage);
    QFETCH(bool, importantBack);
    QFETCH(bool, unimportantBack);
    const RecoveryState state = RecoveryFixtures::documentState(photoPath, RecoveryFixtures::drawnPhoto(editedSize));
    const QString folder = leaveFolder(state);
    QVERIFY(!folder.isEmpty());
    const QString recovery = HistoryFolder::recoveryPathOf(folder);
    for (const QString &prefix : damaged) {
        const QString path = RecoveryFixtures::fileOf(recovery, prefix);
        // Half a file keeps its beginning, so the damage shows only when the reader gets to the
        // missing part.
        QVERIFY(RecoveryFixtures::truncateFile(path, QFileInfo(path).size() / 2));
    }
    // Writes the state again with the names of the files that are there, so that only the bounds
    // of the important marks are wrong.
    if (overflowingBounds) {
        RecoveryFixtures::StateFields fields;
        fields.sourcePath = photoPath;
        fields.modified = true;
        fields.imageName = QFileInfo(RecoveryFixtures::fileOf(recovery, "image-")).fileName();
        fields.size = editedSize;
        fields.importantName = QFileInfo(RecoveryFixtures::fileOf(recovery, "important-")).fileName();
        // The width would be INT_MAX - INT_MIN + 1 = 4294967296, which an int cannot hold, so a
        // check based on width() would itself overflow.
        fields.importantBounds = QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
        fields.unimportantName = QFileInfo(RecoveryFixtures::fileOf(recovery, "unimportant-")).fileName();
        fields.unimportantBounds = state.marks.unimportantBounds;
        QVERIFY(RecoveryFixtures::writeFile(RecoveryFixtures::fileOf(recovery, "state"), fields.bytes()));
    }

    QStringList asked;
    offerThroughWindow({"Restore"}, &asked);
    // The question comes first, then one line for each loss.
    QCOMPARE(asked, QStringList{(QStringList{"Morphane was not closed properly. Restore your work on photo.png?"} + lost).join('\n')});
    QVERIFY(historyFolders().isEmpty());

    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    QCOMPARE(canvas->image()->convertToFormat(QImage::Format_RGB32),
             keptImage ? state.image : photo());
    // With the photo as it was opened, the window counts as unmodified even when marks came back;
    // only a restored edited image makes it modified.
    QCOMPARE(window->isWindowModified(), keptImage);
    // Lost marks leave an empty layer of the image's size, not a missing one.
    const QImage unmarked = MarkLayers::emptyLayer(canvas->image()->size());
    QCOMPARE(*canvas->layer(ScribbleArea::Important), importantBack ? state.marks.important : unmarked);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), unimportantBack ? state.marks.unimportant : unmarked);
}

void CrashRecoveryTest::damagedStateIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    RecoveryFixtures::StateFields fields;
    fields.sourcePath = photoPath;
    QTest::newRow("garbage") << QByteArray("no state but words");
    // The state claims 1.2 thousand million pixels, about 4.8 GB at four bytes each. The next row
    // goes on to a size whose pixel count overflows an int.
    fields.size = QSize(40000, 30000);
    QTest::newRow("40000 x 30000") << fields.bytes();
    fields.size = QSize(INT_MAX, INT_MAX);
    QTest::newRow("INT_MAX x INT_MAX") << fields.bytes();
    fields.size = QSize(1200, 800);
    // The fields are plausible this time, but only their first 30 bytes are there.
    QTest::newRow("cut short") << fields.bytes().left(30);
}

// A state that cannot be right is kept where the user can see it, said once,
// and never read again at a start.
void CrashRecoveryTest::damagedStateIsSetAside()
{
    QFETCH(QByteArray, bytes);
    const QString folder = leaveFolder(RecoveryFixtures::documentState(photoPath));
    QVERIFY(!folder.isEmpty());
    // Only the state file is replaced; the files with the marks stay intact, yet without a
    // readable state they cannot be used.
    QVERIFY(RecoveryFixtures::writeFile(QDir(HistoryFolder::recoveryPathOf(folder)).filePath("state"), bytes));

    QStringList asked;
    offerThroughWindow({"OK"}, &asked);
    const QString aside = QFileInfo(folder).dir().filePath("damaged-" + QFileInfo(folder).fileName());
    QCOMPARE(asked, QStringList{"Morphane was not closed properly, but its recovery files cannot be read.\n"
                                "They were set aside in " + QDir::toNativeSeparators(aside) + "."});
    QVERIFY(!inside(window).canvas()->image());
    // The folder was moved, not copied, and its state still holds the very bytes written above.
    QVERIFY(!QFileInfo::exists(folder));
    QFile state(QDir(HistoryFolder::recoveryPathOf(aside)).filePath("state"));
    QVERIFY(state.open(QIODevice::ReadOnly));
    QCOMPARE(state.readAll(), bytes);

    QStringList askedAgain;
    // The answer is armed again in case a dialog appears; the empty list shows that none did.
    offerThroughWindow({"OK"}, &askedAgain);
    QVERIFY(askedAgain.isEmpty());
    QVERIFY(HistoryFolder::claimStale().empty());
}

void CrashRecoveryTest::missingSourceIsKeptUntilDiscarded_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Keep") << "Keep" << true;
    // Closing the dialog without a choice must not cost the user anything, so it counts as Keep.
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("Discard") << "Discard" << false;
}

// Marks of a photo that is gone are of no use now, but the photo may come
// back (a drive not mounted): the user decides.
void CrashRecoveryTest::missingSourceIsKeptUntilDiscarded()
{
    QFETCH(QString, answer);
    QFETCH(bool, kept);
    // No edited image is given, so the work consists of marks that need the photo's file.
    QVERIFY(!leaveFolder(RecoveryFixtures::documentState(photoPath)).isEmpty());
    QVERIFY(QFile::remove(photoPath));

    QStringList asked;
    offerThroughWindow({answer}, &asked);
    QCOMPARE(asked, QStringList{"Morphane was not closed properly, but your work on photo.png cannot be restored: "
                                "the file " + QDir::toNativeSeparators(photoPath) + " cannot be read.\n"
                                "Keep its recovery files for a later start?"});
    QVERIFY(!inside(window).canvas()->image());
    // When kept, the folder stays in the history and can be offered at a later start.
    QCOMPARE(historyFolders().size(), kept ? 1 : 0);
}

void CrashRecoveryTest::nothingReadableIsRemovedWithAWord()
{
    RecoveryState pasted = RecoveryFixtures::documentState(QString(), photo());
    const QString folder = leaveFolder(pasted);
    QVERIFY(!folder.isEmpty());
    // The pasted image has no file to fall back on, so cutting its only copy to nine bytes leaves
    // nothing to offer. Unlike with a missing photo, a later start could not help, and the files
    // are removed.
    QVERIFY(RecoveryFixtures::truncateFile(RecoveryFixtures::fileOf(HistoryFolder::recoveryPathOf(folder), "image-"), 9));

    QStringList asked;
    offerThroughWindow({"OK"}, &asked);
    QCOMPARE(asked, QStringList{"Morphane was not closed properly, but your work on the pasted image could not be "
                                "read and is lost.\nIts recovery files were removed."});
    QVERIFY(!inside(window).canvas()->image());
    QVERIFY(historyFolders().isEmpty());
}

// Discarded work whose folder cannot be removed is not asked about again.
void CrashRecoveryTest::unremovableFolderIsSetAside()
{
    const QString folder = leaveFolder(RecoveryFixtures::documentState(photoPath, photo().mirrored()));
    QVERIFY(!folder.isEmpty());
    const QString recovery = HistoryFolder::recoveryPathOf(folder);
    // Locks the inner folder, not the one around it: its files cannot be deleted, but the outer
    // folder can still be renamed and so set aside.
    if (!protect(recovery, true))
        QSKIP("This file system cannot protect a folder against removal.");
    const QString aside = QFileInfo(folder).dir().filePath("discarded-" + QFileInfo(folder).fileName());

    QStringList asked;
    offerThroughWindow({"Discard", "OK"}, &asked);
    // Unlocks both the new and the old place, wherever the folder ended up. This comes before the
    // checks, as a failed check leaves the test at once.
    protect(HistoryFolder::recoveryPathOf(aside), false);
    protect(recovery, false);
    QCOMPARE(asked.size(), 2);
    // An immutable folder refuses root with EPERM, and missing write permission refuses others
    // with EACCES, so the expected text depends on who runs the test.
    QCOMPARE(asked.at(1), "The recovery files in " + QDir::toNativeSeparators(folder) + " could not be removed: "
                              + qt_error_string(geteuid() == 0 ? EPERM : EACCES) + ".\n"
                              "They were set aside in " + QDir::toNativeSeparators(aside) + ".");
    QVERIFY(!inside(window).canvas()->image());
    QVERIFY(QFileInfo::exists(QDir(HistoryFolder::recoveryPathOf(aside)).filePath("state")));

    QStringList askedAgain;
    offerThroughWindow({"Discard"}, &askedAgain);
    // The new name keeps the folder out of later offers, though its files are all still there.
    QVERIFY(askedAgain.isEmpty());
}

int main(int argc, char *argv[])
{
    // Decided before any application object exists, as the child creates its own. With other
    // arguments the process is the test itself, and they are passed on to the test run.
    if (argc == 5 && qstrcmp(argv[1], childArgument) == 0)
        return runChild(argc, argv);
    CrashRecoveryTest test;
    return runMorphaneTest(argc, argv, &test);
}

#include "tst_crashrecovery.moc"
