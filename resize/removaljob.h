#ifndef REMOVALJOB_H
#define REMOVALJOB_H

#include "objectremover.h"

#include <QImage>

// What a removal is asked to do, taken by value: the images are shallow
// copies, which stay as they were should the document change meanwhile.
struct RemovalJob
{
    QImage image;
    // ARGB32 mask layers of the image's size.
    QImage importantLayer;
    QImage unimportantLayer;
    RemovalDirection direction = RemovalDirection::Automatic;
    bool restoreSize = true;
    CarvingOptions options;
};

#endif
