// The guard removes what the program made inside its history root and
// nothing else: a path that does not prove itself the program's own is
// refused with a reason and left as it was, however it names a folder that
// would qualify (relative to one, through a link to one, with ".." in it).
// Everything lives in a temporary folder with a home of its own above the
// history root, as in ~/.cache/Ombrel/Morphane/history.

#include "testenvironment.h"

#include "deletionguard.h"
#include "foldersnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace {

// Qt Test cases that build a tree of folders, files and links, let DeletionGuard act on one path
// in it and compare snapshots of the whole tree from before and after. init() builds the tree
// afresh for each table row and moves HOME and the working folder into it; cleanup() puts both
// back and empties the base folder. The _data functions run before init(), when root is not yet
// set for the first row, so the tables hold short names that resolve() turns into paths inside the
// running test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void link(const QString &target, const QString &path)
{
    QVERIFY(QFile::link(target, path));
}

} // namespace

class DeletionGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void removeFolder_data();
    void removeFolder();
    void removeFile_data();
    void removeFile();
    void madeFolderIsRemovable();
    void makesNoFolderOutsideTheRoot();
    void refusesEverythingWithoutARoot_data();
    void refusesEverythingWithoutARoot();

private:
    // The path a table names: "~" for the home folder, "%/..." below the
    // history root, "@/..." below the base folder, anything else as it is.
    QString resolve(const QString &name) const;
    // A folder as the program leaves it, with its recovery folder.
    void makeOwnFolder(const QString &path, bool marked);

    // One object serves all tests of the run, so cleanup() has to leave its folder in place,
    // empty, for the next init().
    QTemporaryDir base;
    QString root;
    QByteArray oldHome;
    QString oldWorkingFolder;
};

// Without marking, writeFile() still creates the folder and its recovery folder through mkpath, so
// both kinds hold the same undo files and differ in the markers alone.
void DeletionGuardTest::makeOwnFolder(const QString &path, bool marked)
{
    if (marked) {
        // Marked as the program marks them, wherever they are.
        QCOMPARE(DeletionGuard(QFileInfo(path).path()).makeFolder(path), 0);
        QCOMPARE(DeletionGuard(path).makeFolder(path + "/recovery"), 0);
    }
    for (const char *name : {"step-1", "step-12", "recovery/state", "recovery/image-3",
                             "recovery/important-3.png", "recovery/unimportant-3.png"})
        writeFile(path + '/' + name, "undo data");
}

void DeletionGuardTest::init()
{
    QVERIFY(base.isValid());
    const QString home = base.filePath("home");
    root = home + "/.cache/Ombrel/Morphane/history";
    QVERIFY(QDir().mkpath(root));
    // Read before the next line overwrites it, since cleanup() restores HOME from this copy.
    oldHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());

    // What the user owns: photos beside and above the history.
    writeFile(home + "/a.jpg", "a photo");
    writeFile(home + "/Pictures/b.jpg", "another photo");
    writeFile(home + "/step-1", "a file that happens to have the name of an undo step");

    makeOwnFolder(root + "/marked", true);
    makeOwnFolder(root + "/unmarked", false);
    // Neither this folder nor the next has a marker. The tables expect this one to be removable
    // and "unmarked", with the same contents, to be refused, so the form of the name makes the
    // difference.
    makeOwnFolder(root + "/1234-0123456789ab", false);
    makeOwnFolder(root + "/4321-ba9876543210", false);
    writeFile(root + "/4321-ba9876543210/notes.txt", "the user's notes");
    makeOwnFolder(root + "/mixed", true);
    writeFile(root + "/mixed/photo.jpg", "a photo saved into the wrong folder");
    // The marker has the right name but other contents, so a check for the name alone would accept
    // this folder.
    makeOwnFolder(root + "/forged", false);
    writeFile(root + "/forged/" + DeletionGuard::markerName, "something else\n");
    makeOwnFolder(root + "/linkedmarker", false);
    // Reading through the link yields a genuine marker, so the link itself has to be noticed for
    // the folder to be refused.
    link(root + "/marked/" + DeletionGuard::markerName, root + "/linkedmarker/" + DeletionGuard::markerName);
    writeFile(root + "/file", "a file, not a folder");

    // A marked folder outside the root, reached from inside through links.
    makeOwnFolder(base.filePath("outside"), true);
    writeFile(base.filePath("outside/a.jpg"), "a photo");
    makeOwnFolder(base.filePath("outside/inner"), true);
    // Two links to the same folder: outlink is named as the folder itself, viadir as a step on the
    // way to outside/inner and as a guard's root.
    link(base.filePath("outside"), root + "/outlink");
    link(base.filePath("outside"), root + "/viadir");

    // Relative paths would name the marked folder.
    oldWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root + "/marked"));
}

