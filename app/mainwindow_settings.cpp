#include "mainwindow.h"

#include "qualitydlg.h"
#include "sliderspinbox.h"
#include "welcomedlg.h"

#include <QCheckBox>
#include <QLocale>
#include <QSettings>
#include <QSlider>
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
    welcomeDlg->showOnStartupCheck->setChecked(settings.value("ShowWelcomeScreen", true).toBool());
    rememberedFolder = settings.value("DefaultFolder", firstPicturesLocation()).toString();
    settings.endGroup();

    qualityDlg->qualityBox->slider->setValue(defaultQuality);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup("Settings");
    settings.setValue("DefaultQuality", defaultQuality);
    settings.setValue("AutoAdjustMarkerSize", autoAdjustMarkerSize);
    settings.setValue("Locale", localeName);
    settings.setValue("ShowWelcomeScreen", welcomeDlg->showOnStartupCheck->isChecked());
    settings.setValue("DefaultFolder", rememberedFolder);
    settings.endGroup();
}
