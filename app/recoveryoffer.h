#ifndef RECOVERYOFFER_H
#define RECOVERYOFFER_H

#include "recoverystate.h"

#include <QCoreApplication>
#include <QStringList>

class RecoveryReading;

// What the reading of a recovery folder can bring back, given the source
// file as it reads now: the document to restore, and a line for every part
// of the work that is lost.
class RecoveryOffer
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)

public:
    // source is the document's source file as read now: null when there is
    // none or it cannot be read.
    RecoveryOffer(const RecoveryReading &reading, const QImage &source);

    bool canRestore() const;
    // The document to restore: the image the state kept or else the source,
    // the marks sized to it.
    const RecoveryState &state() const { return document; }
    // The image is the source file as read, not one the state kept.
    bool fromSource() const { return sourceImage; }
    QStringList losses() const { return lost; }

private:
    RecoveryState document;
    bool sourceImage = false;
    QStringList lost;
};

#endif
