#include "testsupport.h"

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "settingsdlg.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

// The preferences on a German system: the system language "de" has a
// catalogue, the stored default "de_DE" has no entry of its own.
class GermanDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void germanPreselected();
    void defaultCodeKeepsPreselection();
};

void GermanDialogsTest::germanPreselected()
{
    QCOMPARE(QLocale::system().name(), QString("de_DE"));
    SettingsDlg dialog;
    QCOMPARE(dialog.selectedLocale(), QString("de"));
    QCOMPARE(dialog.languageCombo->currentText(), QString("German"));
}

void GermanDialogsTest::defaultCodeKeepsPreselection()
{
    MainWindow window;
    QCOMPARE(inside(window).localeName(), QString("de_DE"));

    QString shownLocale;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shownLocale = dialog->selectedLocale();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    inside(window).preferencesAct()->trigger();

    QCOMPARE(shownLocale, QString("de"));
    QCOMPARE(inside(window).localeName(), QString("de"));
}

int main(int argc, char *argv[])
{
    // Read from the environment when the system locale is first needed.
    qputenv("LC_ALL", "de_DE.UTF-8");
    GermanDialogsTest test;
    return runMorphaneTest(argc, argv, &test);
}

#include "tst_dialogs_de.moc"
