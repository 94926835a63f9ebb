// The reading of a recovery folder: what is whole comes back, what is
// damaged is named as lost, and a state that cannot be right is refused
// before anything of the size it names is allocated.

#include "testenvironment.h"

#include "depthfixtures.h"
#include "recoveryfixtures.h"
#include "deletionguard.h"
#include "recoveryfolder.h"

#include <QTemporaryDir>

#include <climits>

using namespace RecoveryFixtures;

namespace {

// The state is written with this size whatever the image, so an edited image handed to writeFolder
// has to match it.
const QSize photoSize(60, 40);

// Compares the pixels as ARGB32, so a layer that comes back in another pixel format is not taken
// for a changed one.
bool sameLayer(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test writes a recovery folder, mostly through the program's writer, damages part of it and
// compares what RecoveryFolder::read returns with what was written. Two outcomes are told apart: a
// bad piece or image file costs just that part and the status stays Read, while a state file that
// cannot be right gives Damaged. writeFolder has to run before writtenFields, which takes the file
// names from the folder and the bounds from written.
class RecoveryFolderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees files left by
    // another.
    void init();
    void wholeFolderReadsBack_data();
    void wholeFolderReadsBack();
    void damagedFilesAreLost_data();
    void damagedFilesAreLost();
    void damagedStateIsRefused_data();
    void damagedStateIsRefused();
    void boundsOutsideTheImageLoseTheirLayer_data();
    void boundsOutsideTheImageLoseTheirLayer();
    void folderWithoutStateIsEmpty();
    void marksWaitForAnImageOfTheirSize();

private:
    // A folder as the program writes it: the edited image kept, or not.
    // A kept image may be given; by default a drawn photo.
    QString writeFolder(bool keepImage, const QImage &edited = QImage());
    // The fields of the state writeFolder wrote.
    StateFields writtenFields(bool keepImage) const;

    std::unique_ptr<QTemporaryDir> dir;
    QString source;
    // What writeFolder last handed to the writer, the yardstick for what is read back.
    RecoveryState written;
};

void RecoveryFolderTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    source = dir->filePath("photo.png");
    QVERIFY(drawnPhoto(photoSize).save(source));
}

QString RecoveryFolderTest::writeFolder(bool keepImage, const QImage &edited)
{
    // The default edit is the photo mirrored. With keepImage false the writer gets a null image,
    // even if edited was given.
    const QImage kept = edited.isNull() ? drawnPhoto(photoSize).mirrored() : edited;
    written = documentState(source, keepImage ? kept : QImage());
    const QString folder = dir->filePath("recovery");
    RecoveryFolder writer(folder, DeletionGuard(dir->path()));
    return writer.write(written) ? folder : QString();
}

StateFields RecoveryFolderTest::writtenFields(bool keepImage) const
{
    const QString folder = dir->filePath("recovery");
    StateFields fields;
    fields.sourcePath = source;
    fields.modified = keepImage;
    // Files are looked up by prefix and entered by bare name, since a name that leads out of the
    // folder gets the state refused. Without a kept image the name stays empty.
    fields.imageName = keepImage ? QFileInfo(fileOf(folder, "image-")).fileName() : QString();
    fields.size = photoSize;
    fields.importantName = QFileInfo(fileOf(folder, "important-")).fileName();
    fields.importantBounds = written.marks.importantBounds;
    fields.unimportantName = QFileInfo(fileOf(folder, "unimportant-")).fileName();
    fields.unimportantBounds = written.marks.unimportantBounds;
    return fields;
}

void RecoveryFolderTest::wholeFolderReadsBack_data()
{
    QTest::addColumn<bool>("keepImage");
    QTest::addColumn<QImage>("edited");
    QTest::newRow("edited image kept") << true << QImage();
    QTest::newRow("image from its source") << false << QImage();
    // Levels no 8-bit image holds, and alpha, to the last bit.
    QTest::newRow("edited 16-bit image kept")
        << true << DepthFixtures::sixteenBitRamp(QImage::Format_RGBA64, photoSize);
    QTest::newRow("edited 16-bit grey image kept")
        << true << DepthFixtures::sixteenBitRamp(QImage::Format_Grayscale16, photoSize);
}

void RecoveryFolderTest::wholeFolderReadsBack()
{
    QFETCH(bool, keepImage);
    QFETCH(QImage, edited);
    const QString folder = writeFolder(keepImage, edited);
    QVERIFY(!folder.isEmpty());
    // The test's own copy of the format reads like the program's.
    QCOMPARE(writtenFields(keepImage).bytes(), [&] {
        QFile state(fileOf(folder, "state"));
        state.open(QIODevice::ReadOnly);
        return state.readAll();
    }());

    const RecoveryReading reading = RecoveryFolder::read(folder);
    QCOMPARE(reading.status, RecoveryReading::Read);
    QCOMPARE(reading.sourcePath, source);
    QCOMPARE(reading.modified, keepImage);
    QCOMPARE(reading.size, photoSize);
    QVERIFY(!reading.imageLost && !reading.importantLost && !reading.unimportantLost);
    // The source photo is not loaded by read, so an image that was never kept stays null without
    // being reported lost.
    QCOMPARE(reading.image.isNull(), !keepImage);
    if (keepImage) {
        QCOMPARE(reading.image.format(), written.image.format());
        QCOMPARE(reading.image, written.image);
    }
    const std::optional<MarkLayers> marks = reading.marksFor(photoSize);
    QVERIFY(marks);
    QVERIFY(sameLayer(marks->important, written.marks.important));
    QVERIFY(sameLayer(marks->unimportant, written.marks.unimportant));
    QCOMPARE(marks->importantBounds, written.marks.importantBounds);
    QCOMPARE(marks->unimportantBounds, written.marks.unimportantBounds);
}

