#ifndef RESIZECHOICE_H
#define RESIZECHOICE_H

#include "carvingoptions.h"

#include <QSize>

// What the open resize dialog shows: the size, how it is reached and whether
// its preview is live; and the area the canvas shows the picture in, which
// the preview is fitted into.
struct ResizeChoice
{
    QSize target;
    CarvingOptions options;
    bool live = true;
    QSize viewport;
};

#endif
