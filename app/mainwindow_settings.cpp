/*
 * Loads the preferences into the window's members and dialogs and writes them back, mostly under
 * one settings group. The welcome choice is held by welcomeDlg rather than a member, and the
 * quality is passed on to qualityDlg, so both dialogs must exist before readSettings() runs.
 */
#include "mainwindow.h"

#include "picturesfolder.h"
#include "qualitydlg.h"
#include "seamenergy.h"
#include "settingskeys.h"
#include "storedsettings.h"
#include "welcomedlg.h"

#include <QSettings>

void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(SettingsKeys::group);
    defaultQuality = storedDefaultQuality();
    autoAdjustMarkerSize = settings.value(SettingsKeys::autoAdjustMarkerSize, true).toBool();
    livePreview = settings.value(SettingsKeys::livePreview, true).toBool();
    askToSaveMarks = settings.value(SettingsKeys::askToSaveMarks, true).toBool();
    markFacesOnOpen = settings.value(SettingsKeys::markFacesOnOpen, false).toBool();
    // Sobel stands unless parseSeamEnergy() writes another value into seamEnergy.
    seamEnergy = SeamEnergy::Sobel;
    parseSeamEnergy(storedSeamEnergy(), seamEnergy);
    localeName = storedLocaleName();
    welcomeDlg->setShowOnStartup(settings.value(SettingsKeys::showWelcomeScreen, true).toBool());
    rememberedFolder = settings.value(SettingsKeys::defaultFolder, picturesFolder()).toString();
    settings.endGroup();

    qualityDlg->setQuality(defaultQuality);
}

// Uses the keys readSettings() looks up, in the same group: a preference added to one method needs
// its line in the other.
void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(SettingsKeys::group);
    settings.setValue(SettingsKeys::defaultQuality, defaultQuality);
    settings.setValue(SettingsKeys::autoAdjustMarkerSize, autoAdjustMarkerSize);
    settings.setValue(SettingsKeys::livePreview, livePreview);
    settings.setValue(SettingsKeys::locale, localeName);
    settings.setValue(SettingsKeys::showWelcomeScreen, welcomeDlg->showOnStartup());
    settings.setValue(SettingsKeys::defaultFolder, rememberedFolder);
    settings.setValue(SettingsKeys::askToSaveMarks, askToSaveMarks);
    settings.setValue(SettingsKeys::markFacesOnOpen, markFacesOnOpen);
    settings.endGroup();
    storeSeamEnergy(seamEnergyName(seamEnergy));
}
