/*
 * Builds main windows on prepared settings, translations and folders and checks what they show,
 * store and leave on disk. init() empties the settings, so a test begins like a first run unless
 * it stores values before building its window. inside() gives access to the window's members,
 * partly by reference, so tests can also assign to them. Installed translators and the working
 * folder belong to the whole process, and the tests that change them put them back after use.
 */
#include "testsupport.h"

#include "foldersnapshot.h"
#include "historyfolder.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "marksanswers.h"
#include "recoverywriter.h"
#include "scribblearea.h"
#include "qualitydlg.h"
#include "sliderspinbox.h"
#include "storedsettings.h"
#include "welcomedlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QUndoStack>

// Settings, translations and the first start.
class StartupTest : public QObject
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
    void qtTextsTranslated_data();
    void qtTextsTranslated();
    void startWithoutHistoryFolder_data();
    void startWithoutHistoryFolder();
};

// Runs before each test function and each data row; values written by settingsRoundTrip() would
// otherwise show up as defaults elsewhere.
void StartupTest::init()
{
    QSettings().clear();
}

void StartupTest::defaultsOnFirstRun()
{
    MainWindow window;
    QCOMPARE(inside(window).defaultQuality(), 85);
    QCOMPARE(inside(window).autoAdjustMarkerSize(), true);
    QCOMPARE(inside(window).localeName(), QLocale::system().name());
    QVERIFY(inside(window).welcomeDlg()->showOnStartupCheck->isChecked());
    // value(0) gives an empty string when the system names no pictures folder, where indexing an
    // empty list would fail.
    QCOMPARE(inside(window).rememberedFolder(),
             QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0));
    QCOMPARE(inside(window).qualityDlg()->qualityBox->slider->value(), 85);
    // storedLocaleName() works without a window and must arrive at the same default as the window
    // does.
    QCOMPARE(storedLocaleName(), QLocale::system().name());
}

void StartupTest::settingsRoundTrip()
{
    {
        // The inner block destroys this window before the next one is built, so the values found
        // afterwards must have come through the stored settings.
        MainWindow window;
        // The accessor returns a reference: this changes the member itself, and nothing is
        // expected in the store until writeSettings().
        inside(window).defaultQuality() = 42;
        inside(window).autoAdjustMarkerSize() = false;
        inside(window).localeName() = "pt_BR";
        inside(window).welcomeDlg()->showOnStartupCheck->setChecked(false);
        inside(window).rememberedFolder() = "/tmp/somewhere";
        inside(window).writeSettings();
    }
    MainWindow window;
    QCOMPARE(inside(window).defaultQuality(), 42);
    QCOMPARE(inside(window).autoAdjustMarkerSize(), false);
    QCOMPARE(inside(window).localeName(), QString("pt_BR"));
    QVERIFY(!inside(window).welcomeDlg()->showOnStartupCheck->isChecked());
    QCOMPARE(inside(window).rememberedFolder(), QString("/tmp/somewhere"));
    QCOMPARE(storedLocaleName(), QString("pt_BR"));
    // The slider clamps to its range; the member keeps the stored value.
    QCOMPARE(inside(window).qualityDlg()->qualityBox->slider->value(), 42);
}

void StartupTest::wrongTypeGivesNullValue()
{
    // The values are stored before the window is built, since it takes up its settings on
    // construction.
    QSettings settings;
    settings.setValue("Settings/DefaultQuality", "many");
    settings.setValue("Settings/AutoAdjustMarkerSize", QStringList({"a", "b"}));
    settings.sync();

    MainWindow window;
    // A default covers a missing key, not an unusable value: "many" converts to 0 rather than to
    // the 85 of a first run, and a list of two strings converts to false.
    QCOMPARE(inside(window).defaultQuality(), 0);
    QCOMPARE(inside(window).autoAdjustMarkerSize(), false);
}

void StartupTest::translationChoice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("openText");

    QTest::newRow("pt_BR") << "pt_BR" << true << "&Abrir...";
    QTest::newRow("de_AT shortens to de") << "de_AT" << true << "Ö&ffnen...";
    QTest::newRow("de_DE") << "de_DE" << true << "Ö&ffnen...";
    QTest::newRow("nb_NO") << "nb_NO" << true << "Å&pne...";
    // English is the language of the source texts, so a failed load is the expected outcome here,
    // just as for an unknown code.
    QTest::newRow("en") << "en" << false << "&Open...";
    QTest::newRow("unknown") << "xx_YY" << false << "&Open...";
}

void StartupTest::translationChoice()
{
    QFETCH(QString, code);
    QFETCH(bool, loads);
    QFETCH(QString, openText);

    QTranslator translator;
    QCOMPARE(loadTranslation(translator, code), loads);
    const QString translated = translator.translate("MainWindow", "&Open...");
    // A translator without a matching entry returns an empty string; the source text then stands
    // in, as it would in the window.
    QCOMPARE(translated.isEmpty() ? QString("&Open...") : translated, openText);
}

