#include "document.h"

#include "faceworker.h"
#include "headregions.h"
#include "replacemarkscommand.h"
#include "scribblearea.h"

#include <QUndoStack>

namespace {

// Long enough to be read after a search that took a while.
const int messageTime = 5000;

} // namespace

void Document::findFaces(bool onOpen)
{
    facesOnOpen = onOpen;
    faceSearchDropped = false;
    setBusy(Busy::FindingFaces);
    faceWorker->start(snapshot().image);
}

// The faces join the marks as one step, which takes back both layers as they
// were: Important marks painted over UnImportant ones take those away.
void Document::headsFound(const QVector<QPolygon> &heads)
{
    // A close during the search has dropped it already.
    if (state != Busy::FindingFaces)
        return;

    QString text;
    if (!faceSearchDropped) {
        if (heads.isEmpty()) {
            text = tr("No faces found.");
        } else {
            MarkLayers marks = snapshot().marks;
            marks.markImportant(heads);
            canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
            if (facesOnOpen)
                canvas->undoStack()->setClean();
            // English has no catalogue to give one face its singular.
            text = heads.size() == 1 ? tr("Marked 1 face.")
                                     : tr("Marked %n faces.", nullptr, heads.size());
        }
    }
    // Said once, after the first search that needed the model.
    const QString notice = faceShapeModelNotice();
    if (!notice.isEmpty())
        emit statusMessage(text.isEmpty() ? notice : text + QLatin1Char(' ') + notice, 2 * messageTime);
    else if (!text.isEmpty())
        emit statusMessage(text, messageTime);
    setBusy(Busy::Idle);
}
