#ifndef HEADREGIONS_H
#define HEADREGIONS_H

#include <QPolygon>
#include <QString>
#include <QVector>

class QImage;

// The frontal faces in a picture, each as the outline of its head (forehead
// up to the hair line, the face and the chin, from the face's landmarks,
// clipped to the picture), in the picture's pixels. Every face of at least
// 4 % of the picture's short side is looked for; what the detector is not
// sure of is left out (it takes some badges for faces); a picture without
// faces gives none. Takes about a second on a photo of any size, using two
// threads; the first call of a process also reads the face shape model (about
// a second), which it keeps. Without a readable model a head is a wider
// ellipse around the face.
QVector<QPolygon> findHeadRegions(const QImage &image);

// Once in a process, after findHeadRegions found the face shape model
// unreadable: the message to give the user. Empty on every other call.
QString faceShapeModelNotice();

#endif