void StartupTest::translatedWindow()
{
    QTranslator translator;
    QVERIFY(loadTranslation(translator, "de"));
    // Installed before the window exists, so that its texts are already looked up in German during
    // construction.
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        QCOMPARE(inside(window).openAct()->text(), translator.translate("MainWindow", "&Open..."));
        // Rules out that the comparison above passed merely because both texts were English.
        QVERIFY(inside(window).openAct()->text() != QString("&Open..."));
        QVERIFY(inside(window).fileMenu()->title() != QString("&File"));
        // The two fixed toolbar titles stay English.
        QCOMPARE(inside(window).resizeToolBar()->windowTitle(), QString("Resize"));
        QCOMPARE(inside(window).markerToolBar()->windowTitle(), QString("Marker"));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Qt's own texts come from the system's Qt catalogues, found by the same
// language code as Morphane's, shortened the same way.
void StartupTest::qtTextsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de" << "Abbrechen";
    QTest::newRow("de_AT") << "de_AT" << "Abbrechen";
    QTest::newRow("fr") << "fr" << "Annuler";
    QTest::newRow("pt_BR") << "pt_BR" << "Cancelar";
    QTest::newRow("unknown") << "xx_YY" << "Cancel";
}

void StartupTest::qtTextsTranslated()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);

    // installTranslations() is given no language code; it has to find this one in the settings.
    QSettings().setValue("Settings/Locale", code);
    QTranslator morphane;
    QTranslator qt;
    installTranslations(morphane, qt);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // The button may carry a keyboard mnemonic, so the ampersand is removed before comparing. The
    // text is copied while the translators are still installed.
    const QString text = buttons.button(QDialogButtonBox::Cancel)->text().remove('&');
    // The translators are removed before the comparison because a failing QCOMPARE leaves the
    // function at once.
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&morphane);
    QCOMPARE(text, cancel);
}

void StartupTest::startWithoutHistoryFolder_data()
{
    QTest::addColumn<bool>("usable");
    QTest::newRow("a usable cache folder") << true;
    QTest::newRow("a file where the cache folder should be") << false;
}

// The program started on a photo in the working folder, as `morphane a.png`
// starts it: without a history folder it says so once and works all the
// same, and neither way touches a file of the working folder.
void StartupTest::startWithoutHistoryFolder()
{
    QFETCH(bool, usable);
    // The working folder and the cache folder lie side by side in here, so what is written to the
    // cache does not show in the snapshot of the working folder.
    const QTemporaryDir base;
    const QDir work(base.filePath("work"));
    QVERIFY(QDir().mkpath(work.filePath("sub")));
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(work.filePath("a.png")));
    // Files the program has no business with, one of them in a subfolder, so that the snapshot
    // would reveal stray changes there as well.
    for (const QString &name : {QStringLiteral("notes.txt"), QStringLiteral("sub/b.txt")}) {
        QFile file(work.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's");
    }
    const QString cache = base.filePath("cache");
    // A plain file at this path makes it impossible to create the history folder beneath it.
    if (!usable) {
        QFile file(cache);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString oldWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    // Taken once all files are in place and before the program's objects exist, so that any later
    // difference is their doing.
    const FolderSnapshot before = snapshotOf(work.path());

    {
        // Declared before the window and therefore destroyed after it, so the folder object
        // outlasts the window.
        HistoryFolder history(cache + "/Ombrel/Morphane");
        QCOMPARE(history.isValid(), usable);
        MainWindow window;
        // The window lives on the stack; deleting itself on close would destroy it twice.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        inside(window).welcomeDlg()->setShowOnStartup(false);
        // Every message is answered and recorded, expected or not.
        QStringList messages;
        // The answer is arranged before start(), because the message appears during that call.
        answerMessage("OK", &messages);
        window.start("a.png");
        const QStringList expected{"The folder " + cache + " cannot be used (it is not a folder). Undo works, "
                                   "but your work cannot be recovered after a crash."};
        QCOMPARE(messages, usable ? QStringList() : expected);

        QStringList unexpected;
        // The second round repeats everything on the reloaded photo: recovery data must appear
        // again after closing has removed them, and the undo count must start anew to reach 1.
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(inside(window).canvas()->image(), qPrintable(unexpected.join('\n')));
            inside(window).clearSelectionAct()->trigger();
            QCOMPARE(inside(window).canvas()->undoStack()->count(), 1);
            // Waits for the writer to finish, since looking for the state file any earlier could
            // miss it.
            inside(window).document().recoveryWriter()->waitUntilWritten();
            QCOMPARE(QFileInfo::exists(history.recoveryPath() + "/state"), usable);
            QVERIFY(window.closeImage());
            inside(window).document().recoveryWriter()->waitUntilWritten();
            QVERIFY(!QFileInfo::exists(history.recoveryPath()));
            // Arranged again for each load. The list must stay empty even without a usable folder,
            // which shows that the message is not repeated when a photo is opened later.
            answerMessage("OK", &unexpected);
            window.loadFile("a.png");
        }
        QCOMPARE(unexpected, QStringList());
    }
    // Restored before the comparison, which may leave the function, and before the temporary
    // folder is removed with the working folder still inside it.
    QDir::setCurrent(oldWorkingFolder);
    QCOMPARE(snapshotOf(work.path()), before);
}

MORPHANE_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
