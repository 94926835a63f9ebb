// Files written whole or not at all: every way a write can fail leaves the
// old file as it was and nothing beside it, and says why.

#include "testenvironment.h"

#include "filefixtures.h"
#include "imagefile.h"
#include "metadata.h"
#include "smalldisk.h"
#include "wholefile.h"

#include <QColorSpace>
#include <QTemporaryDir>

#include <memory>

using namespace FileFixtures;

namespace {

const QByteArray oldContent("the old file, which must survive");

} // namespace

// The failure tests share one shape: put an old file in place, list its folder, make the write
// fail, then compare the reason, the old bytes and the list. An unchanged list shows that no
// partial or temporary file stayed behind.
class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void replacesTheTarget();
    void failuresKeepTheOldFile_data();
    void failuresKeepTheOldFile();
    void abandonedWriteKeepsTheOldFile();
    void pictureFailuresKeepTheOldFile_data();
    void pictureFailuresKeepTheOldFile();
    void metadataErrorFailsTheSave_data();
    void metadataErrorFailsTheSave();

private:
    // Where the failure of the row is made; null when the row cannot run.
    QString failingTarget(const QString &kind, QString &folder);

    std::unique_ptr<QTemporaryDir> dir;
    // Null unless the row needs a file system of its own. Declared after dir, it is also destroyed
    // before it, the same order as in init().
    std::unique_ptr<SmallDisk> disk;
};

void WholeFileTest::init()
{
    // QtTest calls init() before every data row, so a disk filled or made read-only by one row
    // never reaches the next.
    disk.reset();
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void WholeFileTest::replacesTheTarget()
{
    const QString target = dir->filePath("target.dat");
    writeBytes(target, oldContent);
    // Larger than one piece of the write and not a multiple of it.
    QByteArray content(200 * 1024 + 17, Qt::Uninitialized);
    // Neighbouring bytes differ and the pattern runs through all 256 values, so a lost or repeated
    // byte shows in the comparison.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    // Filled beforehand, so that the check below proves a successful write clears the reason.
    QString reason = "stale";

    QVERIFY(writeWholeFile(target, content, reason));
    QVERIFY(reason.isEmpty());
    QCOMPARE(readBytes(target), content);
    QCOMPARE(entriesOf(dir->path()), QStringList("target.dat"));

    // Empty content is a valid write: the target becomes an empty file rather than being refused
    // or left alone.
    QVERIFY(writeWholeFile(target, QByteArray(), reason));
    QCOMPARE(QFileInfo(target).size(), 0);
}

// Sets folder to the place whose entries must not change, which for a missing folder is the parent
// that exists. An empty result comes only after disk has been made, so the caller may ask disk why
// the row cannot run.
QString WholeFileTest::failingTarget(const QString &kind, QString &folder)
{
    folder = dir->path();
    if (kind == "missing folder")
        return dir->filePath("no such folder/target.dat");
    if (kind == "target is a folder") {
        QDir(dir->path()).mkdir("target.dat");
        return dir->filePath("target.dat");
    }
    disk.reset(new SmallDisk);
    if (!disk->mounted())
        return QString();
    folder = disk->path();
    const QString target = disk->filePath("target.dat");
    // The old file has to be written before the disk is filled or made read-only, as it could not
    // be reliably written afterwards.
    writeBytes(target, oldContent);
    if (kind == "full disk" && !disk->fill(20 * 1024))
        return QString();
    if (kind == "read-only file system" && !disk->makeReadOnly())
        return QString();
    return target;
}

void WholeFileTest::failuresKeepTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    // Empty: the file system's own words, whatever they are.
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing folder") << "missing folder" << "The folder does not exist.";
    QTest::newRow("target is a folder") << "target is a folder" << "";
    QTest::newRow("full disk") << "full disk" << "The disk is full.";
    QTest::newRow("read-only file system") << "read-only file system"
                                           << "The file system is read-only.";
}

void WholeFileTest::failuresKeepTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString folder;
    const QString target = failingTarget(kind, folder);
    if (target.isEmpty())
        QSKIP(qPrintable(disk->mounted() ? "cannot prepare the disk" : disk->whyNot()));
    // Taken after the failure has been prepared, so that the prepared files and folders count as
    // the state to keep.
    const QStringList before = entriesOf(folder);
    // Read back instead of taken from oldContent, because the rows with a missing folder or a
    // folder as target never write an old file.
    const QByteArray old = readBytes(target);

    QString said;
    QVERIFY(!writeWholeFile(target, QByteArray(300 * 1024, 'n'), said));

    // A row without fixed words still demands some reason; a silent failure does not pass.
    if (reason.isEmpty())
        QVERIFY(!said.isEmpty());
    else
        QCOMPARE(said, reason);
    QCOMPARE(readBytes(target), old);
    QCOMPARE(entriesOf(folder), before);
}

