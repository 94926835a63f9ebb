#ifndef HEADOUTLINE_H
#define HEADOUTLINE_H

#include <QPolygon>
#include <QRect>
#include <QVector>

// The head around a face's 68 landmarks (dlib's numbering: the jaw line 0 to
// 16 from one ear round the chin to the other, the brows 17 to 26):
// the jaw line, then the brows raised to the hair line and drawn out to the
// temples, all with a margin that keeps the face's own edge. Clipped to
// picture.
QPolygon landmarkHead(const QVector<QPointF> &landmarks, const QRect &picture);

// The head without landmarks: an ellipse around the detector's face box, which
// reaches from the brows to the chin, going on above to the hair line and a
// little below the chin. Clipped to picture.
QPolygon ellipseHead(const QRectF &face, const QRect &picture);

#endif
