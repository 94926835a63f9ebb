#include "mainwindow.h"

#include "aboutdlg.h"
#include "helpguide.h"
#include "helpwindow.h"
#include "settingsdlg.h"
#include "welcomedlg.h"

#include <QShowEvent>

void MainWindow::about()
{
    aboutDlg->setModal(true);
    aboutDlg->show();
}

// The user's guide ships with the program and is shown by it, so help works
// without a network and without a browser.
void MainWindow::help()
{
    // Made at the first F1: most sessions never ask.
    if (!helpWindow)
        helpWindow = new HelpWindow(this);
    helpWindow->showGuide(helpGuidePage());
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
