#include "headoutline.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int jawPoints = 17;
constexpr int firstBrowPoint = 17;
constexpr int browPoints = 10;

// In brow-to-chin lengths. The hair line of a face of common proportions is
// half of one above the brows; the rest leaves room for a high forehead.
constexpr double hairLine = 0.7;
constexpr double margin = 0.15;
// The brows' outer ends lie inside the temples; the forehead above them is
// about as wide as the face at the ears.
constexpr double largestWidening = 1.3;

QPointF mean(const QVector<QPointF> &points, int first, int count)
{
    QPointF sum;
    for (int i = first; i < first + count; ++i)
        sum += points[i];
    return sum / count;
}

double dot(const QPointF &a, const QPointF &b)
{
    return a.x() * b.x() + a.y() * b.y();
}

} // namespace

QPolygon landmarkHead(const QVector<QPointF> &landmarks, const QRect &picture)
{
    if (landmarks.size() < firstBrowPoint + browPoints)
        return {};
    const QPointF chin = landmarks[8];
    const QPointF brows = mean(landmarks, firstBrowPoint, browPoints);
    const double length = QLineF(chin, brows).length();
    if (length <= 0.0)
        return {};
    // Up the face and across it, whichever way the head leans.
    const QPointF up = (brows - chin) / length;
    const QPointF across(-up.y(), up.x());
    const QPointF middle = (brows + chin) / 2;
    const auto sideways = [&](int landmark) {
        return std::abs(dot(landmarks[landmark] - middle, across));
    };

    const double jawWidth = std::max(sideways(0), sideways(jawPoints - 1));
    const double browWidth =
        std::max(sideways(firstBrowPoint), sideways(firstBrowPoint + browPoints - 1));
    const double widening =
        browWidth > 0.0 ? std::clamp(jawWidth / browWidth, 1.0, largestWidening) : 1.0;

    QPolygonF outline;
    for (int i = 0; i < jawPoints; ++i)
        outline << landmarks[i];
    for (int i = firstBrowPoint + browPoints - 1; i >= firstBrowPoint; --i) {
        const QPointF brow = landmarks[i];
        const double out = dot(brow - middle, across);
        outline << brow + (widening - 1.0) * out * across + hairLine * length * up;
    }
    for (QPointF &point : outline) {
        const QPointF away = point - middle;
        const double distance = std::hypot(away.x(), away.y());
        if (distance > 0.0)
            point += away * (margin * length / distance);
    }
    return outline.toPolygon().intersected(QPolygon(picture));
}

QPolygon ellipseHead(const QRectF &face, const QRect &picture)
{
    const QRectF head(face.center().x() - 0.8 * face.width(), face.top() - 0.7 * face.height(),
                      1.6 * face.width(), 2.0 * face.height());
    QPainterPath path;
    path.addEllipse(head);
    return path.toFillPolygon().toPolygon().intersected(QPolygon(picture));
}
