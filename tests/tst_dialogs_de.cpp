#include "testsupport.h"

#include "mainwindow.h"
#include "modalanswer.h"
#include "settingsdlg.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

// The preferences on a German system: the system language "de" has a
// catalogue, the stored default "de_DE" has no entry of its own. The test
// class is a friend of MainWindow.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void germanPreselected();
    void defaultCodeKeepsPreselection();
};

void MainWindowTest::germanPreselected()
{
    QCOMPARE(QLocale::system().name(), QString("de_DE"));
    SettingsDlg dialog;
    QCOMPARE(dialog.selectedLocale(), QString("de"));
    QCOMPARE(dialog.languageCombo->currentText(), QString("German"));
}

void MainWindowTest::defaultCodeKeepsPreselection()
{
    MainWindow window;
    QCOMPARE(window.localeName, QString("de_DE"));

    QString shownLocale;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shownLocale = dialog->selectedLocale();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    window.preferencesAct->trigger();

    QCOMPARE(shownLocale, QString("de"));
    QCOMPARE(window.localeName, QString("de"));
}

int main(int argc, char *argv[])
{
    // Read from the environment when the system locale is first needed.
    qputenv("LC_ALL", "de_DE.UTF-8");
    MainWindowTest test;
    return runMorphaneTest(argc, argv, &test);
}

#include "tst_dialogs_de.moc"
