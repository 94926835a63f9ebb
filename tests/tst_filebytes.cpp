/*
 * Puts different kinds of files at a path, reads them through FileBytes::read and compares the
 * status and the bytes that come back. The _data slots supply the rows; the slot of the same name
 * then runs once per row, after init has given it a new temporary folder. Beside the result the
 * tests measure what a read costs: elapsed time, open descriptors and peak memory, so a read that
 * blocks, leaks or loads too much fails even with the right status.
 */
#include "testenvironment.h"

#include "filebytes.h"
#include "filefixtures.h"
#include "specialfiles.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace FileFixtures;

// Lets QTest carry the enum in a data column and QFETCH read it back; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(FileBytes::Status)

namespace {

// The size is also the seed, so one size gives the same bytes in every run and a failure can be
// repeated.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(size);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

} // namespace

// How every file a user names is read: once, whole, and only if it is a
// regular file.
class FileBytesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void eachKindOfPath_data();
    void eachKindOfPath();
    void wholeFile_data();
    void wholeFile();
    void fileOfUnannouncedSize();
    void oversizedFileRefusedUnread();

private:
    QString path(const QString &name) const { return folder->filePath(name); }

    // Owns the folder of the running row. Replacing it deletes the previous folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> folder;
};

void FileBytesTest::init()
{
    folder.reset(new QTemporaryDir);
    QVERIFY(folder->isValid());
}

void FileBytesTest::eachKindOfPath_data()
{
    // What is at the path: a kind NotRegularFile makes, or one made here.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileBytes::Status>("status");

    QTest::newRow("regular file") << "regular file" << FileBytes::Read;
    QTest::newRow("empty file") << "empty file" << FileBytes::Read;
    QTest::newRow("link to a file") << "link to a file" << FileBytes::Read;
    QTest::newRow("missing") << "missing" << FileBytes::Missing;
    QTest::newRow("in a missing folder") << "in a missing folder" << FileBytes::Missing;
    // The path runs through a regular file, which the system reports as "not a directory" rather
    // than "no such file"; both have to come back as Missing.
    QTest::newRow("below a file") << "below a file" << FileBytes::Missing;
    // The link itself exists, but opening follows it to a name that does not.
    QTest::newRow("dangling link") << "dangling link" << FileBytes::Missing;
    QTest::newRow("no permission") << "no permission" << FileBytes::Unreadable;
    QTest::newRow("folder") << "folder" << FileBytes::NotRegular;
    QTest::newRow("FIFO") << "FIFO" << FileBytes::NotRegular;
    QTest::newRow("FIFO with a writer") << "FIFO with a writer" << FileBytes::NotRegular;
    QTest::newRow("link to a FIFO") << "link to a FIFO" << FileBytes::NotRegular;
    QTest::newRow("socket") << "socket" << FileBytes::NotRegular;
    QTest::newRow("/dev/null") << "/dev/null" << FileBytes::NotRegular;
    QTest::newRow("/dev/zero") << "/dev/zero" << FileBytes::NotRegular;
}

void FileBytesTest::eachKindOfPath()
{
    QFETCH(QString, kind);
    QFETCH(FileBytes::Status, status);

    const QByteArray content("Notes, not a picture.\n");
    QString target = path("target");
    std::unique_ptr<NotRegularFile> special;
    if (kind == "regular file" || kind == "no permission") {
        writeBytes(target, content);
    } else if (kind == "empty file") {
        writeBytes(target, QByteArray());
    } else if (kind == "link to a file") {
        writeBytes(path("file"), content);
        QVERIFY(QFile::link(path("file"), target));
    } else if (kind == "in a missing folder") {
        target = path("gone/target");
    } else if (kind == "below a file") {
        writeBytes(path("file"), content);
        target = path("file/target");
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(path("gone"), target));
    } else if (kind == "link to a FIFO") {
        special.reset(new NotRegularFile("FIFO", QDir(folder->path()), "fifo"));
        QVERIFY(QFile::link(special->path(), target));
    } else if (kind != "missing") {
        // Whatever kind is left is handed to the fixture by name, so a new row needs either a
        // branch above or a kind the fixture makes. The path is taken back from it.
        special.reset(new NotRegularFile(kind, QDir(folder->path()), "target"));
        target = special->path();
    }
    QVERIFY(!special || special->isValid());
    if (kind == "no permission") {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        // Write permission alone: the file is there and regular, yet cannot be opened for reading.
        QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
    }

    // Counted after the fixture is set up, so whatever it holds open is in both counts and a
    // difference comes from the read.
    const int descriptors = openDescriptorCount();
    QElapsedTimer clock;
    clock.start();
    const FileBytes file = FileBytes::read(target);
    // Refused at once, never waiting for a writer or for the end of a device.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(file.status, status);
    if (status == FileBytes::Read)
        QCOMPARE(file.bytes, kind == "empty file" ? QByteArray() : content);
    else
        QVERIFY(file.bytes.isEmpty());
    QCOMPARE(openDescriptorCount(), descriptors);
}

void FileBytesTest::wholeFile_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("one byte") << 1;
    QTest::newRow("64 KiB less one") << 65535;
    // 3145745 bytes, 17 past a whole MiB, so a reader working in blocks meets a short last one.
    QTest::newRow("3 MiB and some") << 3 * 1024 * 1024 + 17;
}

void FileBytesTest::wholeFile()
{
    QFETCH(int, size);
    const QByteArray bytes = randomBytes(size);
    writeBytes(path("file"), bytes);

    const FileBytes file = FileBytes::read(path("file"));
    QCOMPARE(file.status, FileBytes::Read);
    // The size is compared first because QCOMPARE prints both numbers, while the QVERIFY after it
    // tells no more than that the contents differ.
    QCOMPARE(file.bytes.size(), size);
    QVERIFY(file.bytes == bytes);
}

// Files of the kernel's own file systems say they are empty and are not.
void FileBytesTest::fileOfUnannouncedSize()
{
    // The premise of the test: a reader that trusted this size would return nothing.
    QCOMPARE(QFileInfo("/proc/self/status").size(), 0);
    const FileBytes file = FileBytes::read("/proc/self/status");
    QCOMPARE(file.status, FileBytes::Read);
    QVERIFY2(file.bytes.startsWith("Name:") && file.bytes.contains("\nPid:"),
             file.bytes.left(200).constData());
}

// A file larger than can be held is refused by its size, before any of it
// is read: a sparse one costs no disk.
void FileBytesTest::oversizedFileRefusedUnread()
{
    QFile file(path("huge"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Growing the empty file leaves a hole: its size is one byte over the limit, with no data
    // written.
    QVERIFY(file.resize(MaxFileBytes + 1));
    file.close();

    // A peak does not fall when memory is freed, so the difference also shows a buffer that was
    // filled and released again.
    const long peakBefore = peakMemoryMiB();
    const FileBytes read = FileBytes::read(path("huge"));
    QCOMPARE(read.status, FileBytes::Unreadable);
    QVERIFY(read.bytes.isEmpty());
    QVERIFY2(peakMemoryMiB() - peakBefore < 100, "the file was read");
}

MORPHANE_WINDOW_FREE_TEST_MAIN(FileBytesTest)
#include "tst_filebytes.moc"
