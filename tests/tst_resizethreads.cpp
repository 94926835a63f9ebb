// The command-line resizer with many pictures carved at once, each with its
// marks, as the built program runs them: under ThreadSanitizer (the threads
// label) a report makes the program fail, and so this test.

#include "testenvironment.h"

#include "filefixtures.h"
#include "marklayers.h"
#include "marksfile.h"

#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace FileFixtures;

namespace {

// A picture of its own for each seed, with structure for the seams to go
// around.
QImage batchPicture(quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(80, 130, 190));
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 13) {
        painter.fillRect(x, random.bounded(image.height()), 7, image.height() / 3,
                         QColor(random.bounded(256), random.bounded(256), 60));
    }
    return image;
}

// Marks of both kinds: a patch to keep, a patch to take first.
bool writeBatchMarks(const QString &path, const QSize &size)
{
    MarkLayers marks = MarkLayers::empty(size);
    QPainter(&marks.important).fillRect(20, 20, 40, 60, QColor::fromRgba(MarkLayers::importantColor));
    QPainter(&marks.unimportant)
        .fillRect(150, 40, 50, 120, QColor::fromRgba(MarkLayers::unimportantColor));
    marks.settle();
    QString reason;
    return writeMarksFile(path, marks, reason);
}

} // namespace

class ResizeThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manyAtOnce_data();
    void manyAtOnce();

private:
    QTemporaryDir folder;
    QStringList inputs;
};

// Sixteen pictures in the formats whose libraries speak while they read
// and write (libpng of a colour profile it doubts, libjpeg), each with a
// marks file in marks/.
void ResizeThreadsTest::initTestCase()
{
    QDir dir(folder.path());
    QVERIFY(dir.mkpath("marks"));
    for (int index = 0; index < 16; ++index) {
        const QImage picture = batchPicture(quint32(index + 1));
        QString name;
        switch (index % 3) {
        case 0:
            name = QStringLiteral("picture%1.png").arg(index);
            writeBytes(folder.filePath(name), pngWithWrongIntentProfile(picture));
            break;
        case 1:
            name = QStringLiteral("picture%1.jpg").arg(index);
            QVERIFY(picture.save(folder.filePath(name), "JPEG"));
            break;
        default:
            name = QStringLiteral("picture%1.png").arg(index);
            QVERIFY(picture.save(folder.filePath(name), "PNG"));
        }
        inputs << name;
        QVERIFY(writeBatchMarks(folder.filePath(QStringLiteral("marks/") + marksFileName(name)),
                                picture.size()));
    }
}

void ResizeThreadsTest::manyAtOnce_data()
{
    QTest::addColumn<QStringList>("carving");
    QTest::addColumn<bool>("verbose");

    QTest::newRow("resize") << QStringList{"-s", "70%x90%"} << false;
    QTest::newRow("resize, the libraries' messages shown") << QStringList{"-s", "70%x90%"} << true;
    QTest::newRow("removal") << QStringList{"--remove"} << false;
}

void ResizeThreadsTest::manyAtOnce()
{
    QFETCH(QStringList, carving);
    QFETCH(bool, verbose);
    const QString output = QTest::currentDataTag();
    QVERIFY(QDir(folder.path()).mkpath(output));

    QStringList arguments = carving + QStringList{"-m", "marks", "-j", "8", "-o", output};
    if (verbose)
        arguments << "--verbose";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(MORPHANE_RESIZE_PROGRAM, arguments + inputs);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QVERIFY(process.waitForFinished(900000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(!err.contains("ThreadSanitizer"), qPrintable(err));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(err));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());

    const QSize expected = carving.contains("--remove") ? QSize(320, 200) : QSize(224, 180);
    for (const QString &input : inputs)
        QCOMPARE(QImage(folder.filePath(output + QLatin1Char('/') + input)).size(), expected);
    if (!verbose) {
        QVERIFY2(err.isEmpty(), qPrintable(err));
        return;
    }
    // The count of pictures at once, then what libpng said of each
    // doubtful profile, each line naming its picture.
    QStringList lines = err.split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(), QString("morphane-resize: Pictures resized at once: 8."));
    QSet<QString> named;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match =
            QRegularExpression("^morphane-resize: (picture[0-9]+\\.(png|jpg)): .").match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        named << match.captured(1);
    }
    for (int index = 0; index < inputs.size(); index += 3)
        QVERIFY2(named.contains(inputs[index]), qPrintable(inputs[index] + " not in:\n" + err));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(ResizeThreadsTest)

#include "tst_resizethreads.moc"
