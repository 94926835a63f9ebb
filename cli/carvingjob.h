#ifndef CARVINGJOB_H
#define CARVINGJOB_H

#include "carvingoptions.h"
#include "objectremover.h"
#include "targetsize.h"

#include <QString>

// One picture of a command-line run, carved either way: resized, or with
// what is marked UnImportant removed. Where it comes from, where it goes
// and what marks it.
struct CarvingJob
{
    QString input;
    QString output;
    // Empty when not used.
    QString marks;
    QString keepMask;
    QString discardMask;
};

// What all jobs of a run share.
struct CarvingJobSettings
{
    TargetSize size;
    // The share carved and the energy; the marks' limit is each picture's.
    CarvingOptions carving;
    // A size below what the Important marks allow is carved as far as they
    // allow and scaled the rest of the way, instead of refused.
    bool scaleBelowMarks = false;
    // Instead of resizing to size, carve away what is marked UnImportant,
    // as the application's Remove Marked does.
    bool remove = false;
    RemovalDirection direction = RemovalDirection::Automatic;
    bool restoreSize = true;
    // The faces found in each picture join its Important marks.
    bool protectFaces = false;
    int quality = 85;
    bool overwrite = false;
    // A picture whose output exists is left as it is, and counted apart.
    bool skipExisting = false;
};

#endif
