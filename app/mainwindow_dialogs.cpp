#include "mainwindow.h"

#include "aboutdlg.h"
#include "desktopopener.h"
#include "helpguide.h"
#include "helpwindow.h"
#include "settingsdlg.h"
#include "welcomedlg.h"

#include <QShowEvent>
#include <QUrl>

void MainWindow::about()
{
    aboutDlg->setModal(true);
    aboutDlg->show();
}

// The user's guide ships with the program, so help works without a network:
// in the desktop's browser, else in the program's own help window.
void MainWindow::help()
{
    const QString page = helpGuideFile();
    if (page.isEmpty()) {
        showMessage(tr("Cannot show the help page."));
        return;
    }
    desktopOpener->open(QUrl::fromLocalFile(page));
}

void MainWindow::showHelpWindow(const QUrl &page)
{
    if (!helpWindow->showPage(page.toLocalFile()))
        showMessage(tr("Cannot show the help page."));
}

void MainWindow::settings()
{
    // A stored code without an entry of its own (such as de_DE) keeps the
    // entry that was current before.
    settingsDlg->selectLocale(localeName);
    settingsDlg->setAutoAdjustMarkerSize(autoAdjustMarkerSize);
    settingsDlg->setAskToSaveMarks(askToSaveMarks);
    settingsDlg->setMarkFacesOnOpen(markFacesOnOpen);
    settingsDlg->setSeamEnergy(seamEnergy);
    if (settingsDlg->exec() != QDialog::Accepted)
        return;
    localeName = settingsDlg->selectedLocale();
    autoAdjustMarkerSize = settingsDlg->autoAdjustMarkerSize();
    askToSaveMarks = settingsDlg->askToSaveMarks();
    markFacesOnOpen = settingsDlg->markFacesOnOpen();
    seamEnergy = settingsDlg->seamEnergy();
}

void MainWindow::welcome()
{
    welcomeDlg->setModal(true);
    welcomeDlg->show();
    writeSettings();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (welcomeDlg->showOnStartup())
        welcome();
}