void DeletionGuardTest::cleanup()
{
    // Leave the marked folder before it is deleted, so that the next init() reads a working folder
    // that still exists.
    QDir::setCurrent(oldWorkingFolder);
    qputenv("HOME", oldHome);
    QDir(base.path()).removeRecursively();
    QVERIFY(QDir().mkpath(base.path()));
}

QString DeletionGuardTest::resolve(const QString &name) const
{
    // homePath() follows HOME, which init() has pointed at the temporary home.
    if (name == "~")
        return QDir::homePath();
    if (name.startsWith("@/"))
        return base.filePath(name.mid(2));
    // Only the "%" is cut, as the slash is still needed: "%/marked" becomes root + "/marked".
    if (name.startsWith("%/"))
        return root + name.mid(1);
    return name;
}

void DeletionGuardTest::removeFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("done");
    // What is gone afterwards, relative to the base folder.
    QTest::addColumn<QStringList>("gone");

    QTest::newRow("the empty string") << "" << false << QStringList();
    QTest::newRow(".") << "." << false << QStringList();
    QTest::newRow("/") << "/" << false << QStringList();
    QTest::newRow("the home folder") << "~" << false << QStringList();
    // With the working folder set to root/marked this names its recovery folder, which the
    // absolute path further down may remove.
    QTest::newRow("a relative path") << "recovery" << false << QStringList();
    QTest::newRow("a path with ..") << "%/marked/../marked" << false << QStringList();
    // From history/marked the three steps lead to history, Morphane and then Ombrel, two levels
    // above the root.
    QTest::newRow("a path out with ..") << "%/marked/../../.." << false << QStringList();
    QTest::newRow("a trailing slash") << "%/marked/" << false << QStringList();
    QTest::newRow("the history root") << "@/home/.cache/Ombrel/Morphane/history" << false << QStringList();
    QTest::newRow("a symlink out of the root") << "%/outlink" << false << QStringList();
    QTest::newRow("a folder through a symlink") << "%/viadir/inner" << false << QStringList();
    QTest::newRow("a marked folder outside the root") << "@/outside" << false << QStringList();
    QTest::newRow("a folder without the marker") << "%/unmarked" << false << QStringList();
    QTest::newRow("a forged marker") << "%/forged" << false << QStringList();
    QTest::newRow("a marker that is a link") << "%/linkedmarker" << false << QStringList();
    QTest::newRow("a file instead of a folder") << "%/file" << false << QStringList();
    // Without a marker one foreign file keeps the whole folder: the undo files stay too, unlike in
    // the marked "mixed" folder.
    QTest::newRow("an old folder with a file of the user")
        << "%/4321-ba9876543210" << false << QStringList();

    const QString history = "home/.cache/Ombrel/Morphane/history";
    QTest::newRow("a folder with the marker") << "%/marked" << true << QStringList{history + "/marked"};
    QTest::newRow("its recovery folder")
        << "%/marked/recovery" << true << QStringList{history + "/marked/recovery"};
    QTest::newRow("an old folder of the program's own files only")
        << "%/1234-0123456789ab" << true << QStringList{history + "/1234-0123456789ab"};
    // A missing folder counts as done, with no change on disk.
    QTest::newRow("a folder that is not there") << "%/gone" << true << QStringList();
    // The program's files go; the user's photo, the marker and the folder stay.
    const QString mixed = history + "/mixed/";
    // The one row that reports failure and still expects entries to be gone.
    QTest::newRow("a marked folder with a file of the user")
        << "%/mixed" << false
        << QStringList{mixed + "step-1", mixed + "step-12", mixed + "recovery"};
}

void DeletionGuardTest::removeFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, done);
    QFETCH(QStringList, gone);
    FolderSnapshot expected = snapshotOf(base.path());
    for (const QString &path : gone) {
        // Catches a listed path that is on disk but missing from the snapshot; a path found in
        // neither passes.
        QVERIFY2(expected.contains(path) || !QFileInfo::exists(base.filePath(path)), qPrintable(path));
        expected = withoutEntry(expected, path);
    }

    const DeletionGuard::Result result = DeletionGuard(root).removeFolder(resolve(folder));
    QCOMPARE(result.isDone(), done);
    // A reason is given exactly when the removal is not done.
    QCOMPARE(result.reason().isEmpty(), done);
    // Comparing everything below the base folder also shows a change beside or above the folder
    // that was named.
    QCOMPARE(snapshotOf(base.path()), expected);
}

