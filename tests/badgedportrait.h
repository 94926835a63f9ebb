#ifndef BADGEDPORTRAIT_H
#define BADGEDPORTRAIT_H

// Portraits of one person in a suit with a round mission patch and a name
// tag on the chest, made from a labelled face of a photo. dlib's frontal
// face detector takes some of these patches (two stars over a word, in a
// ring) for faces.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QVector>

#include <algorithm>
#include <cmath>

struct PatchDesign
{
    QRgb ring;
    QRgb disc;
    QRgb ink;
    // In radii of the patch: how far the stars stand from the middle and
    // above it, their size, how far the word stands below the middle and
    // how wide it is.
    double starsApart;
    double starsUp;
    double starSize;
    double wordDown;
    double wordWidth;
};

inline const QVector<PatchDesign> &patchDesigns()
{
    static const QVector<PatchDesign> designs{
        {0xff37579f, 0xff3de7ac, 0xff2e218f, 0.233, 0.056, 0.158, 0.247, 0.654},
        {0xff9c7231, 0xff86ab40, 0xffb81677, 0.164, 0.176, 0.112, 0.356, 0.443},
        {0xff1a1707, 0xff5480a8, 0xff400d60, 0.201, 0.247, 0.115, 0.223, 0.500},
        {0xff290f32, 0xff757694, 0xff542b0c, 0.239, 0.281, 0.100, 0.391, 0.599},
        {0xffdaf623, 0xff8ce87e, 0xff830c3c, 0.320, 0.333, 0.120, 0.325, 0.657},
        {0xff3b44e7, 0xff175ebe, 0xff3b2a04, 0.212, 0.162, 0.112, 0.227, 0.655},
    };
    return designs;
}

inline void paintStar(QPainter &painter, const QPointF &centre, double size)
{
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const double angle = M_PI / 2 + corner * M_PI / 5;
        const double reach = (corner % 2 ? 0.4 : 1.0) * size;
        star << centre + QPointF(reach * std::cos(angle), -reach * std::sin(angle));
    }
    painter.drawPolygon(star);
}

inline void paintPatch(QPainter &painter, const QPointF &centre, double radius,
                       const PatchDesign &design)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(design.ring));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor::fromRgb(design.disc));
    painter.drawEllipse(centre, 0.8 * radius, 0.8 * radius);
    painter.setBrush(QColor::fromRgb(design.ink));
    for (const int side : {-1, 1})
        paintStar(painter, centre + QPointF(side * design.starsApart, -design.starsUp) * radius,
                  design.starSize * radius);
    painter.setPen(QColor::fromRgb(design.ink));
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(std::max(1, int(0.24 * radius)));
    painter.setFont(font);
    const QRectF word(centre.x() - design.wordWidth * radius,
                      centre.y() + (design.wordDown - 0.15) * radius,
                      2 * design.wordWidth * radius, 0.3 * radius);
    painter.drawText(word, Qt::AlignCenter, QStringLiteral("NASA"));
}

inline void paintNameTag(QPainter &painter, const QRectF &tag, const QString &name)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 245, 240));
    painter.drawRect(tag);
    painter.setPen(QColor(20, 20, 20));
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(std::max(1, int(0.45 * tag.height())));
    painter.setFont(font);
    painter.drawText(tag, Qt::AlignCenter, name);
}

struct Portrait
{
    QImage image;
    // The person's face and any other labelled face the cut took in whole.
    QVector<QRect> faces;
    // What shows of labelled faces the cut took in part.
    QVector<QRect> partlyShown;
    QRectF patch;
    QRectF nameTag;
};

// The head of faces[face] in photo, cut out with its hair and shoulders and
// enlarged to a face 220 pixels wide, at the top of a 900x1200 picture, with
// the patch of the given design on the left of the chest and a name tag on
// the right.
inline Portrait badgedPortrait(const QImage &photo, const QVector<QRect> &faces, int face,
                               const PatchDesign &design, const QString &name)
{
    const QRect head = faces[face];
    const QRect cut = QRect(head.center().x() - 13 * head.width() / 10,
                            head.top() - head.height(), 26 * head.width() / 10,
                            26 * head.height() / 10)
                          & photo.rect();
    const double enlarge = 220.0 / head.width();
    const QImage part = photo.copy(cut).scaled(cut.size() * enlarge, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
    Portrait portrait{QImage(900, 1200, QImage::Format_RGB32), {}, {}, {}, {}};
    portrait.image.fill(QColor(96, 104, 112));
    const QPoint at(450 - std::lround((head.center().x() - cut.left()) * enlarge), 80);
    QPainter painter(&portrait.image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int shoulders = at.y() + part.height() - 30;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 112, 40));
    painter.drawRoundedRect(QRectF(60, shoulders, 780, 1200), 180, 180);
    painter.drawImage(at, part);
    const double radius = 95;
    const QPointF patchCentre(250, shoulders + 230);
    paintPatch(painter, patchCentre, radius, design);
    portrait.patch = QRectF(patchCentre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    portrait.nameTag = QRectF(500, shoulders + 190, 280, 80);
    paintNameTag(painter, portrait.nameTag, name);
    painter.end();
    for (const QRect &other : faces) {
        const QRect shown = other & cut;
        if (shown.isEmpty())
            continue;
        const QRect enlarged(at + (shown.topLeft() - cut.topLeft()) * enlarge,
                             shown.size() * enlarge);
        (shown == other ? portrait.faces : portrait.partlyShown).push_back(enlarged);
    }
    return portrait;
}

#endif
