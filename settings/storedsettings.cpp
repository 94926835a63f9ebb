#include "storedsettings.h"

#include <QLocale>
#include <QSettings>
#include <QTranslator>

bool loadTranslation(QTranslator &translator, const QString &localeName)
{
    return translator.load(QStringLiteral("morphane_") + localeName, QStringLiteral(":/translations"));
}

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
