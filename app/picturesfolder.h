#ifndef PICTURESFOLDER_H
#define PICTURESFOLDER_H

#include <QString>

// The user's pictures folder: where the open dialog starts when no folder
// is remembered, or the remembered one has gone.
QString picturesFolder();

#endif