void RecoveryFolderTest::damagedFilesAreLost_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("keep"); // bytes kept of it; -1 removes it
    QTest::addColumn<bool>("imageLost");
    QTest::addColumn<bool>("importantLost");
    QTest::addColumn<bool>("unimportantLost");
    QTest::newRow("important piece cut") << "important-" << qint64(60) << false << true << false;
    // Nearly all of the piece is still there, yet it counts as lost: a layer comes back whole or
    // not at all.
    QTest::newRow("important piece cut near its end") << "important-" << qint64(-12) << false << true << false;
    QTest::newRow("unimportant piece cut") << "unimportant-" << qint64(60) << false << false << true;
    QTest::newRow("important piece empty") << "important-" << qint64(0) << false << true << false;
    QTest::newRow("unimportant piece missing") << "unimportant-" << qint64(INT_MIN) << false << false << true;
    QTest::newRow("image cut") << "image-" << qint64(500) << true << false << false;
    QTest::newRow("image cut near its end") << "image-" << qint64(-2) << true << false << false;
    QTest::newRow("image missing") << "image-" << qint64(INT_MIN) << true << false << false;
}

void RecoveryFolderTest::damagedFilesAreLost()
{
    QFETCH(QString, file);
    QFETCH(qint64, keep);
    QFETCH(bool, imageLost);
    QFETCH(bool, importantLost);
    QFETCH(bool, unimportantLost);
    const QString folder = writeFolder(true);
    const QString path = fileOf(folder, file);
    QVERIFY(!path.isEmpty());
    // A keep of zero or more is the length left, and a negative one is taken off the end: -12
    // turns 300 bytes into 288. INT_MIN stands for a removed file and is caught first, as adding
    // it to the size would give a negative length.
    if (keep == INT_MIN)
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(truncateFile(path, keep >= 0 ? keep : QFileInfo(path).size() + keep));

    const RecoveryReading reading = RecoveryFolder::read(folder);
    QCOMPARE(reading.status, RecoveryReading::Read);
    QCOMPARE(reading.imageLost, imageLost);
    QCOMPARE(reading.importantLost, importantLost);
    QCOMPARE(reading.unimportantLost, unimportantLost);
    QCOMPARE(reading.image.isNull(), imageLost);
    if (!imageLost)
        QCOMPARE(reading.image, written.image);
    // What is whole comes back; a lost layer comes back unmarked.
    const std::optional<MarkLayers> marks = reading.marksFor(photoSize);
    // One lost layer does not withhold the marks: it comes back empty with invalid bounds, and the
    // other stays usable.
    QVERIFY(marks);
    const QImage unmarked = MarkLayers::emptyLayer(photoSize);
    QVERIFY(sameLayer(marks->important, importantLost ? unmarked : written.marks.important));
    QVERIFY(sameLayer(marks->unimportant, unimportantLost ? unmarked : written.marks.unimportant));
    QCOMPARE(marks->importantBounds.isValid(), !importantLost);
    QCOMPARE(marks->unimportantBounds.isValid(), !unimportantLost);
}

void RecoveryFolderTest::damagedStateIsRefused_data()
{
    QTest::addColumn<QByteArray>("state");
    StateFields fields;
    fields.sourcePath = "/nowhere/photo.png";
    fields.size = photoSize;
    const QByteArray good = fields.bytes();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("this is not a state at all, only words and more words");
    QTest::newRow("cut short") << good.left(good.size() - 3);
    QTest::newRow("header only") << good.left(8);
    QByteArray otherVersion = good;
    otherVersion[7] = 9;
    QTest::newRow("unknown version") << otherVersion;
    // The state at the front is good, so the refusal has to come from the 1,048,576 zero bytes
    // behind it.
    QTest::newRow("over a megabyte") << good + QByteArray(1 << 20, '\0');

    auto withSize = [fields](const QSize &size) {
        StateFields forged = fields;
        forged.size = size;
        return forged.bytes();
    };
    // 1,200,000,000 pixels fit in a 32-bit int, but at 4 bytes each their 4,800,000,000 bytes do
    // not.
    QTest::newRow("40000 x 30000") << withSize(QSize(40000, 30000));
    QTest::newRow("INT_MAX x INT_MAX") << withSize(QSize(INT_MAX, INT_MAX));
    QTest::newRow("INT_MAX x 1") << withSize(QSize(INT_MAX, 1));
    // 268,451,840 pixels, just one column more than a square of 16384 x 16384.
    QTest::newRow("just over the limit") << withSize(QSize(16385, 16384));
    QTest::newRow("no pixels") << withSize(QSize(0, 0));
    QTest::newRow("negative") << withSize(QSize(-60, 40));

    StateFields outside = fields;
    outside.importantName = "../../important.png";
    QTest::newRow("a piece out of the folder") << outside.bytes();
    StateFields absolute = fields;
    // QDir::filePath returns an absolute path unchanged, so a name like this would bypass the
    // folder if it were simply joined to it.
    absolute.imageName = "/etc/passwd";
    QTest::newRow("an image elsewhere") << absolute.bytes();
    StateFields nameless = fields;
    nameless.unimportantName.clear();
    QTest::newRow("a piece without a name") << nameless.bytes();
}

