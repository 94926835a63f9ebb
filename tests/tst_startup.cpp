#include "testsupport.h"

#include "mainwindow.h"
#include "qualitydlg.h"
#include "sliderspinbox.h"
#include "startup.h"
#include "welcomedlg.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QToolBar>
#include <QTranslator>

// Settings, translations and the first start.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultsOnFirstRun();
    void settingsRoundTrip();
    void wrongTypeGivesNullValue();
    void translationChoice_data();
    void translationChoice();
    void translatedWindow();
};

void MainWindowTest::init()
{
    QSettings().clear();
}

void MainWindowTest::defaultsOnFirstRun()
{
    MainWindow window;
    QCOMPARE(window.defaultQuality, 85);
    QCOMPARE(window.autoAdjustMarkerSize, true);
    QCOMPARE(window.localeName, QLocale::system().name());
    QVERIFY(window.welcomeDlg->showOnStartupCheck->isChecked());
    QCOMPARE(window.rememberedFolder,
             QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0));
    QCOMPARE(window.qualityDlg->qualityBox->slider->value(), 85);
    QCOMPARE(storedLocaleName(), QLocale::system().name());
}

void MainWindowTest::settingsRoundTrip()
{
    {
        MainWindow window;
        window.defaultQuality = 42;
        window.autoAdjustMarkerSize = false;
        window.localeName = "pt_BR";
        window.welcomeDlg->showOnStartupCheck->setChecked(false);
        window.rememberedFolder = "/tmp/somewhere";
        window.writeSettings();
    }
    MainWindow window;
    QCOMPARE(window.defaultQuality, 42);
    QCOMPARE(window.autoAdjustMarkerSize, false);
    QCOMPARE(window.localeName, QString("pt_BR"));
    QVERIFY(!window.welcomeDlg->showOnStartupCheck->isChecked());
    QCOMPARE(window.rememberedFolder, QString("/tmp/somewhere"));
    QCOMPARE(storedLocaleName(), QString("pt_BR"));
    // The slider clamps to its range; the member keeps the stored value.
    QCOMPARE(window.qualityDlg->qualityBox->slider->value(), 42);
}

void MainWindowTest::wrongTypeGivesNullValue()
{
    QSettings settings;
    settings.setValue("Settings/DefaultQuality", "many");
    settings.setValue("Settings/AutoAdjustMarkerSize", QStringList({"a", "b"}));
    settings.sync();

    MainWindow window;
    QCOMPARE(window.defaultQuality, 0);
    QCOMPARE(window.autoAdjustMarkerSize, false);
}

void MainWindowTest::translationChoice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("openText");

    QTest::newRow("pt_BR") << "pt_BR" << true << "Abrir...";
    QTest::newRow("de_AT shortens to de") << "de_AT" << true << "Öffnen...";
    QTest::newRow("de_DE") << "de_DE" << true << "Öffnen...";
    QTest::newRow("nb_NO") << "nb_NO" << true << "Åpne...";
    QTest::newRow("en") << "en" << false << "Open...";
    QTest::newRow("unknown") << "xx_YY" << false << "Open...";
}

void MainWindowTest::translationChoice()
{
    QFETCH(QString, code);
    QFETCH(bool, loads);
    QFETCH(QString, openText);

    QTranslator translator;
    QCOMPARE(loadTranslation(translator, code), loads);
    const QString translated = translator.translate("MainWindow", "Open...");
    QCOMPARE(translated.isEmpty() ? QString("Open...") : translated, openText);
}

void MainWindowTest::translatedWindow()
{
    QTranslator translator;
    QVERIFY(loadTranslation(translator, "de"));
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        QCOMPARE(window.openAct->text(), translator.translate("MainWindow", "Open..."));
        QVERIFY(window.openAct->text() != QString("Open..."));
        QVERIFY(window.fileMenu->title() != QString("File"));
        // The two fixed toolbar titles stay English.
        QCOMPARE(window.resizeToolBar->windowTitle(), QString("Resize"));
        QCOMPARE(window.markerToolBar->windowTitle(), QString("Marker"));
    }
    QCoreApplication::removeTranslator(&translator);
}

MORPHANE_TEST_MAIN(MainWindowTest)
#include "tst_startup.moc"