// An interrupted batch: everything was written, and still nothing replaces
// the old file.
void WholeFileTest::abandonedWriteKeepsTheOldFile()
{
    const QString target = dir->filePath("target.dat");
    writeBytes(target, oldContent);
    QString reason;
    int asked = 0;

    // The callback is the last word before the old file is replaced, and false gives the write up.
    QVERIFY(!writeWholeFile(target, QByteArray(100 * 1024, 'n'), reason, [&asked] {
        ++asked;
        return false;
    }));

    // Asked once for the whole write, not once for each piece of it.
    QCOMPARE(asked, 1);
    // Giving up returns false like a failure but leaves the reason empty, which is how a caller
    // can tell the two apart.
    QVERIFY(reason.isEmpty());
    QCOMPARE(readBytes(target), oldContent);
    QCOMPARE(entriesOf(dir->path()), QStringList("target.dat"));
}

void WholeFileTest::pictureFailuresKeepTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // The suffix alone chooses the format. The old file exists under the same name, so a refusal
    // must leave it untouched as well.
    QTest::newRow("no writer for the suffix") << "old.gif" << "" << "This file type cannot be written.";
    QTest::newRow("no suffix") << "old" << "" << "This file type cannot be written.";
    // JPEG cannot hold more than 65535 pixels a side.
    QTest::newRow("too large for the format") << "old.jpg" << "too large"
                                              << "The picture could not be encoded.";
    QTest::newRow("JPEG onto a full disk") << "old.jpg" << "full disk" << "The disk is full.";
    QTest::newRow("TIFF onto a full disk") << "old.tif" << "full disk" << "The disk is full.";
}

void WholeFileTest::pictureFailuresKeepTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString folder = dir->path();
    // Only these rows need the small disk; the others fail before space matters and use the
    // temporary folder.
    if (kind == "full disk") {
        disk.reset(new SmallDisk);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot()));
        folder = disk->path();
    }
    const QString target = QDir(folder).filePath(name);
    // Written before fill() takes up the space, so that the old file is complete when the save is
    // tried.
    writeBytes(target, oldContent);
    if (kind == "full disk")
        QVERIFY(disk->fill(20 * 1024));
    const QStringList before = entriesOf(folder);
    // The pixels of the oversized image are never set; its width of 70000 is enough to make the
    // encoder refuse it.
    const QImage image = kind == "too large" ? QImage(70000, 2, QImage::Format_RGB32)
                                             : noisePicture(QSize(400, 300));
    PictureMetadata metadata;
    metadata.exif["Exif.Image.Make"] = "Ombrel Test Camera";

    QString said;
    QVERIFY(!writePicture(image, target, 90, metadata, said));

    QCOMPARE(said, reason);
    QCOMPARE(readBytes(target), oldContent);
    QCOMPARE(entriesOf(folder), before);
}

void WholeFileTest::metadataErrorFailsTheSave_data()
{
    QTest::addColumn<QByteArray>("encoded");

    // Recognised as a JPEG by its first bytes, cut inside its first segment.
    QTest::newRow("cut JPEG") << encoded(uprightPicture(), "JPEG").left(10);
    // A TIFF header pointing past its end.
    QTest::newRow("TIFF pointing nowhere") << QByteArray("II*\0\xff\xff\0\0", 8);
    // Ends inside the header chunk: 8 bytes of signature, 8 of chunk length and type, then the
    // width but not the height.
    QTest::newRow("cut PNG") << encoded(uprightPicture(), "PNG").left(20);
    // Ends 4 bytes into the first chunk's data, after 12 bytes of RIFF header and 8 of chunk
    // header. The sizes in those headers still promise the whole file.
    QTest::newRow("cut WebP") << encoded(uprightPicture(), "WEBP").left(24);
}

// The metadata of a format that carries them go into the new file or the
// save fails: no file without them replaces one that had them.
void WholeFileTest::metadataErrorFailsTheSave()
{
    // The fetched variable hides the helper function of the same name for the rest of this test.
    QFETCH(QByteArray, encoded);
    PictureMetadata metadata;
    metadata.exif["Exif.Image.Make"] = "Ombrel Test Camera";
    // embedMetadata() works on the bytes in place, so it gets a copy and the fetched original
    // stays for the comparison.
    QByteArray bytes = encoded;
    QString reason;

    QVERIFY(!embedMetadata(bytes, uprightPicture().size(), metadata,
                           QColorSpace(QColorSpace::SRgb).iccProfile(), reason));

    QCOMPARE(reason, QString("The metadata could not be written."));
    // A failed call must hand the bytes back unchanged, not half rewritten.
    QCOMPARE(bytes, encoded);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(WholeFileTest)
#include "tst_wholefile.moc"
