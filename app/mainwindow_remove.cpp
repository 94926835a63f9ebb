/*
 * Starts the removal of the content under the unimportant marks. The action is enabled from the
 * marks' bounds alone, which can be stale, so removeMarked() looks at the marks themselves before
 * it asks for direction and size and hands the run to the document.
 */
#include "mainwindow.h"

#include "document.h"
#include "markedregion.h"
#include "removalmessages.h"
#include "removalresult.h"
#include "removedlg.h"
#include "scribblearea.h"

#include <QAction>

void MainWindow::updateRemoveAct()
{
    removeAct->setEnabled(canvas->image() && !document->isBusy()
                          && canvas->bounds(ScribbleArea::Unimportant).isValid());
}

void MainWindow::removeMarked()
{
    if (document->isBusy() || !canvas->image())
        return;
    // The bounds may outlast their marks: important marks painted over
    // unimportant ones take them away.
    const QRect bounds = canvas->bounds(ScribbleArea::Unimportant);
    // The layer is copied and searched only when the bounds are valid.
    if (!bounds.isValid()
        || MarkedRegion(canvas->layer(ScribbleArea::Unimportant)->copy(bounds),
                        MarkedRegion::Unimportant)
               .isEmpty()) {
        showMessage(removalMessage(RemovalResult::NothingMarked));
        return;
    }
    if (removeDlg->exec() != QDialog::Accepted)
        return;

    CarvingOptions options;
    options.energy = seamEnergy;
    document->beginRemoval(removeDlg->direction(), removeDlg->restoreSize(), options);
}
