#include "mainwindow.h"

#include "messagedlg.h"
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

#include <exiv2/exif.hpp>

bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;

    MessageDlg prompt(this);
    prompt.setText(tr("The image has been modified.\nDo you want to save your changes?"));
    prompt.addButton(tr("Yes"), QDialogButtonBox::YesRole);
    prompt.addButton(tr("No"), QDialogButtonBox::NoRole);
    prompt.addButton(tr("Cancel"), QDialogButtonBox::RejectRole);

    switch (prompt.exec()) {
    case QDialogButtonBox::YesRole:
        return saveAs();
    case QDialogButtonBox::NoRole:
        return true;
    default:
        // Cancel, and a prompt dismissed with Escape or the title bar, keep
        // the document: "not now" must never throw work away.
        return false;
    }
}

bool MainWindow::closeImage()
{
    if (documentBusy() || !maybeSave())
        return false;
    canvas->setImage(nullptr);
    storedExif->clear();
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
    // Never leave with the worker still running on this window's data.
    if (resizeRunning()) {
        resizeCanceled();
        resizeThread->wait();
        resizeFinished();
    }
    stopRemoval();

    writeSettings();
    if (maybeSave())
        event->accept();
    else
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
        recentFileActs[i]->setText(QString("%1 %2").arg(i + 1).arg(strippedName(files[i])));
        recentFileActs[i]->setData(files[i]);
        recentFileActs[i]->setVisible(true);
    }
    for (int i = count; i < RecentFiles::maximum; ++i)
        recentFileActs[i]->setVisible(false);
    // Opening a recent file or clearing the list waits for a busy document.
    for (QAction *action : recentFileActs)
        action->setEnabled(!documentBusy());
    clearRecentFilesAct->setEnabled(count > 0 && !documentBusy());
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
