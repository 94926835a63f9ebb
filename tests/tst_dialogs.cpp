/*
 * Works the preferences, welcome, quality and about dialogs with clicks and keys, and checks what
 * reaches the window, the settings store and the browser. One Browser object takes all http and
 * https addresses for the whole run, while init() empties the store and the list of addresses
 * before each test or data row, so each begins like a first start. Where a dialog blocks its
 * caller, the test hands answerModal a handler first, triggers the action, and compares the values
 * the handler copied out once the dialog has closed.
 */
#include "testsupport.h"

#include "aboutdlg.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "qualitydlg.h"
#include "settingsdlg.h"
#include "sliderspinbox.h"
#include "website.h"
#include "welcomedlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTextDocument>

// Stands in for the browser: keeps every address the program asks the
// desktop to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices looks this slot up by the name given to setUrlHandler, at run time, so a
    // rename has to be made in initTestCase() as well; the compiler would not notice.
    void openUrl(const QUrl &url) { urls.append(url); }
};

static QString platform()
{
#ifdef Q_OS_WIN
    return QStringLiteral("win");
#else
    return QStringLiteral("linux");
#endif
}

// The query as the web server reads a form request: pairs split at "&" and
// at the first "=", "+" taken as a blank, then percent-decoded.
static QStringList serverQuery(const QUrl &url)
{
    QStringList items;
    // The encoded form is needed here: in a decoded query an "&" inside a value would look the
    // same as one between two pairs.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (QByteArray pair : query.split('&')) {
        // This has to come before the percent-decoding. An escaped plus, as in "first%2Btag", then
        // survives as "first+tag"; in the other order it would end up as a blank.
        pair.replace('+', ' ');
        const int equals = pair.indexOf('=');
        items.append(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))) + '='
                     + QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
    }
    return items;
}

// The text has to match exactly, a mnemonic's ampersand included. Without a match the result is
// null, and the callers pass it straight on to a click.
static QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

static void clickButton(SettingsDlg *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
}

// Where the pointer turns into a hand over the label, as the user finds a
// link; a null point if there is none.
static QPoint findLink(QLabel *label)
{
    // Probes every second pixel both ways, which is enough for a link of at least 2 by 2 pixels.
    // The move events go directly to the label, so the real pointer stays where it is.
    for (int y = 0; y < label->height(); y += 2) {
        for (int x = 0; x < label->width(); x += 2) {
            QMouseEvent move(QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            if (label->cursor().shape() == Qt::PointingHandCursor)
                return QPoint(x, y);
        }
    }
    return QPoint();
}

// The preferences, welcome and about dialogs as the window shows them.
class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void languageList();
    void selectLocale_data();
    void selectLocale();
    void preferencesTakeValuesOnOk();
    void preferencesCancelKeepsValues();

    void welcomeAtShow_data();
    void welcomeAtShow();
    void welcomeAction();
    void subscribeEmpty();
    void subscribe_data();
    void subscribe();
    void welcomeEnter_data();
    void welcomeEnter();

    void qualityTyped_data();
    void qualityTyped();

    void about();
    void fixedSize_data();
    void fixedSize();

private:
    Browser *browser = nullptr;
};

void DialogsTest::initTestCase()
{
    browser = new Browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), browser, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), browser, "openUrl");
}

void DialogsTest::init()
{
    // Goes first so that nothing stored by an earlier test is read by the dialogs and windows the
    // next one creates.
    QSettings().clear();
    browser->urls.clear();
}

void DialogsTest::cleanupTestCase()
{
    // The handlers belong to the whole application and not to this object, so they are taken back
    // while their receiver still exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    delete browser;
}

void DialogsTest::languageList()
{
    SettingsDlg dialog;
    QStringList names;
    QStringList codes;
    for (int i = 0; i < dialog.languageCombo->count(); ++i) {
        names.append(dialog.languageCombo->itemText(i));
        codes.append(dialog.languageCombo->itemData(i, Qt::UserRole).toString());
    }
    // English leads, and the rest follow by code and not by name, which is why Dutch (nl) stands
    // after Norwegian (nb_NO). preferencesTakeValuesOnOk() relies on English being first.
    QCOMPARE(codes, QStringList({"en", "de", "es", "fr", "it", "ja", "nb_NO", "nl", "pl", "pt_BR", "ru"}));
    QCOMPARE(names, QStringList({"English", "German", "Spanish", "French", "Italian", "Japanese",
                                 "Norwegian Bokmal", "Dutch", "Polish", "Portuguese", "Russian"}));
}

