/*
 * Checks that the bytes of an embedded ICC profile survive loading, resizing and saving in several
 * file formats. For each data row writePhoto() stores a tagged picture, the window loads it,
 * resizes it through the dialog, undoes and redoes that, and saves a copy. The copy's profile is
 * then read back from disk through Qt, and for targets other than PNG through Exiv2 as well. Qt
 * Test calls init() and cleanup() around each row, so every row starts with a newly opened window.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "filefixtures.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "resizedialoganswer.h"
#include "scribblearea.h"

#include <QAction>
#include <QColorSpace>
#include <QImageReader>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace FileFixtures;

namespace {

QByteArray profileOf(QColorSpace::NamedColorSpace space)
{
    return QColorSpace(space).iccProfile();
}

// The profile a file carries, as Qt's reader finds it.
QByteArray embeddedProfile(const QString &path)
{
    // A failed read gives a null image without a colour space, and so an empty profile. That never
    // equals the expected one, which profileKept() has checked not to be empty.
    QImageReader reader(path);
    return reader.read().colorSpace().iccProfile();
}

// The profile as Exiv2 finds it in a JPEG or a TIFF.
QByteArray exivProfile(const QString &path)
{
    Exiv2::Image::AutoPtr image = openMetadata(path);
    if (!image->iccProfileDefined())
        return QByteArray();
    // The bytes are copied, because the buffer belongs to the Exiv2 image, which is destroyed on
    // return.
    return QByteArray(reinterpret_cast<const char *>(image->iccProfile()->pData_),
                      int(image->iccProfile()->size_));
}

// A photograph with structure for the carver, tagged with a colour profile
// and stored as the orientation says.
void writePhoto(const QString &path, const QByteArray &profile, int orientation)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 17)
        painter.fillRect(x, (x * 7) % image.height(), 9, 40, QColor(20 + x, 60, 40));
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(QPoint(80, 60), 20, 15);
    painter.end();
    // Orientation 6 tells a reader to turn the stored pixels by 90 degrees clockwise. Storing them
    // turned by 270 makes up the full circle, so the photo appears upright.
    if (orientation == 6)
        image = rotated(image, 270);
    // Set after the turn, so that the image actually saved carries the profile whatever the
    // rotation did.
    image.setColorSpace(QColorSpace::fromIccProfile(profile));
    QVERIFY(image.save(path));
    if (orientation) {
        Exiv2::Image::AutoPtr tagged = openMetadata(path);
        tagged->exifData()["Exif.Image.Orientation"] = uint16_t(orientation);
        tagged->writeMetadata();
    }
    // Writing the orientation tag rewrites the file's metadata, so the profile is checked last: a
    // row must not start from a source that has already lost it.
    QCOMPARE(embeddedProfile(path), profile);
}

} // namespace

// A photograph's colour profile travels from the opened file, through the
// resize and its undo and redo, into the saved file.
class ColourProfileTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void profileKept_data();
    void profileKept();
};

void ColourProfileTest::init()
{
    openWindow();
}

void ColourProfileTest::cleanup()
{
    closeWindow();
}

void ColourProfileTest::profileKept_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("orientation"); // 0: no tag

    const QByteArray adobe = profileOf(QColorSpace::AdobeRgb);
    const QByteArray p3 = profileOf(QColorSpace::DisplayP3);
    QTest::newRow("JPEG, Adobe RGB") << "jpg" << "jpg" << adobe << 0;
    QTest::newRow("JPEG turned, Display P3") << "jpg" << "jpg" << p3 << 6;
    QTest::newRow("PNG, Display P3") << "png" << "png" << p3 << 0;
    QTest::newRow("TIFF, Adobe RGB") << "tif" << "tif" << adobe << 0;
    QTest::newRow("JPEG to PNG") << "jpg" << "png" << adobe << 0;
    QTest::newRow("PNG to TIFF") << "png" << "tif" << p3 << 0;
    QTest::newRow("TIFF to JPEG") << "tif" << "jpg" << adobe << 0;
    QTest::newRow("JPEG to WebP") << "jpg" << "webp" << p3 << 0;
    // A printer's profile, say: Qt cannot use it, but it belongs to the photo.
    QByteArray foreign = adobe;
    // Bytes 16 to 19 of an ICC header name the colour space of the data. Four bytes replace four,
    // so the length stays right, and the change is made to a copy, leaving the other rows' profile
    // alone.
    foreign.replace(16, 4, "CMYK");
    QTest::newRow("JPEG, profile Qt cannot read") << "jpg" << "jpg" << foreign << 0;
}

void ColourProfileTest::profileKept()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QByteArray, profile);
    QFETCH(int, orientation);
    QVERIFY(!profile.isEmpty());

    // The row's name keeps the files of different rows apart, and the prefix on the target keeps
    // it from overwriting the source when both have the same extension.
    const QString sourcePath = folder.filePath(QString("%1.%2").arg(QTest::currentDataTag(), source));
    writePhoto(sourcePath, profile, orientation);
    window->loadFile(sourcePath);
    QVERIFY(inside(window).canvas()->image());
    // Later sizes are measured against what was loaded, not against 160x120, so the checks do not
    // depend on how the turned photo is handled.
    const QSize loaded = inside(window).canvas()->image()->size();

    resizeWithDialog(window, loaded - QSize(30, 10));
    inside(window).undoAct()->trigger();
    QCOMPARE(inside(window).canvas()->image()->size(), loaded);
    inside(window).redoAct()->trigger();
    QCOMPARE(inside(window).canvas()->image()->size(), loaded - QSize(30, 10));

    const QString targetPath = folder.filePath(QString("saved %1.%2").arg(QTest::currentDataTag(), target));
    QVERIFY(inside(window).saveFile(targetPath, 90));
    QCOMPARE(QImage(targetPath).size(), loaded - QSize(30, 10));
    QCOMPARE(embeddedProfile(targetPath), profile);
    if (target != "png")
        QCOMPARE(exivProfile(targetPath), profile);
}

MORPHANE_TEST_MAIN(ColourProfileTest)
#include "tst_colourprofile.moc"
