#ifndef REMOVALJOB_H
#define REMOVALJOB_H

#include "marklayers.h"
#include "objectremover.h"

#include <QImage>

// What a removal is asked to do, taken by value: the images are shallow
// copies, which stay as they were should the document change meanwhile.
struct RemovalJob
{
    QImage image;
    // Of the image's size.
    MarkLayers marks;
    RemovalDirection direction = RemovalDirection::Automatic;
    bool restoreSize = true;
    CarvingOptions options;
};

#endif
