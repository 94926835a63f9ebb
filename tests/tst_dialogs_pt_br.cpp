#include "testsupport.h"

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "settingsdlg.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

// The preferences on a Brazilian system: no catalogue matches the system
// language "pt", but the stored default "pt_BR" does.
class BrazilianPortugueseDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void englishPreselected();
    void defaultCodeSelectsPortuguese();
};

void BrazilianPortugueseDialogsTest::englishPreselected()
{
    QCOMPARE(QLocale::system().name(), QString("pt_BR"));
    SettingsDlg dialog;
    QCOMPARE(dialog.selectedLocale(), QString("en"));
    QCOMPARE(dialog.languageCombo->currentText(), QString("English"));
}

void BrazilianPortugueseDialogsTest::defaultCodeSelectsPortuguese()
{
    MainWindow window;
    QCOMPARE(inside(window).localeName(), QString("pt_BR"));

    QString shownLocale;
    QString shownName;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shownLocale = dialog->selectedLocale();
        shownName = dialog->languageCombo->currentText();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    inside(window).preferencesAct()->trigger();

    QCOMPARE(shownLocale, QString("pt_BR"));
    QCOMPARE(shownName, QString("Portuguese"));
}

int main(int argc, char *argv[])
{
    // Read from the environment when the system locale is first needed.
    qputenv("LC_ALL", "pt_BR.UTF-8");
    BrazilianPortugueseDialogsTest test;
    return runMorphaneTest(argc, argv, &test);
}

#include "tst_dialogs_pt_br.moc"
