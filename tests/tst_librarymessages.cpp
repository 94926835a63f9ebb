// The process's message handler, installed as both programs install it:
// what the image libraries say while pictures are read and written never
// reaches the standard error, and is kept, named after its picture, only
// when asked; the program's own messages still get there.

#include "testenvironment.h"

#include "filefixtures.h"
#include "imagefile.h"
#include "librarymessages.h"
#include "terminalcapture.h"

#include <QTemporaryDir>

#include <memory>
#include <thread>

using namespace FileFixtures;

namespace {

// A PNG whose EXIF chunk lost a byte: libpng warns of its checksum through
// Qt's messages, and the picture decodes all the same.
QByteArray pngWithDamagedChunk()
{
    QByteArray png = withExifChunk(encoded(uprightPicture(), "PNG"), orientationExif(1));
    png[33 + 8 + 12] = char(png[33 + 8 + 12] ^ 0x55);
    return png;
}

FileBytes bytesOf(const QByteArray &content)
{
    FileBytes file;
    file.status = FileBytes::Read;
    file.bytes = content;
    return file;
}

QStringList textsOf(const std::vector<LibraryMessages::Message> &messages)
{
    QStringList texts;
    for (const LibraryMessages::Message &message : messages)
        texts << message.picture + QStringLiteral(": ") + message.text;
    return texts;
}

} // namespace

class LibraryMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void librariesReachTheTerminalWithoutIt();
    void librariesStayOffTheTerminal_data();
    void librariesStayOffTheTerminal();
    void ownMessagesReachTheTerminal();
    void eachThreadNamesItsPicture();
    void truncationStillSeen();

private:
    // What reached the standard error since the test began.
    QByteArray writtenInTest() const { return terminal->written().mid(writtenBefore); }

    QTemporaryDir folder;
    QtMessageHandler previous = nullptr;
    // One capture for the whole run: the program's own lines go to a
    // duplicate of the standard error made once, when first needed.
    std::unique_ptr<TerminalCapture> terminal;
    int writtenBefore = 0;
};

void LibraryMessagesTest::initTestCase()
{
    terminal.reset(new TerminalCapture(TerminalCapture::LeavesMessages));
    // The test library's handler, which logs to the standard output.
    previous = LibraryMessages::install(false);
}

void LibraryMessagesTest::cleanupTestCase()
{
    qInstallMessageHandler(previous);
    terminal.reset();
}

void LibraryMessagesTest::init()
{
    LibraryMessages::install(false);
    LibraryMessages::taken();
    writtenBefore = terminal->written().size();
}

// Qt's own handler writes what libpng says at a save onto the standard
// error, as it did in the programs before they had theirs.
void LibraryMessagesTest::librariesReachTheTerminalWithoutIt()
{
    const DecodedImage profiled =
        decodeImageFile(bytesOf(pngWithWrongIntentProfile(uprightPicture())), "profiled.png");
    QCOMPARE(profiled.status, ImageFileStatus::Read);
    qInstallMessageHandler(nullptr);
    QString reason;
    const bool saved =
        writeImageFile(profiled.image, folder.filePath("written.png"), "png", 90, reason);
    LibraryMessages::install(false);
    QVERIFY2(saved, qPrintable(reason));
    const QByteArray written = writtenInTest();
    QVERIFY2(written.contains("libpng warning:") && written.contains("intent"), written.constData());
}

void LibraryMessagesTest::librariesStayOffTheTerminal_data()
{
    // Where the library speaks: "reading" the picture, or "writing" one.
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("keep");
    // What the kept messages hold.
    QTest::addColumn<QString>("said");

    QTest::newRow("reading, dropped") << "reading" << false << "";
    QTest::newRow("reading, kept") << "reading" << true << "CRC";
    QTest::newRow("writing, dropped") << "writing" << false << "";
    QTest::newRow("writing, kept") << "writing" << true << "intent";
}

