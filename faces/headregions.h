#ifndef HEADREGIONS_H
#define HEADREGIONS_H

#include <QPolygon>
#include <QVector>

class QImage;

// The frontal faces in a picture, each as the outline of its head (face,
// forehead, hair line and chin: an ellipse around the face, clipped to the
// picture), in the picture's pixels. Every face of at least 4 % of the
// picture's short side is looked for; a picture without faces gives none.
// Takes about a second on a photo of any size, using two threads.
QVector<QPolygon> findHeadRegions(const QImage &image);

#endif
