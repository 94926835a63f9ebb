#include "mainwindow.h"

#include "filemessages.h"
#include "historyfolder.h"
#include "replacemarkscommand.h"
#include "messagedlg.h"
#include "orientation.h"
#include "recoveryfolder.h"
#include "recoverywriter.h"
#include "scribblearea.h"

#include <QDialogButtonBox>
#include <QFileInfo>

#include <exiv2/exif.hpp>

// After every finished edit, load and save: what brings the document back
// if the program dies now.
void MainWindow::keepRecoverable()
{
    const QImage *image = canvas->image();
    if (!image) {
        recoveryWriter->discard();
        return;
    }
    RecoveryState state;
    state.sourcePath = windowFilePath();
    state.modified = isWindowModified();
    // An image as read from its file is read from there again.
    if (state.sourcePath.isEmpty() || image->cacheKey() != sourceImageKey) {
        state.image = *image;
        state.imageKey = image->cacheKey();
    }
    state.marks.important = *canvas->layer(ScribbleArea::Important);
    state.marks.unimportant = *canvas->layer(ScribbleArea::Unimportant);
    state.marks.importantBounds = canvas->bounds(ScribbleArea::Important);
    state.marks.unimportantBounds = canvas->bounds(ScribbleArea::Unimportant);
    recoveryWriter->keep(state);
}

// The work of instances that died is offered once; a question dismissed
// without an answer keeps it for the next start.
void MainWindow::offerRecovery()
{
    for (HistoryFolder::Claim &claim : HistoryFolder::claimStale()) {
        const std::optional<RecoveryState> state = RecoveryFolder::read(claim.recoveryPath());
        if (state) {
            const QString name = state->sourcePath.isEmpty() ? tr("the pasted image")
                                                             : strippedName(state->sourcePath);
            MessageDlg prompt(this);
            prompt.setText(tr("Morphane was not closed properly. Restore your work on %1?").arg(name));
            prompt.addButton(tr("Restore"), QDialogButtonBox::YesRole);
            prompt.addButton(tr("Discard"), QDialogButtonBox::NoRole);
            const int answer = prompt.exec();
            if (answer != QDialogButtonBox::YesRole && answer != QDialogButtonBox::NoRole)
                continue;
            if (answer == QDialogButtonBox::YesRole && !restore(*state))
                continue;
        }
        const DeletionGuard::Result removal = claim.remove();
        if (!removal.isDone())
            qWarning("The leftovers of an earlier run are left in place: %s", qPrintable(removal.reason()));
    }
}

// False when the open document was kept instead.
bool MainWindow::restore(const RecoveryState &state)
{
    Exiv2::ExifData exif;
    QImage image = state.sourcePath.isEmpty() ? QImage() : readUprightImage(state.sourcePath, exif);
    const bool fromSource = state.image.isNull();
    if (!fromSource)
        image = state.image;
    // Nothing left to restore from: said once, then the leftovers go.
    if (image.isNull()) {
        showMessage(tr(FileMessages::cannotRead).arg(state.sourcePath));
        return true;
    }
    if (!closeImage())
        return false;
    setCurrentFile(state.sourcePath);
    *storedExif = exif;
    installImage(new QImage(image));
    if (fromSource)
        sourceImageKey = canvas->image()->cacheKey();
    setWindowModified(state.modified);
    // One step Undo takes back, and marks not yet saved anywhere.
    if (!state.marks.isEmpty() && state.marks.size() == image.size())
        canvas->pushEdit(new ReplaceMarksCommand(canvas, state.marks));
    keepRecoverable();
    return true;
}
