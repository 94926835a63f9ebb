// The preferences on a system whose language is not English. CTest runs
// this program once per locale of the table below, with LC_ALL set to it:
// the system locale is read from the environment when it is first needed.

#include "testsupport.h"

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "settingsdlg.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>

namespace {

// What the preferences show on a system of the given locale.
struct SystemLocale
{
    const char *name;
    // Preselected for the system language when nothing is stored.
    const char *preselected;
    const char *preselectedLanguage;
    // Shown for the stored default, the system's locale code.
    const char *shown;
    const char *shownLanguage;
};

const SystemLocale systemLocales[] = {
    // The system language "de" has a catalogue, the code "de_DE" has no
    // entry of its own.
    {"de_DE", "de", "German", "de", "German"},
    // No catalogue matches the system language "pt", but the code "pt_BR"
    // does.
    {"pt_BR", "en", "English", "pt_BR", "Portuguese"},
};

const SystemLocale *runningLocale()
{
    for (const SystemLocale &locale : systemLocales) {
        if (QLocale::system().name() == QLatin1String(locale.name))
            return &locale;
    }
    return nullptr;
}

} // namespace

class LocaleDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void systemLanguagePreselected();
    void defaultCodeShown_data();
    void defaultCodeShown();

private:
    const SystemLocale *locale = nullptr;
};

void LocaleDialogsTest::initTestCase()
{
    locale = runningLocale();
    QVERIFY2(locale, qPrintable("no expectations for the system locale " + QLocale::system().name()
                                + "; run with LC_ALL set to one of the table's"));
    // The run is for the locale it was asked for.
    QCOMPARE(QLocale::system().name(), qEnvironmentVariable("LC_ALL").section('.', 0, 0));
}

// The window stores its language when it closes: each test starts with
// none stored.
void LocaleDialogsTest::init()
{
    QSettings().clear();
}

void LocaleDialogsTest::systemLanguagePreselected()
{
    SettingsDlg dialog;
    QCOMPARE(dialog.selectedLocale(), QString(locale->preselected));
    QCOMPARE(dialog.languageCombo->currentText(), QString(locale->preselectedLanguage));
}

void LocaleDialogsTest::defaultCodeShown_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void LocaleDialogsTest::defaultCodeShown()
{
    QFETCH(bool, ok);

    MainWindow window;
    QCOMPARE(inside(window).localeName(), QString(locale->name));

    QString shownLocale;
    QString shownLanguage;
    const QDialogButtonBox::StandardButton button = ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shownLocale = dialog->selectedLocale();
        shownLanguage = dialog->languageCombo->currentText();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(button), Qt::LeftButton);
    });
    inside(window).preferencesAct()->trigger();

    QCOMPARE(shownLocale, QString(locale->shown));
    QCOMPARE(shownLanguage, QString(locale->shownLanguage));
    // OK stores what was shown; Cancel keeps the default.
    QCOMPARE(inside(window).localeName(), QString(ok ? locale->shown : locale->name));
}

MORPHANE_TEST_MAIN(LocaleDialogsTest)

#include "tst_dialogs_locale.moc"