void RecoveryFolderTest::damagedStateIsRefused()
{
    QFETCH(QByteArray, state);
    const QString folder = dir->filePath("recovery");
    QVERIFY(QDir().mkpath(folder));
    // The state stands alone in the folder. Missing pieces would give Read with lost layers, so
    // Damaged can only come from the state itself.
    QVERIFY(writeFile(QDir(folder).filePath("state"), state));
    const RecoveryReading reading = RecoveryFolder::read(folder);
    QCOMPARE(reading.status, RecoveryReading::Damaged);
    QVERIFY(!reading.marksFor(reading.size));
}

// QRect's corners are inclusive, so from INT_MIN to INT_MAX the width is 2^32, which no int holds.
// The last four rows keep a size of 9 x 7 and are wrong only in position: x from 55 to 63 passes
// the last column, 59, by four, and y from 35 to 41 passes the last row, 39, by two.
void RecoveryFolderTest::boundsOutsideTheImageLoseTheirLayer_data()
{
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("wider than an int") << QRect(QPoint(INT_MIN, 2), QPoint(INT_MAX, 8));
    QTest::newRow("higher than an int") << QRect(QPoint(3, INT_MIN), QPoint(11, INT_MAX));
    QTest::newRow("at the far end of an int") << QRect(QPoint(INT_MAX - 8, 2), QPoint(INT_MAX, 8));
    QTest::newRow("left of the image") << QRect(QPoint(-1, 2), QPoint(7, 8));
    QTest::newRow("past the right edge") << QRect(QPoint(55, 2), QPoint(63, 8));
    QTest::newRow("past the bottom") << QRect(QPoint(3, 35), QPoint(11, 41));
}

void RecoveryFolderTest::boundsOutsideTheImageLoseTheirLayer()
{
    QFETCH(QRect, bounds);
    const QString folder = writeFolder(true);
    StateFields fields = writtenFields(true);
    // The file names stay those of the writer, so the piece itself is whole and only its bounds
    // can cost the layer.
    fields.importantBounds = bounds;
    QVERIFY(writeFile(fileOf(folder, "state"), fields.bytes()));

    const RecoveryReading reading = RecoveryFolder::read(folder);
    QCOMPARE(reading.status, RecoveryReading::Read);
    QVERIFY(reading.importantLost);
    QVERIFY(!reading.unimportantLost && !reading.imageLost);
    const std::optional<MarkLayers> marks = reading.marksFor(photoSize);
    QVERIFY(marks);
    QVERIFY(!marks->importantBounds.isValid());
    QVERIFY(sameLayer(marks->unimportant, written.marks.unimportant));
}

void RecoveryFolderTest::folderWithoutStateIsEmpty()
{
    const QString folder = writeFolder(true);
    // The image and pieces stay behind, but without a state they count for nothing. A folder that
    // does not exist reads the same way, as Empty and not as Damaged.
    QVERIFY(QFile::remove(fileOf(folder, "state")));
    QCOMPARE(RecoveryFolder::read(folder).status, RecoveryReading::Empty);
    QCOMPARE(RecoveryFolder::read(dir->filePath("no such folder")).status, RecoveryReading::Empty);
}

// Read from the source, the image is not at hand: nothing of the state's
// size exists until the caller brings an image of that size.
void RecoveryFolderTest::marksWaitForAnImageOfTheirSize()
{
    const QString folder = writeFolder(false);
    const RecoveryReading reading = RecoveryFolder::read(folder);
    QCOMPARE(reading.status, RecoveryReading::Read);
    QVERIFY(reading.image.isNull() && !reading.imageLost);
    QVERIFY(reading.hasMarks());
    // 61 x 40 is one column off, and QSize() is invalid with both sides at -1, so neither yields
    // layers. The refusals leave the reading usable, and the right size still gets its marks.
    QVERIFY(!reading.marksFor(photoSize + QSize(1, 0)));
    QVERIFY(!reading.marksFor(QSize()));
    QVERIFY(reading.marksFor(photoSize));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(RecoveryFolderTest)

#include "tst_recoveryfolder.moc"
