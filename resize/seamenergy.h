#ifndef SEAMENERGY_H
#define SEAMENERGY_H

#include <QString>

// What the seams avoid: the brightness gradient's magnitude (sobelEnergy),
// or only its part across the seam, the carver's own built-in, which keeps
// straight outlines along the seam whole and needs no call per pixel.
enum class SeamEnergy { Sobel, AcrossSeam };

// The names the settings and the command line use: "sobel" and "across".
QString seamEnergyName(SeamEnergy energy);
// False, leaving energy as it is, for any other name.
bool parseSeamEnergy(const QString &name, SeamEnergy &energy);

#endif
