// The face finder on labelled photos and on pictures without people, and
// what its marks do to a resize.

#include "guitestsupport.h"

#include "badgedportrait.h"
#include "bench/photograph.h"
#include "carvingcancel.h"
#include "facesfixtures.h"
#include "headregions.h"
#include "liquidresizer.h"
#include "marklayers.h"
#include "orientation.h"

#include <QPainter>
#include <QProcess>
#include <QRegion>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <atomic>
#include <cmath>
#include <memory>

#include <unistd.h>

Q_DECLARE_METATYPE(LabelledPhoto)

namespace {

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
        resizer.resize(target, [](double) {}, cancel));
    return result ? result->convertToFormat(QImage::Format_RGB32) : QImage();
}

double area(const QPolygon &polygon)
{
    double twice = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPoint a = polygon[i];
        const QPoint b = polygon[(i + 1) % polygon.size()];
        twice += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    return std::abs(twice) / 2;
}

// The ellipse heads were before they followed the landmarks: 1.6 times as
// wide and twice as high as the face box.
double ellipseArea(const QRect &face)
{
    return M_PI / 4 * 1.6 * face.width() * 2.0 * face.height();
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
    void badgeAndNameTagBesideAFaceMarkOne_data();
    void badgeAndNameTagBesideAFaceMarkOne();
    void headRunsFromHairLineToChin_data();
    void headRunsFromHairLineToChin();
    void headsMarkAFifthLessThanEllipses();
    void unreadableModelFallsBackAndSaysSoOnce();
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
        QVERIFY(blockKept(image, faceMiddle(face), protectedResult));
        QVERIFY(!blockKept(image, face, plainResult));
    }
}

void FacesTest::badgeAndNameTagBesideAFaceMarkOne_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("design");

    // At its own threshold the detector takes designs 0, 1, 2 and 4 for faces.
    // The two faces of the photo take turns.
    for (int design = 0; design < patchDesigns().size(); ++design) {
        const int face = design % couplePhoto().faces.size();
        QTest::addRow("face %d, patch %d", face, design) << face << design;
    }
}

// A portrait with a round mission patch and a name tag on the chest: one
// head, on the face.
void FacesTest::badgeAndNameTagBesideAFaceMarkOne()
{
    QFETCH(int, face);
    QFETCH(int, design);

    const LabelledPhoto couple = couplePhoto();
    const Portrait portrait =
        badgedPortrait(photo(couple), couple.faces, face, patchDesigns()[design], "ALDRIN");
    QCOMPARE(portrait.faces.size(), 1);
    const QVector<QPolygon> heads = findHeadRegions(portrait.image);
    QCOMPARE(heads.size(), 1);
    QVERIFY(headCovers(heads, portrait.faces.first(), portrait.image.rect()));
    const QRegion head(heads.first());
    QVERIFY(!head.intersects(portrait.patch.toAlignedRect()));
    QVERIFY(!head.intersects(portrait.nameTag.toAlignedRect()));
}

void FacesTest::headRunsFromHairLineToChin_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("face");

    for (const LabelledPhoto &labelled : {groupPhoto(), couplePhoto()})
        for (int face = 0; face < labelled.faces.size(); ++face)
            QTest::addRow("%s, face %d", qPrintable(labelled.name), face) << labelled.name << face;
}