void LibraryMessagesTest::librariesStayOffTheTerminal()
{
    QFETCH(QString, when);
    QFETCH(bool, keep);
    QFETCH(QString, said);
    // Written beforehand, so that only what the row does speaks.
    const DecodedImage profiled =
        decodeImageFile(bytesOf(pngWithWrongIntentProfile(uprightPicture())), "profiled.png");
    QCOMPARE(profiled.status, ImageFileStatus::Read);
    QVERIFY(profiled.image.colorSpace().isValid());
    LibraryMessages::taken();

    LibraryMessages::install(keep);
    {
        const LibraryMessages::Picture picture(QStringLiteral("photo.png"));
        if (when == "reading") {
            const DecodedImage decoded = decodeImageFile(bytesOf(pngWithDamagedChunk()), "photo.png");
            QCOMPARE(decoded.status, ImageFileStatus::Read);
        } else {
            QString reason;
            QVERIFY2(writeImageFile(profiled.image, folder.filePath("written.png"), "png", 90,
                                    reason),
                     qPrintable(reason));
        }
    }
    const std::vector<LibraryMessages::Message> kept = LibraryMessages::taken();

    const QByteArray written = writtenInTest();
    QVERIFY2(written.isEmpty(), written.constData());
    if (!keep) {
        QVERIFY2(kept.empty(), qPrintable(textsOf(kept).join('\n')));
        return;
    }
    QVERIFY2(!kept.empty(), "the library no longer speaks: the test needs a new case");
    for (const LibraryMessages::Message &message : kept)
        QCOMPARE(message.picture, QString("photo.png"));
    QVERIFY2(textsOf(kept).join('\n').contains(said), qPrintable(textsOf(kept).join('\n')));
}

// This program is built as the programs are, its messages carrying their
// source file.
void LibraryMessagesTest::ownMessagesReachTheTerminal()
{
    LibraryMessages::install(true);
    qWarning("The undo history is left in place: %s", "a test's reason");
    QCOMPARE(writtenInTest(), QByteArray("The undo history is left in place: a test's reason\n"));
    QVERIFY(LibraryMessages::taken().empty());
}

// The command-line resizer decodes several pictures at once: each message
// names the picture of the thread it came from.
void LibraryMessagesTest::eachThreadNamesItsPicture()
{
    LibraryMessages::install(true);
    const FileBytes damaged = bytesOf(pngWithDamagedChunk());
    std::vector<std::thread> threads;
    std::atomic<int> misread{0};
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([&damaged, &misread, index] {
            const QString name = QStringLiteral("picture%1.png").arg(index);
            const LibraryMessages::Picture picture(name);
            for (int round = 0; round < 5; ++round) {
                if (decodeImageFile(damaged, name).status != ImageFileStatus::Read)
                    ++misread;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(misread.load(), 0);

    QMap<QString, int> perPicture;
    for (const LibraryMessages::Message &message : LibraryMessages::taken()) {
        QVERIFY2(message.text.contains("CRC"), qPrintable(message.text));
        ++perPicture[message.picture];
    }
    QCOMPARE(perPicture.keys(), QStringList({"picture0.png", "picture1.png", "picture2.png",
                                             "picture3.png"}));
    // The same warnings for each.
    QCOMPARE(perPicture.values().count(perPicture.first()), 4);
    QVERIFY(writtenInTest().isEmpty());
}

// The decoding watch still learns from the libraries' messages that a file
// ended early, with the process's handler below it.
void LibraryMessagesTest::truncationStillSeen()
{
    const QByteArray jpeg = encoded(uprightPicture().scaled(600, 400), "JPEG");
    const DecodedImage decoded = decodeImageFile(bytesOf(jpeg.left(jpeg.size() * 3 / 4)), "cut.jpg");
    QCOMPARE(decoded.status, ImageFileStatus::Damaged);
    QVERIFY(writtenInTest().isEmpty());
}

MORPHANE_WINDOW_FREE_TEST_MAIN(LibraryMessagesTest)

#include "tst_librarymessages.moc"
