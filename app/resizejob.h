#ifndef RESIZEJOB_H
#define RESIZEJOB_H

#include "targetsize.h"

#include <QString>

// One picture of a command-line resize: where it comes from, where it goes
// and what marks it.
struct ResizeJob
{
    QString input;
    QString output;
    // Empty when not used.
    QString marks;
    QString keepMask;
    QString discardMask;
};

// What all jobs of a run share.
struct ResizeJobSettings
{
    TargetSize size;
    int quality = 85;
    bool overwrite = false;
};

#endif
