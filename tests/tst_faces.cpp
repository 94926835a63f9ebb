// The face finder on labelled photos and on pictures without people, and
// what its marks do to a resize.

#include "testsupport.h"

#include "bench/photograph.h"
#include "carvingcancel.h"
#include "facesfixtures.h"
#include "headregions.h"
#include "liquidresizer.h"
#include "marklayers.h"
#include "orientation.h"

#include <QPainter>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <atomic>
#include <memory>

Q_DECLARE_METATYPE(LabelledPhoto)

namespace {

QImage photo(const LabelledPhoto &labelled)
{
    return QImage(facesDataPath(labelled.name)).convertToFormat(QImage::Format_RGB32);
}

void verifyFacesCovered(const QVector<QPolygon> &heads, const LabelledPhoto &labelled,
                        const QRect &picture)
{
    QCOMPARE(heads.size(), labelled.faces.size());
    for (const QRect &face : labelled.faces)
        QVERIFY2(headCovers(heads, face, picture),
                 qPrintable(QStringLiteral("face at %1,%2 not covered").arg(face.x()).arg(face.y())));
    for (const QPolygon &head : heads)
        QVERIFY(picture.contains(head.boundingRect()));
}

QImage resized(const QImage &image, const MarkLayers &marks, const QSize &target)
{
    const CarvingCancel cancel;
    const LiquidResizer resizer(image, marks.important, marks.unimportant, marks.importantBounds);
    const std::unique_ptr<QImage> result(
        resizer.resize(target, [](gdouble) { return LQR_OK; }, cancel));
    return result ? result->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Whether the block of image shows unchanged in the same rows of result,
// anywhere along them.
bool blockKept(const QImage &image, const QRect &block, const QImage &result)
{
    const QImage wanted = image.copy(block);
    for (int x = 0; x + block.width() <= result.width(); ++x) {
        if (result.copy(QRect(QPoint(x, block.top()), block.size())) == wanted)
            return true;
    }
    return false;
}

} // namespace

class FacesTest : public QObject
{
    Q_OBJECT

private slots:
    void labelledFacesAreCovered_data();
    void labelledFacesAreCovered();
    void noFacesWithoutPeople_data();
    void noFacesWithoutPeople();
    void turnedPhotoGivesTheSameFaces();
    void headsAreClippedToThePicture();
    void markedHeadsSurviveANarrowerResize();
};

void FacesTest::labelledFacesAreCovered_data()
{
    QTest::addColumn<LabelledPhoto>("labelled");
    QTest::addColumn<double>("scale");

    // Enlarged and reduced too: the search adapts to the picture's size.
    QTest::newRow("group") << groupPhoto() << 1.0;
    QTest::newRow("group, 3 times larger") << groupPhoto() << 3.0;
    QTest::newRow("couple") << couplePhoto() << 1.0;
    QTest::newRow("couple, half size") << couplePhoto() << 0.5;
}

void FacesTest::labelledFacesAreCovered()
{
    QFETCH(LabelledPhoto, labelled);
    QFETCH(double, scale);

    QImage image = photo(labelled);
    QVERIFY(!image.isNull());
    if (scale != 1.0) {
        image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (QRect &face : labelled.faces)
            face = QRect(face.topLeft() * scale, face.size() * scale);
    }
    verifyFacesCovered(findHeadRegions(image), labelled, image.rect());
}

void FacesTest::noFacesWithoutPeople_data()
{
    QTest::addColumn<QImage>("image");

    QImage flat(640, 480, QImage::Format_RGB32);
    flat.fill(QColor(200, 170, 140));
    QTest::newRow("flat skin colour") << flat;
    QTest::newRow("landscape") << photograph(QSize(1200, 800));
    QTest::newRow("one pixel") << QImage(1, 1, QImage::Format_RGB32);
    QTest::newRow("long strip") << photograph(QSize(4000, 20));
    QTest::newRow("null") << QImage();
}

void FacesTest::noFacesWithoutPeople()
{
    QFETCH(QImage, image);
    QCOMPARE(findHeadRegions(image).size(), 0);
}

// A camera held sideways stores the picture turned and says so in EXIF;
// loaded upright, it has the faces where the upright photo has them.
void FacesTest::turnedPhotoGivesTheSameFaces()
{
    const LabelledPhoto labelled = couplePhoto();
    QTemporaryDir folder;
    const QString path = folder.filePath("turned.jpg");
    QVERIFY(photo(labelled).transformed(QTransform().rotate(-90)).save(path, "JPEG", 95));
    Exiv2::Image::AutoPtr file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    file->readMetadata();
    file->exifData()["Exif.Image.Orientation"] = uint16_t(6);
    file->writeMetadata();

    PictureMetadata metadata;
    const QImage upright = readUprightImage(path, metadata);
    QCOMPARE(upright.size(), photo(labelled).size());
    verifyFacesCovered(findHeadRegions(upright), labelled, upright.rect());
}

// Faces at the picture's edges: the top face's forehead and a face cut by
// the left border.
void FacesTest::headsAreClippedToThePicture()
{
    const LabelledPhoto couple = couplePhoto();
    const QRect crop(140, 20, 260, 480);
    const QImage image = photo(couple).copy(crop);
    LabelledPhoto cropped{couple.name, {}};
    for (const QRect &face : couple.faces)
        cropped.faces.push_back(face.translated(-crop.topLeft()));
    verifyFacesCovered(findHeadRegions(image), cropped, image.rect());
}

// A resize to 60 % of the width keeps each marked face whole, where the same
// resize without the marks carves through it.
void FacesTest::markedHeadsSurviveANarrowerResize()
{
    const LabelledPhoto labelled = couplePhoto();
    const QImage image = photo(labelled);
    const QSize target(image.width() * 6 / 10, image.height());
    MarkLayers marks = MarkLayers::empty(image.size());
    marks.markImportant(findHeadRegions(image));

    const QImage protectedResult = resized(image, marks, target);
    const QImage plainResult = resized(image, MarkLayers::empty(image.size()), target);
    QCOMPARE(protectedResult.size(), target);
    QCOMPARE(plainResult.size(), target);
    for (const QRect &face : labelled.faces) {
        QVERIFY(blockKept(image, face, protectedResult));
        QVERIFY(!blockKept(image, face, plainResult));
    }
}

MORPHANE_TEST_MAIN(FacesTest)
#include "tst_faces.moc"
