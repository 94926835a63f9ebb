#ifndef RESIZEJOB_H
#define RESIZEJOB_H

#include "objectremover.h"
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
    // Instead of resizing to size, carve away what is marked UnImportant,
    // as the application's Remove Marked does.
    bool remove = false;
    RemovalDirection direction = RemovalDirection::Automatic;
    bool restoreSize = true;
    int quality = 85;
    bool overwrite = false;
};

#endif