void DialogsTest::selectLocale_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("selected");

    QTest::newRow("catalogue with region") << "pt_BR" << true << "pt_BR";
    QTest::newRow("built-in English") << "en" << true << "en";
    QTest::newRow("locale name without entry") << "de_DE" << false << "fr";
    QTest::newRow("language of a regional catalogue") << "pt" << false << "fr";
    QTest::newRow("other case") << "PT_br" << false << "fr";
    QTest::newRow("empty") << "" << false << "fr";
}

void DialogsTest::selectLocale()
{
    QFETCH(QString, code);
    QFETCH(bool, found);
    QFETCH(QString, selected);

    SettingsDlg dialog;
    // A known selection to start from: a failed call has to return false and leave "fr" in place,
    // and not clear the list or fall back to English.
    QVERIFY(dialog.selectLocale("fr"));
    QCOMPARE(dialog.selectLocale(code), found);
    QCOMPARE(dialog.selectedLocale(), selected);
    QCOMPARE(dialog.languageCombo->currentData().toString(), selected);
}

void DialogsTest::preferencesTakeValuesOnOk()
{
    MainWindow window;
    inside(window).localeName() = "pt_BR";
    inside(window).autoAdjustMarkerSize() = true;

    QString shownLocale;
    bool shownAutoAdjust = false;
    // The handler runs while trigger() below is still waiting for the dialog, so it has to be set
    // up before the action. It first copies what the dialog shows, then changes it, since after
    // the trigger only the copies tell what the user saw.
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shownLocale = dialog->selectedLocale();
        shownAutoAdjust = dialog->autoAdjustCheck->isChecked();
        dialog->languageCombo->setFocus();
        // Home goes to the first entry, which turns "pt_BR" into "en"; Space then flips the check
        // box from on to off.
        QTest::keyClick(dialog->languageCombo, Qt::Key_Home);
        QTest::keyClick(dialog->autoAdjustCheck, Qt::Key_Space);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    inside(window).preferencesAct()->trigger();

    QCOMPARE(shownLocale, QString("pt_BR"));
    QVERIFY(shownAutoAdjust);
    QCOMPARE(inside(window).localeName(), QString("en"));
    QVERIFY(!inside(window).autoAdjustMarkerSize());

    // Confirming stores nothing; the next writeSettings does.
    QVERIFY(!QSettings().contains("Settings/Locale"));
    inside(window).writeSettings();
    QSettings settings;
    QCOMPARE(settings.value("Settings/Locale").toString(), QString("en"));
    QCOMPARE(settings.value("Settings/AutoAdjustMarkerSize").toBool(), false);
}

void DialogsTest::preferencesCancelKeepsValues()
{
    MainWindow window;
    inside(window).localeName() = "fr";
    inside(window).autoAdjustMarkerSize() = true;

    answerModal<SettingsDlg>([](SettingsDlg *dialog) {
        dialog->languageCombo->setCurrentIndex(dialog->languageCombo->findData("ja"));
        QTest::keyClick(dialog->autoAdjustCheck, Qt::Key_Space);
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    inside(window).preferencesAct()->trigger();
    QCOMPARE(inside(window).localeName(), QString("fr"));
    QVERIFY(inside(window).autoAdjustMarkerSize());

    // A stored code without an entry leaves the last pick in view.
    inside(window).localeName() = "de_DE";
    QString shownLocale;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        shownLocale = dialog->selectedLocale();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    inside(window).preferencesAct()->trigger();
    // "ja" was picked in the showing that was cancelled. The dialog keeps its widgets' state from
    // one showing to the next, and selecting "de_DE" fails without touching the list, so the old
    // pick is still there while the window's own value stays as it was.
    QCOMPARE(shownLocale, QString("ja"));
    QCOMPARE(inside(window).localeName(), QString("de_DE"));
}

void DialogsTest::welcomeAtShow_data()
{
    // A QVariant column can tell "nothing stored" from a stored false: an invalid variant skips
    // the write below, and a missing value has to count as on.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shown");

    QTest::newRow("first run") << QVariant() << true;
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off") << QVariant(false) << false;
}

void DialogsTest::welcomeAtShow()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, shown);

    if (stored.isValid())
        QSettings().setValue("Settings/ShowWelcomeScreen", stored);
    MainWindow window;
    // Only writeSettings brings this value into the store.
    inside(window).localeName() = "nl";

    window.show();
    QCOMPARE(inside(window).welcomeDlg()->isVisible(), shown);
    QCOMPARE(inside(window).welcomeDlg()->isModal(), shown);
    // Shows that bringing up the welcome dialog also writes the settings. "nl" was set in memory
    // only, so it is found in the store if the dialog came up; otherwise the key is still missing
    // and reads as an empty string.
    QCOMPARE(QSettings().value("Settings/Locale").toString(), shown ? QString("nl") : QString());

    if (shown) {
        QTest::mouseClick(buttonWithText(inside(window).welcomeDlg(), "OK"), Qt::LeftButton);
        QVERIFY(!inside(window).welcomeDlg()->isVisible());
    }

    // Every show event of the window, not only the first.
    window.hide();
    window.show();
    QCOMPARE(inside(window).welcomeDlg()->isVisible(), shown);
}

