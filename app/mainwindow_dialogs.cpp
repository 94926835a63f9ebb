#include "mainwindow.h"

#include "aboutdlg.h"
#include "settingsdlg.h"
#include "website.h"
#include "welcomedlg.h"

#include <QDesktopServices>
#include <QShowEvent>
#include <QUrl>

void MainWindow::about()
{
    aboutDlg->setModal(true);
    aboutDlg->show();
}

void MainWindow::help()
{
    QDesktopServices::openUrl(QUrl(makerSite + QStringLiteral("/tutorials.html")));
}

void MainWindow::settings()
{
    // A stored code without an entry of its own (such as de_DE) keeps the
    // entry that was current before.
    settingsDlg->selectLocale(localeName);
    settingsDlg->setAutoAdjustMarkerSize(autoAdjustMarkerSize);
    settingsDlg->setAskToSaveMarks(askToSaveMarks);
    settingsDlg->setMarkFacesOnOpen(markFacesOnOpen);
    if (settingsDlg->exec() != QDialog::Accepted)
        return;
    localeName = settingsDlg->selectedLocale();
    autoAdjustMarkerSize = settingsDlg->autoAdjustMarkerSize();
    askToSaveMarks = settingsDlg->askToSaveMarks();
    markFacesOnOpen = settingsDlg->markFacesOnOpen();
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
