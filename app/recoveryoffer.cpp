/*
 * Settles in the constructor what can be restored and what is lost; canRestore() only looks at the
 * outcome. The image kept in the reading goes before the source file, and with neither the
 * constructor stops early, leaving the null image that makes canRestore() false.
 */
#include "recoveryoffer.h"

#include "recoveryreading.h"

RecoveryOffer::RecoveryOffer(const RecoveryReading &reading, const QImage &source)
{
    document.sourcePath = reading.sourcePath;
    document.modified = reading.modified;
    if (!reading.image.isNull()) {
        document.image = reading.image;
    } else if (!source.isNull()) {
        sourceImage = true;
        document.image = source;
        // The edits are gone: what is restored is the file as it is.
        if (reading.imageLost) {
            document.modified = false;
            lost << tr("The changes to the image could not be read and are lost: the photo is restored as it was opened.");
        }
    } else {
        return;
    }

    // The marks are asked for by the size of the chosen image, so the image must be settled first.
    const std::optional<MarkLayers> marks = reading.marksFor(document.image.size());
    if (marks)
        document.marks = *marks;
    // Adds one line at most: a misfit hides the lines about unreadable layers.
    if (!marks && reading.hasMarks())
        lost << tr("The marks do not fit the photo and are lost.");
    else if (reading.importantLost && reading.unimportantLost)
        lost << tr("The marks could not be read and are lost.");
    else if (reading.importantLost)
        lost << tr("The Important marks could not be read and are lost.");
    else if (reading.unimportantLost)
        lost << tr("The UnImportant marks could not be read and are lost.");
}

bool RecoveryOffer::canRestore() const
{
    return !document.image.isNull();
}
