/*
 * Writes the marks to a picture file and reads them back. Both directions start from the same
 * proposed file name and need an idle document with an image. Both end by setting the undo stack
 * clean, the point against which marksUnsaved measures later changes.
 */
#include "mainwindow.h"

#include "document.h"
#include "filemessages.h"
#include "marksfile.h"
#include "openpicturedialog.h"
#include "replacemarkscommand.h"
#include "scribblearea.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QUndoStack>

// Marks are kept beside the photograph by default; a pasted image has no
// place of its own.
static QString proposedMarksFile(const QString &imagePath, const QString &folder)
{
    if (imagePath.isEmpty())
        return QDir(folder).filePath(QStringLiteral("marks.png"));
    return marksFileName(imagePath);
}

bool MainWindow::saveMarks()
{
    // To maybeSaveMarks, false means the marks were not saved, so the document is kept.
    if (document->isBusy() || !canvas->image())
        return false;

    QFileDialog dialog(this, tr("Save Marks"), proposedMarksFile(windowFilePath(), rememberedFolder),
                       QStringLiteral("PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "holiday" becomes "holiday.png".
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return false;

    QString reason;
    if (!writeMarksFile(path, document->snapshot().marks, reason)) {
        showWriteFailure(path, reason);
        return false;
    }
    canvas->undoStack()->setClean();
    statusBar()->showMessage(tr("Marks saved"), 2000);
    return true;
}

void MainWindow::loadMarks()
{
    if (document->isBusy() || !canvas->image())
        return;

    QString start = proposedMarksFile(windowFilePath(), rememberedFolder);
    // With no marks file there yet, the dialog starts in the folder where it would be.
    if (!QFileInfo::exists(start))
        start = QFileInfo(start).absolutePath();
    const QString path = openPicturePath(this, tr("Load Marks"), start);
    if (path.isEmpty())
        return;

    MarkLayers marks;
    // Every failure returns before the edit is pushed, so the present marks stay untouched.
    switch (readMarksFile(path, canvas->image()->size(), marks)) {
    case MarksFileStatus::Unreadable:
        showMessage(tr(FileMessages::cannotRead).arg(path));
        return;
    case MarksFileStatus::NotRegular:
        showMessage(FileMessages::cannotReadFile(path, ImageFileStatus::NotRegular, QStringLiteral("\n")));
        return;
    case MarksFileStatus::WrongSize:
        showMessage(FileMessages::marksDoNotFit(path));
        return;
    case MarksFileStatus::Read:
        break;
    }
    // Loading is an edit that can be undone. The clean state is set after the push, since the push
    // itself moves the stack on.
    canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
    canvas->undoStack()->setClean();
    statusBar()->showMessage(tr("Marks loaded"), 2000);
}
