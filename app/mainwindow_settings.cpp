#include "mainwindow.h"

#include "picturesfolder.h"
#include "qualitydlg.h"
#include "seamenergy.h"
#include "storedsettings.h"
#include "welcomedlg.h"

#include <QSettings>

void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup("Settings");
    defaultQuality = storedDefaultQuality();
    autoAdjustMarkerSize = settings.value("AutoAdjustMarkerSize", true).toBool();
    livePreview = settings.value("LivePreview", true).toBool();
    askToSaveMarks = settings.value("AskToSaveMarks", true).toBool();
    markFacesOnOpen = settings.value("MarkFacesOnOpen", false).toBool();
    seamEnergy = SeamEnergy::Sobel;
    parseSeamEnergy(storedSeamEnergy(), seamEnergy);
    localeName = storedLocaleName();
    welcomeDlg->setShowOnStartup(settings.value("ShowWelcomeScreen", true).toBool());
    rememberedFolder = settings.value("DefaultFolder", picturesFolder()).toString();
    settings.endGroup();

    qualityDlg->setQuality(defaultQuality);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup("Settings");
    settings.setValue("DefaultQuality", defaultQuality);
    settings.setValue("AutoAdjustMarkerSize", autoAdjustMarkerSize);
    settings.setValue("LivePreview", livePreview);
    settings.setValue("Locale", localeName);
    settings.setValue("ShowWelcomeScreen", welcomeDlg->showOnStartup());
    settings.setValue("DefaultFolder", rememberedFolder);
    settings.setValue("AskToSaveMarks", askToSaveMarks);
    settings.setValue("MarkFacesOnOpen", markFacesOnOpen);
    settings.endGroup();
    storeSeamEnergy(seamEnergyName(seamEnergy));
}
