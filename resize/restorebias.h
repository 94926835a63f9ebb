#ifndef RESTOREBIAS_H
#define RESTOREBIAS_H

#include <QImage>
#include <QVector>

// What draws the seams that restore a removed picture's size back into the
// band the removal carved through, as an unimportant layer of the reduced
// picture's size: its red level is how much busier each pixel is there than
// it was in the original, up to ceiling.
//
// The removal's seams take the calmest pixels on their way and join the two
// sides of the object into an edge, so what they leave is busier than the
// rest of the picture. Inserted on that energy, the new seams keep out of
// the whole band and stretch only the rest: the stretched texture meets the
// untouched one in a visible break. Given back the energy the pixels had,
// the band takes its share of the seams.
//
// Carving only drops pixels, so each reduced row (or column, when rows were
// taken) is its original one with some pixels left out; matching the two
// tells where each pixel came from. A flat run matches more than one way,
// any of which does; a line that does not match adds nothing.
//
// The energies are the carver's, row by row, of the original and of the
// reduced picture.
QImage restoreBias(const QImage &original, const QVector<float> &originalEnergy,
                   const QImage &reduced, const QVector<float> &reducedEnergy);

// The energy above the original's that gives the full red level.
constexpr float restoreBiasCeiling = 0.25f;

#endif