void DeletionGuardTest::removeFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("done");

    QTest::newRow("an undo step") << "%/marked" << "step-12" << true;
    QTest::newRow("a recovery file") << "%/marked/recovery" << "important-3.png" << true;
    // As with folders, a missing file with an acceptable name counts as done.
    QTest::newRow("a step that is not there") << "%/marked" << "step-7" << true;
    QTest::newRow("the marker") << "%/marked" << DeletionGuard::markerName << false;
    QTest::newRow("a file of the user") << "%/mixed" << "photo.jpg" << false;
    QTest::newRow("a folder") << "%/marked" << "recovery" << false;
    // This leads to root/file, which exists, so a removal would show in the snapshot.
    QTest::newRow("a name with a path") << "%/marked" << "../file" << false;
    // init() makes no such file, yet the answer differs from that for the missing step-7: the name
    // decides before existence does.
    QTest::newRow("a name that merely begins like a step") << "%/marked" << "step-1.backup" << false;
    QTest::newRow("in a folder without the marker") << "%/unmarked" << "step-1" << false;
    QTest::newRow("through a symlink out of the root") << "%/outlink" << "step-1" << false;
    QTest::newRow("in the empty string") << "" << "step-1" << false;
    // init() puts a step-1 into the home folder, so the name fits and the folder has to be the
    // ground for refusal.
    QTest::newRow("in the home folder") << "~" << "step-1" << false;
}

void DeletionGuardTest::removeFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, done);
    const FolderSnapshot before = snapshotOf(base.path());
    const QString path = resolve(folder);
    // Snapshot entries are named relative to the base folder, for example
    // home/.cache/Ombrel/Morphane/history/marked/step-12. The value is used only in rows that
    // expect success.
    const QString removed = QDir(base.path()).relativeFilePath(path + '/' + name);

    const DeletionGuard::Result result = DeletionGuard(root).removeFile(path, name);
    QCOMPARE(result.isDone(), done);
    QCOMPARE(snapshotOf(base.path()), done ? withoutEntry(before, removed) : before);
}

void DeletionGuardTest::madeFolderIsRemovable()
{
    const DeletionGuard guard(root);
    const QString folder = root + "/4711-00aa11bb22cc";
    QCOMPARE(guard.makeFolder(folder), 0);
    QVERIFY(guard.checkFolder(folder).isDone());
    // The parent has to be made first; the recovery folder is then made two levels below the root
    // by the same guard.
    QCOMPARE(guard.makeFolder(folder + "/recovery"), 0);
    writeFile(folder + "/step-1", "undo data");
    writeFile(folder + "/recovery/state", "state");
    // A folder is made once: one already there is not the new one's.
    QCOMPARE(guard.makeFolder(folder), EEXIST);

    QVERIFY(guard.removeFolder(folder).isDone());
    QVERIFY(!QFileInfo::exists(folder));
}

void DeletionGuardTest::makesNoFolderOutsideTheRoot()
{
    const FolderSnapshot before = snapshotOf(base.path());
    const DeletionGuard guard(root);
    QVERIFY(guard.makeFolder(base.filePath("home/new")) != 0);
    QVERIFY(guard.makeFolder(root + "/outlink/new") != 0);
    // From the working folder this would be root/marked/new, inside the root, so it is refused for
    // being relative.
    QVERIFY(guard.makeFolder("new") != 0);
    QCOMPARE(snapshotOf(base.path()), before);
}

void DeletionGuardTest::refusesEverythingWithoutARoot_data()
{
    QTest::addColumn<QString>("guardRoot");
    QTest::newRow("none") << "";
    QTest::newRow("relative") << "history";
    QTest::newRow("/") << "/";
    // Here root/viadir/inner leads to a folder that is really there and marked, so the refusal has
    // to come from the root being a link.
    QTest::newRow("a link") << "%/viadir";
    QTest::newRow("a file") << "%/file";
}

void DeletionGuardTest::refusesEverythingWithoutARoot()
{
    QFETCH(QString, guardRoot);
    const FolderSnapshot before = snapshotOf(base.path());
    const DeletionGuard guard(resolve(guardRoot));
    const QString inside = guard.root() + "/inner";
    QVERIFY(!guard.removeFolder(inside).isDone());
    QVERIFY(!guard.removeFile(inside, "step-1").isDone());
    // This folder is removable under the proper root, so a refusal here is due to the guard's root
    // alone. With "/" as root the path even lies below it.
    QVERIFY(!guard.removeFolder(root + "/marked").isDone());
    QCOMPARE(snapshotOf(base.path()), before);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(DeletionGuardTest)

#include "tst_deletionguard.moc"
