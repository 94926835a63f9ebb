/*
 * Maps each energy to its name and back; parsing compares against seamEnergyName, so a new energy
 * must join both functions.
 */
#include "seamenergy.h"

QString seamEnergyName(SeamEnergy energy)
{
    return energy == SeamEnergy::AcrossSeam ? QStringLiteral("across") : QStringLiteral("sobel");
}

bool parseSeamEnergy(const QString &name, SeamEnergy &energy)
{
    for (const SeamEnergy each : {SeamEnergy::Sobel, SeamEnergy::AcrossSeam}) {
        if (name == seamEnergyName(each)) {
            energy = each;
            return true;
        }
    }
    return false;
}
