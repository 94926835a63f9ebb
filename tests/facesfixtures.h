#ifndef FACESFIXTURES_H
#define FACESFIXTURES_H

// Labelled photos from dlib's face examples (tests/data/faces), with the
// face boxes of its testing.xml, and what the tests ask of head regions.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

struct LabelledPhoto
{
    QString name;
    QVector<QRect> faces;
};

inline QString facesDataPath(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("data/faces/" + name);
}

// The labelled photo's pixels, as the window holds a photo.
inline QImage photo(const LabelledPhoto &labelled)
{
    return QImage(facesDataPath(labelled.name)).convertToFormat(QImage::Format_RGB32);
}

// Six faces of 37 to 53 pixels in a 500x332 group photo.
inline LabelledPhoto groupPhoto()
{
    return {"2008_002470.jpg",
            {QRect(274, 181, 52, 53), QRect(55, 156, 44, 44), QRect(146, 166, 37, 37),
             QRect(329, 55, 44, 44), QRect(233, 74, 44, 44), QRect(178, 86, 37, 37)}};
}

// Two faces of 75 and 63 pixels in a 400x500 portrait; the heads together
// span little more than half its width.
inline LabelledPhoto couplePhoto()
{
    return {"2009_004587.jpg", {QRect(154, 46, 75, 76), QRect(266, 280, 63, 63)}};
}

// A labelled face with its 68 landmarks (dlib's numbering: the jaw line 0 to
// 16, the brows 17 to 26, then nose, eyes and mouth).
struct LandmarkedFace
{
    QRect box;
    QVector<QPoint> landmarks;
};

// The faces of photo in testing_with_face_landmarks.xml (from the same
// examples), in the order of its boxes.
inline QVector<LandmarkedFace> landmarkedFaces(const QString &photo)
{
    QVector<LandmarkedFace> faces;
    QFile xml(facesDataPath("testing_with_face_landmarks.xml"));
    if (!xml.open(QIODevice::ReadOnly))
        return faces;
    QXmlStreamReader reader(&xml);
    bool inPhoto = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("image"))
            inPhoto = a.value("file") == photo;
        else if (inPhoto && reader.name() == QLatin1String("box"))
            faces.push_back({QRect(a.value("left").toInt(), a.value("top").toInt(),
                                   a.value("width").toInt(), a.value("height").toInt()),
                             {}});
        else if (inPhoto && reader.name() == QLatin1String("part") && !faces.isEmpty())
            faces.back().landmarks.push_back(QPoint(a.value("x").toInt(), a.value("y").toInt()));
    }
    return faces;
}

// The part of a labelled face that its head keeps whole: the box without its
// outer fifths and without its bottom quarter, where the jaw narrows to the
// chin.
inline QRect faceMiddle(const QRect &face)
{
    const int side = face.width() / 5;
    return QRect(face.left() + side, face.top(), face.width() - 2 * side, 3 * face.height() / 4);
}

// Whether one of the heads covers the labelled face: its middle, its cheeks
// (a little inside the box, which labels and detector draw differently), the
// forehead above the box and the chin at its bottom edge. The corners of the
// box are left out: beside the chin and the temples they are background.
inline bool headCovers(const QVector<QPolygon> &heads, const QRect &face, const QRect &picture)
{
    const int dx = 15 * face.width() / 100;
    const int middle = face.center().y();
    const QPoint forehead(face.center().x(),
                          std::max(picture.top(), face.top() - 3 * face.height() / 10));
    const QPoint chin(face.center().x(), std::min(picture.bottom(), face.bottom()));
    return std::any_of(heads.begin(), heads.end(), [&](const QPolygon &head) {
        for (const QPoint &point : {face.center(), QPoint(face.left() + dx, middle),
                                    QPoint(face.right() - dx, middle), forehead, chin})
            if (!head.containsPoint(point, Qt::OddEvenFill))
                return false;
        return true;
    });
}

// Whether the block of image shows unchanged in the same rows of result,
// anywhere along them: a face that the seams went around.
inline bool blockKept(const QImage &image, const QRect &block, const QImage &result)
{
    const QImage wanted = image.copy(block);
    for (int x = 0; x + block.width() <= result.width(); ++x) {
        if (result.copy(QRect(QPoint(x, block.top()), block.size())) == wanted)
            return true;
    }
    return false;
}

#endif