void DialogsTest::welcomeAction()
{
    // Switched off so that showing the window brings up nothing, and a visible dialog later on can
    // only come from the action.
    QSettings().setValue("Settings/ShowWelcomeScreen", false);
    MainWindow window;
    window.show();
    QVERIFY(!inside(window).welcomeDlg()->isVisible());

    inside(window).localeName() = "it";
    inside(window).welcomeAct()->trigger();
    QVERIFY(inside(window).welcomeDlg()->isVisible());
    QVERIFY(inside(window).welcomeDlg()->isModal());
    QCOMPARE(QSettings().value("Settings/Locale").toString(), QString("it"));

    // The store keeps the box as it was when the dialog opened until the
    // next writeSettings.
    QTest::mouseClick(inside(window).welcomeDlg()->showOnStartupCheck, Qt::LeftButton);
    QVERIFY(inside(window).welcomeDlg()->showOnStartupCheck->isChecked());
    QCOMPARE(QSettings().value("Settings/ShowWelcomeScreen").toBool(), false);
    QTest::keyClick(inside(window).welcomeDlg(), Qt::Key_Escape);
    QVERIFY(!inside(window).welcomeDlg()->isVisible());
    inside(window).welcomeAct()->trigger();
    // Opening the dialog again writes the settings, and with them the tick made in the earlier
    // showing. Escape closed that showing without taking the tick back.
    QCOMPARE(QSettings().value("Settings/ShowWelcomeScreen").toBool(), true);
}

void DialogsTest::subscribeEmpty()
{
    WelcomeDlg dialog;
    dialog.show();
    // The expected title is empty, so a start value that is not empty keeps the check from passing
    // when the handler did not run.
    QString title = "unset";
    QString text;
    int buttons = 0;
    int width = 0;
    answerModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        width = box->width();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // The click returns only after the handler has pressed OK in the message box, so everything it
    // copied is ready below.
    QTest::mouseClick(buttonWithText(&dialog, "Subscribe"), Qt::LeftButton);

    QCOMPARE(text, QString("Empty email"));
    QCOMPARE(title, QString());
    QCOMPARE(buttons, 1);
    // Wide enough for the program's name in the title bar a window manager gives it.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance("Morphane") + 120,
             qPrintable(QString::number(width)));
    QVERIFY(browser->urls.isEmpty());
}

void DialogsTest::subscribe_data()
{
    QTest::addColumn<QVariant>("storedLocale");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("locale");

    QTest::newRow("address") << QVariant("nb_NO") << "me@example.com" << "nb_NO";
    // With no language stored, the address has to carry the name of the system's locale.
    QTest::newRow("language never chosen") << QVariant() << "me@example.com" << QLocale::system().name();
    QTest::newRow("blanks are text") << QVariant("de") << "   " << "de";
    // The separators have to arrive inside the one value. Sent as they are, the two "&" would
    // split it, and serverQuery() would return six items where the test expects four.
    QTest::newRow("further parameters") << QVariant("de") << "a@b.c&product=x&email=y" << "de";
    // An unescaped "#" would end the query and start a fragment, which the test rules out
    // separately.
    QTest::newRow("fragment") << QVariant("de") << "#top@example.com" << "de";
    QTest::newRow("plus") << QVariant("de") << "first+tag@example.com" << "de";
    QTest::newRow("percent escape") << QVariant("de") << "%41@example.com" << "de";
    QTest::newRow("non-ASCII") << QVariant("ja") << QString::fromUtf8("jürgen@例え.jp") << "ja";
    QTest::newRow("hostile stored language") << QVariant("pt_BR&email=x#y") << "me@example.com" << "pt_BR&email=x#y";
}

void DialogsTest::subscribe()
{
    QFETCH(QVariant, storedLocale);
    QFETCH(QString, email);
    QFETCH(QString, locale);

    // Stored before the dialog is made: it has no main window here to take the language from.
    if (storedLocale.isValid())
        QSettings().setValue("Settings/Locale", storedLocale);
    WelcomeDlg dialog;
    dialog.show();
    dialog.emailEdit->setText(email);
    QTest::mouseClick(buttonWithText(&dialog, "Subscribe"), Qt::LeftButton);

    QCOMPARE(browser->urls.size(), 1);
    const QUrl url = browser->urls.first();
    QVERIFY(url.isValid());
    QVERIFY(!url.hasFragment());
    QCOMPARE(url.adjusted(QUrl::RemoveQuery), QUrl(makerSite + "/subscribe.php"));
    // The comparison covers the order of the four parameters as well as their values, and a
    // missing or additional one fails too.
    QCOMPARE(serverQuery(url), QStringList({"product=morphane", "platform=" + platform(),
                                            "locale=" + locale, "email=" + email}));
    QVERIFY(dialog.isVisible());
}

