#include "mainwindow.h"

#include "qualitydlg.h"
#include "welcomedlg.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

static QString firstPicturesLocation()
{
    return QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
}

void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup("Settings");
    defaultQuality = settings.value("DefaultQuality", 85).toInt();
    autoAdjustMarkerSize = settings.value("AutoAdjustMarkerSize", true).toBool();
    localeName = settings.value("Locale", QLocale::system().name()).toString();
    welcomeDlg->setShowOnStartup(settings.value("ShowWelcomeScreen", true).toBool());
    rememberedFolder = settings.value("DefaultFolder", firstPicturesLocation()).toString();
    settings.endGroup();

    qualityDlg->setQuality(defaultQuality);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup("Settings");
    settings.setValue("DefaultQuality", defaultQuality);
    settings.setValue("AutoAdjustMarkerSize", autoAdjustMarkerSize);
    settings.setValue("Locale", localeName);
    settings.setValue("ShowWelcomeScreen", welcomeDlg->showOnStartup());
    settings.setValue("DefaultFolder", rememberedFolder);
    settings.endGroup();
}
