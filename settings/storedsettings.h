#ifndef STOREDSETTINGS_H
#define STOREDSETTINGS_H

#include <QString>

class QTranslator;

// What both programs, the window and the command-line resizer, read from the
// user's settings store. Needs nothing but Qt Core.

// Loads the catalogue for a language code from the embedded translations,
// shortening the code at its last "_" or "." until a catalogue is found
// (de_AT finds morphane_de.qm). Returns false when none matches, as for "en".
bool loadTranslation(QTranslator &translator, const QString &localeName);

// Loads Qt's own catalogue (standard buttons, "Usage:", Qt's error texts)
// for a language code from the folder where the system keeps Qt's
// translations, shortening the code the same way.
bool loadQtTranslation(QTranslator &translator, const QString &localeName);

// Installs both catalogues for the stored or system language; the
// translators must live as long as the texts are used.
void installTranslations(QTranslator &morphane, QTranslator &qt);

// The language the user stored, or the system's when none is stored.
QString storedLocaleName();

// The JPEG quality the user last chose, 85 when none is stored.
int storedDefaultQuality();

// The name of the seam energy the user chose in Preferences, empty when none
// is stored; the carving engine reads the name.
QString storedSeamEnergy();
void storeSeamEnergy(const QString &name);

#endif