void DialogsTest::welcomeEnter_data()
{
    QTest::addColumn<QString>("email");
    QTest::newRow("no address") << "";
    QTest::newRow("address") << "me@example.com";
}

// Enter in the address field presses OK, not Subscribe.
void DialogsTest::welcomeEnter()
{
    QFETCH(QString, email);
    WelcomeDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(dialog.emailEdit));
    QTest::keyClicks(dialog.emailEdit, email);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(dialog.emailEdit, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.isVisible());
    // With the field empty, Subscribe would bring up the message box that subscribeEmpty()
    // answers; with an address it would open a page, which the next check would find.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(browser->urls.isEmpty());
}

void DialogsTest::qualityTyped_data()
{
    QTest::addColumn<bool>("sliderHadFocus");
    QTest::newRow("first showing") << false;
    QTest::newRow("after the slider had the focus") << true;
}

// Each showing starts in the number field, its text selected: typing a
// number and Enter gives that quality.
void DialogsTest::qualityTyped()
{
    QFETCH(bool, sliderHadFocus);
    QWidget parent;
    // Owned by parent, which deletes it on leaving the test, also when a check fails halfway.
    auto *dialog = new QualityDlg(&parent);
    dialog->setQuality(85);
    // A hidden dialog remembers which child had the focus. This row leaves it on the slider, so
    // the next showing starts in the number field only if the dialog puts the focus there itself.
    if (sliderHadFocus) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->qualityBox->slider->setFocus(Qt::TabFocusReason);
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(dialog->qualityBox->slider));
        dialog->hide();
    }

    // Shown as a save shows it, without a nested event loop in the test.
    dialog->open();
    // Keyboard focus belongs to the active window, so the dialog is activated and waited for
    // before its focus and selection are looked at.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *focused = dialog->focusWidget();
    QCOMPARE(focused, static_cast<QWidget *>(dialog->qualityBox->spinBox));
    // The selection is what lets typing replace the number: with "85" selected, "70" gives 70,
    // while without it the digits would be added to those already there.
    QCOMPARE(dialog->qualityBox->spinBox->findChild<QLineEdit *>()->selectedText(), QString("85"));
    QTest::keyClicks(focused, "70");
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->quality(), 70);
}

void DialogsTest::about()
{
    MainWindow window;
    // No answerModal here: the action returns with the dialog still open, modal but without a loop
    // of its own, so the test can work on it directly.
    inside(window).aboutAct()->trigger();
    AboutDlg *dialog = inside(window).aboutDlg();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    const QString supportPage = makerSite + "/support.html";
    // The label holds HTML. Rendering it to plain text gives the address as the user reads it, and
    // the click further down checks the target behind it; the two are separate strings and could
    // differ.
    QTextDocument shown;
    shown.setHtml(dialog->supportLabel->text());
    QVERIFY2(shown.toPlainText().endsWith(supportPage), qPrintable(shown.toPlainText()));

    const QPoint link = findLink(dialog->supportLabel);
    QVERIFY(!link.isNull());
    QTest::mouseClick(dialog->supportLabel, Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(browser->urls, QList<QUrl>({QUrl(supportPage)}));

    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

void DialogsTest::fixedSize_data()
{
    QTest::addColumn<QString>("className");
    for (const char *name : {"AboutDlg", "SettingsDlg", "WelcomeDlg", "QualityDlg"})
        QTest::newRow(name) << name;
}

void DialogsTest::fixedSize()
{
    QFETCH(QString, className);

    MainWindow window;
    QDialog *dialog = nullptr;
    // The dialogs are looked up among the window's children right after its construction, so each
    // has to exist before it is first shown. The exact class name is compared, which a subclass
    // would not match.
    for (QDialog *child : window.findChildren<QDialog *>()) {
        if (className == child->metaObject()->className())
            dialog = child;
    }
    QVERIFY(dialog);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QSize size = dialog->size();
    // Equal minimum and maximum sizes fix the dialog: Qt clamps the larger size asked for below
    // back to the same one.
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    dialog->resize(size + QSize(200, 100));
    QCOMPARE(dialog->size(), size);
    dialog->hide();
}

// The moc output is included below because classes with Q_OBJECT are defined in this source file
// and not in a header.
MORPHANE_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
