#include "settingsdlg.h"

#include "dialoglayout.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

SettingsDlg::SettingsDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preferences"));

    languageCombo = new QComboBox(this);
    autoAdjustCheck = new QCheckBox(this);
    askSaveMarksCheck = new QCheckBox(this);
    markFacesCheck = new QCheckBox(this);
    seamEnergyCombo = new QComboBox(this);
    seamEnergyCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    seamEnergyCombo->addItem(tr("Brightness gradient (Sobel)"), int(SeamEnergy::Sobel));
    seamEnergyCombo->addItem(tr("Gradient across the seam (keeps outlines, faster)"),
                             int(SeamEnergy::AcrossSeam));

    auto *formLayout = new QFormLayout;
    formLayout->addRow(tr("Application Language"), languageCombo);
    formLayout->addRow(tr("Auto Adjust Marker Size"), autoAdjustCheck);
    formLayout->addRow(tr("Ask to save marks"), askSaveMarksCheck);
    formLayout->addRow(tr("Mark faces when a photo opens"), markFacesCheck);
    formLayout->addRow(tr("Seam energy"), seamEnergyCombo);

    addLanguages();
    // The open list draws its entries with margins and room for a tick, so
    // it needs more width than the closed box shows for the same texts.
    QAbstractItemView *list = languageCombo->view();
    int widest = 0;
    for (int index = 0; index < languageCombo->count(); ++index)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(languageCombo->itemText(index)));
    list->setMinimumWidth(widest + 4 * list->fontMetrics().height());
    // The closed box draws its text inside a frame and beside an arrow,
    // which a style sheet may widen: room for the longest energy's name.
    int longestEnergy = 0;
    for (int index = 0; index < seamEnergyCombo->count(); ++index)
        longestEnergy = qMax(longestEnergy, seamEnergyCombo->fontMetrics().horizontalAdvance(
                                                seamEnergyCombo->itemText(index)));
    seamEnergyCombo->setMinimumWidth(longestEnergy + 4 * seamEnergyCombo->fontMetrics().height());

    // Only the language part of the system locale can match an entry, so a
    // German system (de_DE) preselects the catalogue "de".
    QString systemLanguage = QLocale::system().name();
    systemLanguage.truncate(systemLanguage.lastIndexOf('_'));
    selectLocale(systemLanguage);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *layout = new QVBoxLayout;
    layout->addLayout(formLayout);
    layout->addWidget(buttonBox);
    setFixedDialogLayout(this, layout);
}

// English is built in; every other language is an embedded catalogue named
// "morphane_<code>.qm".
void SettingsDlg::addLanguages()
{
    languageCombo->addItem(QStringLiteral("English"), QStringLiteral("en"));

    const QDir translations(QStringLiteral(":/translations"));
    const QStringList files = translations.entryList({QStringLiteral("morphane*.qm")});
    for (QString code : files) {
        code.truncate(code.lastIndexOf('.'));
        code.remove(0, code.indexOf('_') + 1);
        languageCombo->addItem(QLocale::languageToString(QLocale(code).language()), code);
    }
}

bool SettingsDlg::selectLocale(const QString &code)
{
    const int index = languageCombo->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    languageCombo->setCurrentIndex(index);
    return true;
}

QString SettingsDlg::selectedLocale() const
{
    return languageCombo->currentData().toString();
}

bool SettingsDlg::autoAdjustMarkerSize() const
{
    return autoAdjustCheck->isChecked();
}

void SettingsDlg::setAutoAdjustMarkerSize(bool on)
{
    autoAdjustCheck->setChecked(on);
}

bool SettingsDlg::askToSaveMarks() const
{
    return askSaveMarksCheck->isChecked();
}

void SettingsDlg::setAskToSaveMarks(bool on)
{
    askSaveMarksCheck->setChecked(on);
}

bool SettingsDlg::markFacesOnOpen() const
{
    return markFacesCheck->isChecked();
}

void SettingsDlg::setMarkFacesOnOpen(bool on)
{
    markFacesCheck->setChecked(on);
}

SeamEnergy SettingsDlg::seamEnergy() const
{
    return SeamEnergy(seamEnergyCombo->currentData().toInt());
}

void SettingsDlg::setSeamEnergy(SeamEnergy energy)
{
    seamEnergyCombo->setCurrentIndex(seamEnergyCombo->findData(int(energy)));
}
