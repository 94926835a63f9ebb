#ifndef SETTINGSKEYS_H
#define SETTINGSKEYS_H

#include <QString>

// The keys of the settings store, each spelled here and nowhere else. The
// window reads and writes them inside the group; whatever reads one from
// outside the group takes its full key.
namespace SettingsKeys {

constexpr char group[] = "Settings";

constexpr char defaultQuality[] = "DefaultQuality";
constexpr char autoAdjustMarkerSize[] = "AutoAdjustMarkerSize";
constexpr char locale[] = "Locale";
constexpr char showWelcomeScreen[] = "ShowWelcomeScreen";
constexpr char defaultFolder[] = "DefaultFolder";
constexpr char livePreview[] = "LivePreview";
constexpr char askToSaveMarks[] = "AskToSaveMarks";
constexpr char markFacesOnOpen[] = "MarkFacesOnOpen";
constexpr char seamEnergy[] = "SeamEnergy";

// The key of the group's setting as read from outside it ("Settings/Locale").
inline QString full(const char *key)
{
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key);
}

} // namespace SettingsKeys

#endif
