// A history folder that cannot be made leaves the program with less, never
// with damage: the folder says which folder is at fault and why, the undo
// data stays in memory, the recovery writer writes and removes nothing
// (least of all in the working folder, which an empty recovery path used to
// name), and the scan for folders of dead processes finds nothing there.
// Read-only and full file systems are small tmpfs mounts, made when the
// test runs as root.

#include "testenvironment.h"

#include "foldersnapshot.h"
#include "historyfile.h"
#include "historyfolder.h"
#include "rawimage.h"
#include "recoverywriter.h"
#include "testmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Writes into the file system of folder until it is full.
void fill(const QString &folder)
{
    QFile file(folder + "/filler");
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (file.write(block) == block.size() && file.flush()) {
    }
}

RecoveryState someState()
{
    RecoveryState state;
    state.sourcePath = QStringLiteral("a.jpg");
    state.modified = true;
    state.image = QImage(32, 24, QImage::Format_RGB32);
    state.image.fill(Qt::darkGreen);
    state.imageKey = state.image.cacheKey();
    state.marks = MarkLayers::empty(state.image.size());
    state.marks.important.setPixel(3, 4, MarkLayers::importantColor);
    state.marks.settle();
    return state;
}

} // namespace

class HistoryFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unusableFolder_data();
    void unusableFolder();

private:
    QTemporaryDir base;
    QString oldWorkingFolder;
};

void HistoryFolderTest::init()
{
    QVERIFY(base.isValid());
    // The user's working folder, where a photo was opened from.
    writeFile(base.filePath("work/a.jpg"), "a photo");
    writeFile(base.filePath("work/notes.txt"), "notes");
    writeFile(base.filePath("work/sub/b.png"), "another photo");
    oldWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.filePath("work")));
}

void HistoryFolderTest::cleanup()
{
    QDir::setCurrent(oldWorkingFolder);
    QDir(base.path()).removeRecursively();
    QVERIFY(QDir().mkpath(base.path()));
}

void HistoryFolderTest::unusableFolder_data()
{
    QTest::addColumn<QString>("layout");
    // The folder the problem names, relative to the base folder.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("problem");

    QTest::newRow("the cache folder is a file") << "cache file" << "cache" << "it is not a folder";
    QTest::newRow("the history root is a file") << "history file" << "cache/history" << "it is not a folder";
    QTest::newRow("the history root is a link") << "history link" << "cache/history" << "it is not a folder";
    QTest::newRow("a read-only file system") << "read-only" << "mount" << "read-only file system";
    QTest::newRow("a read-only file system with a stale folder")
        << "read-only stale" << "mount/cache/history" << "read-only file system";
    QTest::newRow("a full disk") << "full" << "mount/cache/history" << "no space left";
}

void HistoryFolderTest::unusableFolder()
{
    QFETCH(QString, layout);
    QFETCH(QString, named);
    QFETCH(QString, problem);

    QString root = base.filePath("cache");
    std::unique_ptr<TestMount> mount;
    if (layout == "cache file") {
        writeFile(base.filePath("cache"), "a file where the cache folder should be");
        root = base.filePath("cache/Ombrel/Morphane");
    } else if (layout == "history file") {
        writeFile(base.filePath("cache/history"), "a file where the history should be");
    } else if (layout == "history link") {
        QVERIFY(QDir().mkpath(base.filePath("elsewhere")));
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::link(base.filePath("elsewhere"), base.filePath("cache/history")));
    } else {
        if (geteuid() != 0)
            QSKIP("Mounting a file system needs root.");
        mount = std::make_unique<TestMount>(TestMount::SmallTmpfs, base.filePath("mount"));
        QVERIFY(mount->isMounted());
        root = base.filePath("mount/cache");
        if (layout == "read-only stale") {
            // The folder of a process that died, as the program leaves it.
            const DeletionGuard guard(root + "/history");
            QVERIFY(QDir().mkpath(root + "/history"));
            QCOMPARE(guard.makeFolder(root + "/history/99999-0123456789ab"), 0);
            QCOMPARE(guard.makeFolder(root + "/history/99999-0123456789ab/recovery"), 0);
            writeFile(root + "/history/99999-0123456789ab/recovery/state", "state");
        }
        if (layout == "full") {
            QVERIFY(QDir().mkpath(root + "/history"));
            fill(base.filePath("mount"));
        } else {
            QVERIFY(mount->makeReadOnly());
        }
    }
    const FolderSnapshot before = snapshotOf(base.path());

    {
        HistoryFolder history(root);
        QVERIFY(!history.isValid());
        QCOMPARE(history.problemPath(), base.filePath(named));
        QCOMPARE(history.problem(), problem);
        QVERIFY(history.path().isEmpty());
        QVERIFY(history.recoveryPath().isEmpty());

        // Undo data stays in memory.
        const QImage image = someState().image;
        std::unique_ptr<HistoryFile> piece = savePngPiece(image, image.rect());
        std::unique_ptr<HistoryFile> raw = saveRawImage(image);
        QVERIFY(piece->isKept() && piece->path().isEmpty());
        QVERIFY(raw->isKept() && raw->path().isEmpty());
        QScopedPointer<QImage> back(loadRawImage(*raw));
        QVERIFY(back && *back == image);

        // Nothing to recover, nothing written or removed, here or anywhere.
        RecoveryWriter writer(history);
        writer.keep(someState());
        writer.waitUntilWritten();
        writer.discard();
        writer.keep(someState());
        writer.discard();
        writer.waitUntilWritten();
        QVERIFY(!writer.isRunning());

        QVERIFY(HistoryFolder::claimStale(root).empty());
    }
    QCOMPARE(snapshotOf(base.path()), before);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(HistoryFolderTest)

#include "tst_historyfolder.moc"
