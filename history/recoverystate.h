#ifndef RECOVERYSTATE_H
#define RECOVERYSTATE_H

#include "marklayers.h"

#include <QImage>
#include <QString>

// What brings an open document back after the program died: the state of
// its last finished edit.
struct RecoveryState
{
    // The file the document came from; empty for a pasted image.
    QString sourcePath;
    bool modified = false;
    // Null when the image is the source file as it was read: it is read
    // from there again. Otherwise the image as edited.
    QImage image;
    // Tells one image from another without comparing pixels: an image once
    // kept is not written again.
    qint64 imageKey = 0;
    // Both layers, of the image's size.
    MarkLayers marks;
};

#endif
