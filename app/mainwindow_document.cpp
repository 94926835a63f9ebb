#include "mainwindow.h"

#include "document.h"
#include "messagedlg.h"
#include "picturemetadata.h"
#include "recentfiles.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

// The questions asked before work is thrown away. Cancel, and a prompt
// dismissed with Escape or the title bar, keep the document: "not now" must
// never throw work away.
MainWindow::Answer MainWindow::askBeforeDiscarding(const QString &text, const QString &saveText,
                                                   const QString &discardText)
{
    MessageDlg prompt(this);
    prompt.setText(text);
    prompt.addButton(saveText, QDialogButtonBox::YesRole);
    prompt.addButton(discardText, QDialogButtonBox::NoRole);
    prompt.addButton(tr("Cancel"), QDialogButtonBox::RejectRole);

    switch (prompt.exec()) {
    case QDialogButtonBox::YesRole:
        return Answer::Save;
    case QDialogButtonBox::NoRole:
        return Answer::Discard;
    default:
        return Answer::Keep;
    }
}

bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const Answer answer = askBeforeDiscarding(
        tr("The image has been modified.\nDo you want to save your changes?"), tr("Yes"), tr("No"));
    return answer == Answer::Discard || (answer == Answer::Save && saveAs());
}

// Marks are work too, though they never make the image modified: they count
// as unsaved when there are any and the history has moved since they were
// last saved or loaded (the undo stack's clean state marks that point, so
// undoing back to it counts as unchanged). After a resize there are none.
bool MainWindow::marksUnsaved() const
{
    return canvas->image() && canvas->hasMarks() && !canvas->undoStack()->isClean();
}

bool MainWindow::maybeSaveMarks()
{
    if (!askToSaveMarks || !marksUnsaved())
        return true;
    const Answer answer = askBeforeDiscarding(tr("Save the marks?"), tr("Save"), tr("Discard"));
    return answer == Answer::Discard || (answer == Answer::Save && saveMarks());
}

// Whether closing the document would ask a question, whose answer may write
// a file.
bool MainWindow::closingAsks() const
{
    return isWindowModified() || (askToSaveMarks && marksUnsaved());
}

bool MainWindow::closeImage()
{
    if (document->isBusy() || !maybeSaveMarks() || !maybeSave())
        return false;
    canvas->setImage(nullptr);
    document->closed();
    storedMetadata->clear();
    setCurrentFile(QString());
    updateActions();
    canvas->setZoomFactor(1.0f);
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A resize dialog still open ends as if cancelled.
    if (resizeDlg->isVisible())
        resizeDlg->reject();
    // Never leave with a worker still running on this window's data.
    if (document->busy() == Document::Busy::Resizing) {
        resizeCanceled();
        resizeThread->wait();
        resizeFinished();
    }
    document->stop();

    writeSettings();
    if (maybeSaveMarks() && maybeSave()) {
        document->closed();
        event->accept();
    } else
        event->ignore();
}

void MainWindow::setCurrentFile(const QString &path)
{
    setWindowModified(false);
    if (path.isEmpty()) {
        setWindowFilePath(QString());
        return;
    }

    const QFileInfo info(path);
    setWindowFilePath(info.canonicalFilePath());
    rememberedFolder = info.absoluteDir().absolutePath();

    // A relative path (from the command line) names another file, or none,
    // once the working folder is another.
    RecentFiles::add(info.absoluteFilePath());

    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            window->updateRecentFileActions();
    }
}

void MainWindow::updateRecentFileActions()
{
    const QStringList files = RecentFiles::list();
    const int count = qMin(files.size(), RecentFiles::maximum);
    for (int i = 0; i < count; ++i) {
        // The position is the entry's menu letter; an "&" of the file name
        // is shown as itself, not taken for another.
        QString name = strippedName(files[i]);
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        recentFileActs[i]->setText(QString("&%1 %2").arg(i + 1).arg(name));
        recentFileActs[i]->setData(files[i]);
        recentFileActs[i]->setVisible(true);
    }
    for (int i = count; i < RecentFiles::maximum; ++i)
        recentFileActs[i]->setVisible(false);
    // Opening a recent file or clearing the list waits for a busy document.
    for (QAction *action : recentFileActs)
        action->setEnabled(!document->isBusy());
    clearRecentFilesAct->setEnabled(count > 0 && !document->isBusy());
}

QString MainWindow::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

void MainWindow::openRecentFile()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        loadFile(action->data().toString());
}

void MainWindow::clearRecentFilesList()
{
    RecentFiles::clear();
    updateRecentFileActions();
}
