#include "mainwindow.h"

#include "historyfolder.h"
#include "scribblearea.h"

#include <QDir>
#include <QFileInfo>

void MainWindow::start(const QString &path)
{
    showMaximized();
    reportUnusableHistory();
    offerRecovery();
    // After a crash the user starts the program again on the photo they
    // worked on: restored, it is open already, and opening it once more
    // would ask to throw the restored work away.
    const bool restoredThisOne = canvas->image()
                                 && windowFilePath() == QFileInfo(path).canonicalFilePath();
    if (!path.isEmpty() && !restoredThisOne)
        loadFile(path);
}

// Without its folder the history stays in memory and nothing is kept for
// after a crash: the user hears it once, with the folder to mend.
void MainWindow::reportUnusableHistory()
{
    const HistoryFolder &history = HistoryFolder::current();
    if (history.isValid())
        return;
    // Two lines: the dialog does not wrap, and a path makes the first long.
    showMessage(tr("The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered "
                   "after a crash.")
                    .arg(QDir::toNativeSeparators(history.problemPath()), history.problem()));
}
