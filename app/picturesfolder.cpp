/*
 * Takes the first pictures location Qt reports, or an empty string if there is none.
 */
#include "picturesfolder.h"

#include <QStandardPaths>

QString picturesFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
}
