/*
 * Reads preferences from the user's settings store and picks the translations by one of them. Each
 * accessor opens its own QSettings on the default store, so the organization and application names
 * must be set before the first call. One locale name serves both catalogue loaders, and each loads
 * independently of the other.
 */
#include "storedsettings.h"

#include "settingskeys.h"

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
    // Qt asks the translator installed last first, so Morphane's own text wins where both
    // catalogues have one.
    if (loadTranslation(morphane, localeName))
        QCoreApplication::installTranslator(&morphane);
}

QString storedLocaleName()
{
    QSettings settings;
    return settings.value(SettingsKeys::full(SettingsKeys::locale), QLocale::system().name()).toString();
}

int storedDefaultQuality()
{
    QSettings settings;
    // The 85 covers a missing key only; a stored value that is not a number becomes 0.
    return settings.value(SettingsKeys::full(SettingsKeys::defaultQuality), 85).toInt();
}

QString storedSeamEnergy()
{
    QSettings settings;
    return settings.value(SettingsKeys::full(SettingsKeys::seamEnergy)).toString();
}

void storeSeamEnergy(const QString &name)
{
    QSettings settings;
    settings.setValue(SettingsKeys::full(SettingsKeys::seamEnergy), name);
}