// The head of each labelled face holds all its landmarks, the forehead up
// to a hair line half the brow-to-chin length above the brows (the common
// proportions of a face) and the chin's edge, and marks less than the
// ellipse that used to stand for it (1.6 by 2 times the face box).
void FacesTest::headRunsFromHairLineToChin()
{
    QFETCH(QString, photo);
    QFETCH(int, face);

    const QVector<LandmarkedFace> labelled = landmarkedFaces(photo);
    QVERIFY(face < labelled.size());
    const LandmarkedFace &wanted = labelled[face];
    QCOMPARE(wanted.landmarks.size(), 68);
    const QImage image = QImage(facesDataPath(photo)).convertToFormat(QImage::Format_RGB32);
    const QVector<QPolygon> heads = findHeadRegions(image);
    const auto head = std::find_if(heads.begin(), heads.end(), [&](const QPolygon &outline) {
        return outline.containsPoint(wanted.box.center(), Qt::OddEvenFill);
    });
    QVERIFY(head != heads.end());

    for (const QPoint &landmark : wanted.landmarks)
        QVERIFY2(head->containsPoint(landmark, Qt::OddEvenFill),
                 qPrintable(QStringLiteral("landmark at %1,%2").arg(landmark.x()).arg(
                     landmark.y())));
    QPointF brows;
    for (int i = 17; i < 27; ++i)
        brows += wanted.landmarks[i];
    brows /= 10;
    const QPointF chin = wanted.landmarks[8];
    const QPointF up = brows - chin;
    QVERIFY(head->containsPoint((brows + up / 2).toPoint(), Qt::OddEvenFill));
    QVERIFY(head->containsPoint((chin - up / 20).toPoint(), Qt::OddEvenFill));
    const double share = area(*head) / ellipseArea(wanted.box);
    QVERIFY2(share < 1.0, qPrintable(QStringLiteral("%1 of the ellipse").arg(share)));
}

// Over the labelled faces, the heads mark at least a fifth less than the
// ellipses did.
void FacesTest::headsMarkAFifthLessThanEllipses()
{
    double heads = 0.0, ellipses = 0.0;
    for (const LabelledPhoto &labelled : {groupPhoto(), couplePhoto()}) {
        const QImage image = photo(labelled);
        const QVector<QPolygon> found = findHeadRegions(image);
        QCOMPARE(found.size(), labelled.faces.size());
        for (const QRect &face : labelled.faces) {
            const auto head =
                std::find_if(found.begin(), found.end(), [&](const QPolygon &outline) {
                    return outline.containsPoint(face.center(), Qt::OddEvenFill);
                });
            QVERIFY(head != found.end());
            heads += area(*head);
            ellipses += ellipseArea(face);
        }
    }
    QVERIFY2(heads <= 0.8 * ellipses, qPrintable(QString::number(heads / ellipses)));
}

// Without the shape predictor's model (here hidden in a mount namespace of
// the command-line program), heads are the wider ellipses again, which hold
// each whole face box, and the program says so once for all its pictures.
void FacesTest::unreadableModelFallsBackAndSaysSoOnce()
{
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (geteuid() != 0 || unshare.isEmpty())
        QSKIP("Hiding the model needs root and unshare (util-linux)");
    const QString model = QStringLiteral("/usr/share/dlib/shape_predictor_68_face_landmarks.dat");
    if (!QFileInfo::exists(model))
        QSKIP("The model is not installed (Debian package libdlib-data)");

    const LabelledPhoto couple = couplePhoto();
    const QImage image = photo(couple);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const QStringList names{"first.png", "second.png"};
    for (const QString &name : names)
        QVERIFY(image.save(folder.filePath(name)));
    // One picture after the other: under ThreadSanitizer, two decodings at
    // once meet in the image reader's mutex, whose Qt code it does not see.
    QProcess resizer;
    resizer.setWorkingDirectory(folder.path());
    resizer.start(unshare, QStringList{"--mount", "--propagation", "private", "sh", "-c",
                                       "mount --bind /dev/null \"$1\" && shift && exec \"$@\"",
                                       "sh", model, MORPHANE_RESIZE_PROGRAM, "-s", "60%x",
                                       "--protect-faces", "-j", "1", "-o", "out"}
                               + names);
    QVERIFY(resizer.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(resizer.readAllStandardError());
    QCOMPARE(resizer.exitCode(), 0);
    QCOMPARE(errors.count("Cannot read the face shape model " + model), 1);

    for (const QString &name : names) {
        const QImage narrow =
            QImage(folder.filePath("out/" + name)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(narrow.size(), QSize(240, 500));
        for (const QRect &face : couple.faces)
            QVERIFY(blockKept(image, face, narrow));
    }
}

MORPHANE_GUI_TEST_MAIN(FacesTest)
#include "tst_faces.moc"
