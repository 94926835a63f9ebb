#ifndef SETTINGSDLG_H
#define SETTINGSDLG_H

#include "seamenergy.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// Preferences: the interface language, offered for every embedded
// catalogue, the automatic marker size, whether unsaved marks are asked
// about, whether an opened photo gets its faces marked and the energy the
// seams avoid. The main window sets the choices before each showing and
// takes them back when the user confirms.
class SettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDlg(QWidget *parent = nullptr);

    // Makes the entry of the language code current; false if there is none.
    bool selectLocale(const QString &code);
    QString selectedLocale() const;
    bool autoAdjustMarkerSize() const;
    void setAutoAdjustMarkerSize(bool on);
    bool askToSaveMarks() const;
    void setAskToSaveMarks(bool on);
    bool markFacesOnOpen() const;
    void setMarkFacesOnOpen(bool on);
    SeamEnergy seamEnergy() const;
    void setSeamEnergy(SeamEnergy energy);

    QComboBox *languageCombo;
    QCheckBox *autoAdjustCheck;
    QCheckBox *askSaveMarksCheck;
    QCheckBox *markFacesCheck;
    QComboBox *seamEnergyCombo;

private:
    void addLanguages();
};

#endif
