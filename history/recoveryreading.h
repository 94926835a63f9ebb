#ifndef RECOVERYREADING_H
#define RECOVERYREADING_H

#include "marklayers.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// What a recovery folder still holds: as much of its state as could be read,
// and what could not. Nothing of the document's size is allocated before
// an image of that size is at hand (the kept one, or the source file read
// by the caller): the marks are kept as their pieces until marksFor.
class RecoveryReading
{
public:
    enum Status {
        // No state was ever written: nothing was kept.
        Empty,
        // A state file that cannot be read, or that names what cannot be right.
        Damaged,
        // The state, whole or in part: see the image and marks lost.
        Read,
    };

    Status status = Empty;
    // The file the document came from; empty for a pasted image.
    QString sourcePath;
    bool modified = false;
    // The document's size as the state names it, within the image limit.
    QSize size;
    // The image as edited, when the state kept one and it could be read;
    // null otherwise.
    QImage image;
    // The state kept an image that cannot be read.
    bool imageLost = false;
    bool importantLost = false;
    bool unimportantLost = false;

    // Marks of either layer were read.
    bool hasMarks() const;
    // The marks for an image of imageSize, a lost layer left unmarked; none
    // when imageSize is not the state's size.
    std::optional<MarkLayers> marksFor(const QSize &imageSize) const;

    // For the reader: the piece of a layer's marks found at bounds.
    void setPiece(bool important, const QImage &piece, const QRect &bounds);

private:
    QImage importantPiece;
    QImage unimportantPiece;
    QRect importantBounds;
    QRect unimportantBounds;
};

#endif
