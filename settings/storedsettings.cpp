#include "storedsettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

bool loadTranslation(QTranslator &translator, const QString &localeName)
{
    return translator.load(QStringLiteral("morphane_") + localeName, QStringLiteral(":/translations"));
}

bool loadQtTranslation(QTranslator &translator, const QString &localeName)
{
    return translator.load(QStringLiteral("qtbase_") + localeName,
                           QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

void installTranslations(QTranslator &morphane, QTranslator &qt)
{
    const QString localeName = storedLocaleName();
    if (loadQtTranslation(qt, localeName))
        QCoreApplication::installTranslator(&qt);
    if (loadTranslation(morphane, localeName))
        QCoreApplication::installTranslator(&morphane);
}

namespace {

const char seamEnergyKey[] = "Settings/SeamEnergy";

} // namespace

QString storedLocaleName()
{
    QSettings settings;
    return settings.value("Settings/Locale", QLocale::system().name()).toString();
}

int storedDefaultQuality()
{
    QSettings settings;
    return settings.value("Settings/DefaultQuality", 85).toInt();
}

QString storedSeamEnergy()
{
    QSettings settings;
    return settings.value(seamEnergyKey).toString();
}

void storeSeamEnergy(const QString &name)
{
    QSettings settings;
    settings.setValue(seamEnergyKey, name);
}
