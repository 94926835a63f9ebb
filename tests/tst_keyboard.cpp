#include "testsupport.h"
#include "windowfixture.h"

#include "helpguide.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "removalanswer.h"
#include "scribblearea.h"
#include "storedsettings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextDocument>
#include <QTranslator>

// The window driven by the keyboard alone: the actions' keys, the menus'
// letters and F10, as the user presses them.
class KeyboardTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyOpensDialog_data();
    void keyOpensDialog();
    void removeKey();
    void markFacesKey();
    void zoomKeys();
    void noTwoKeysCollide();
    void menuLetters_data();
    void menuLetters();
    void f10OpensFirstMenu();
    void menuLettersDistinct_data();
    void menuLettersDistinct();
    void guideListsKeys_data();
    void guideListsKeys();

private:
    // The dialog the key opens, closed again; empty when none opened.
    QString dialogOpenedBy(const QKeySequence &key);
};

void KeyboardTest::init()
{
    openWindow();
    activateWindow();
}

void KeyboardTest::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    closeWindow();
}

QString KeyboardTest::dialogOpenedBy(const QKeySequence &key)
{
    QString opened;
    answerModal<QDialog>([&opened](QDialog *dialog) {
        opened = QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    });
    QTest::keySequence(window, key);
    if (!QTest::qWaitFor([&opened] { return !opened.isEmpty(); }, ModalAnswerTimeout))
        return QStringLiteral("none");
    return opened;
}

void KeyboardTest::keyOpensDialog_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Resize") << QKeySequence("Ctrl+E") << "ResizeDlg";
    // The desktop's own key where it has one, else the common one of Linux programs.
    const QList<QKeySequence> preferences = QKeySequence::keyBindings(QKeySequence::Preferences);
    QTest::newRow("Preferences") << (preferences.isEmpty() ? QKeySequence("Ctrl+,") : preferences.first())
                                 << "SettingsDlg";
    QTest::newRow("Save As") << QKeySequence("Ctrl+Shift+S") << "SaveDialog";
}

void KeyboardTest::keyOpensDialog()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, dialog);
    giveImage(300, 200);
    QCOMPARE(dialogOpenedBy(key), dialog);
}

// The desktop's Delete key removes what is marked UnImportant, after asking.
void KeyboardTest::removeKey()
{
    giveImage(300, 200);
    const QKeySequence key = QKeySequence::keyBindings(QKeySequence::Delete).value(0);
    QCOMPARE(key, QKeySequence(Qt::Key_Delete));
    // Nothing marked: the action is off and the key does nothing.
    QSignalSpy triggered(inside(window).removeAct(), &QAction::triggered);
    QTest::keySequence(window, key);
    QCOMPARE(triggered.count(), 0);

    QImage red(300, 200, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::transparent);
    for (int y = 50; y < 150; ++y) {
        for (int x = 100; x < 140; ++x)
            red.setPixelColor(x, y, Qt::red);
    }
    *canvas->layer(ScribbleArea::Unimportant) = red;
    canvas->commitEdit(ScribbleArea::Unimportant, red.rect(), true);
    QVERIFY(inside(window).removeAct()->isEnabled());
    QCOMPARE(dialogOpenedBy(key), QString("RemoveDlg"));
    QCOMPARE(canvas->image()->size(), QSize(300, 200));
}

void KeyboardTest::markFacesKey()
{
    giveImage(300, 200);
    QTest::keySequence(window, QKeySequence("Ctrl+Shift+M"));
    // The search loads the face models first: seconds on a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QString("No faces found."), 60000);
    QTRY_VERIFY(canvas->isEnabled());
}

// Zoom to Fit as in GIMP (Ctrl+Shift+J), Actual Size as in KDE's and
// GNOME's viewers (Ctrl+0).
void KeyboardTest::zoomKeys()
{
    giveImage(3000, 2000);
    QCOMPARE(canvas->zoomFactor(), 1.0f);
    QTest::keySequence(window, QKeySequence("Ctrl+Shift+J"));
    QTRY_VERIFY(canvas->zoomFactor() < 0.5f);
    QTest::keySequence(window, QKeySequence("Ctrl+0"));
    QTRY_COMPARE(canvas->zoomFactor(), 1.0f);
    QTest::keySequence(window, QKeySequence::keyBindings(QKeySequence::ZoomOut).value(0));
    QTRY_VERIFY(canvas->zoomFactor() < 1.0f);
    QTest::keySequence(window, QKeySequence("Ctrl+0"));
    QTRY_COMPARE(canvas->zoomFactor(), 1.0f);
}

// Every key of the window, the actions', its own shortcuts' and the menu
// bar's letters, does one thing only.
void KeyboardTest::noTwoKeysCollide()
{
    QMap<QString, QStringList> owners;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->menu())
            continue;
        for (const QKeySequence &key : action->shortcuts())
            owners[key.toString()] << action->text();
    }
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        owners[shortcut->key().toString()] << shortcut->objectName();
    for (QAction *entry : window->menuBar()->actions()) {
        if (!entry->isSeparator())
            owners[QKeySequence::mnemonic(entry->text()).toString()] << entry->text();
    }
    QStringList collisions;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            collisions << it.key() + ": " + it.value().join(", ");
    }
    QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join("; ")));
    // The window's own keys are among them.
    for (const char *key : {"Ctrl+E", "Ctrl+Shift+M", "Ctrl+0", "Ctrl+Shift+J", "Del", "F10", "Alt+E"})
        QVERIFY2(owners.contains(QKeySequence(key).toString()), key);
}

void KeyboardTest::menuLetters_data()
{
    QTest::addColumn<QKeySequence>("menuKey");
    QTest::addColumn<int>("menu");
    QTest::addColumn<char>("item");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("File, Save As") << QKeySequence("Alt+F") << 0 << 'a' << 0 << "SaveDialog";
    QTest::newRow("Edit, Resize") << QKeySequence("Alt+E") << 1 << 's' << 1 << "ResizeDlg";
    QTest::newRow("Edit, Preferences") << QKeySequence("Alt+E") << 1 << 'e' << 2 << "SettingsDlg";
    QTest::newRow("View, Zoom to Fit") << QKeySequence("Alt+V") << 2 << 'f' << 3 << "";
    QTest::newRow("View, Zoom Out") << QKeySequence("Alt+V") << 2 << 'o' << 4 << "";
}

// Alt and a menu's letter open it; the letter of an entry then chooses it.
void KeyboardTest::menuLetters()
{
    QFETCH(QKeySequence, menuKey);
    QFETCH(int, menu);
    QFETCH(char, item);
    QFETCH(int, action);
    QFETCH(QString, dialog);
    giveImage(3000, 2000);
    QMenu *opened = QList<QMenu *>({inside(window).fileMenu(), inside(window).editMenu(),
                                    inside(window).viewMenu()})[menu];
    QAction *chosen = QList<QAction *>({inside(window).saveAsAct(), inside(window).resizeAct(),
                                        inside(window).preferencesAct(), inside(window).zoomToFitAct(),
                                        inside(window).zoomOutAct()})[action];

    QTest::keySequence(window, menuKey);
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(opened));

    QString shown;
    if (!dialog.isEmpty()) {
        answerModal<QDialog>([&shown](QDialog *modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->reject();
        });
    }
    QSignalSpy triggered(chosen, &QAction::triggered);
    QTest::keyClick(opened, item);
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_COMPARE(shown, dialog);
    QVERIFY(!opened->isVisible());
}

// F10 opens the first menu, as in GNOME's and KDE's programs; Escape
// closes it again.
void KeyboardTest::f10OpensFirstMenu()
{
    QMenu *fileMenu = inside(window).fileMenu();
    QTest::keyClick(window, Qt::Key_F10);
    QTRY_VERIFY(fileMenu->isVisible());
    QCOMPARE(window->menuBar()->activeAction(), fileMenu->menuAction());
    // The arrows go on to the next menu.
    QTest::keyClick(fileMenu, Qt::Key_Right);
    QTRY_VERIFY(inside(window).editMenu()->isVisible());
    QTest::keyClick(inside(window).editMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!inside(window).editMenu()->isVisible());
}

void KeyboardTest::menuLettersDistinct_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << "en";
    for (const char *lang : {"de", "es", "fr", "it", "ja", "nb_NO", "nl", "pl", "pt_BR", "ru"})
        QTest::newRow(lang) << lang;
}

// In every language each entry of a menu, and each menu of the bar, has a
// letter of its own.
void KeyboardTest::menuLettersDistinct()
{
    QFETCH(QString, lang);
    QTranslator translator;
    if (lang != "en")
        QVERIFY(loadTranslation(translator, lang));
    QCoreApplication::installTranslator(&translator);
    closeWindow();
    openWindow();
    QCoreApplication::removeTranslator(&translator);

    auto letters = [](const QList<QAction *> &entries, QStringList &problems) {
        QMap<QString, QString> owner;
        for (QAction *entry : entries) {
            // The recent files' entries show only once there are some.
            if (entry->isSeparator() || entry->text().isEmpty())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(entry->text());
            if (key.isEmpty()) {
                problems << entry->text() + " has no letter";
                continue;
            }
            if (owner.contains(key.toString()))
                problems << entry->text() + " and " + owner[key.toString()] + " share " + key.toString();
            owner[key.toString()] = entry->text();
        }
    };
    QStringList problems;
    letters(window->menuBar()->actions(), problems);
    for (QMenu *menu : window->findChildren<QMenu *>())
        letters(menu->actions(), problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void KeyboardTest::guideListsKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("Resize") << "Ctrl+E" << "Resize";
    QTest::newRow("Remove Marked") << "Delete" << "Remove Marked";
    QTest::newRow("Mark Faces") << "Ctrl+Shift+M" << "Mark Faces";
    QTest::newRow("Preferences") << "Ctrl+," << "Preferences";
    QTest::newRow("Zoom to Fit") << "Ctrl+Shift+J" << "Zoom to Fit";
    QTest::newRow("Normal View") << "Ctrl+0" << "Normal View";
    QTest::newRow("menus") << "F10" << "File menu";
}

// The help's key table, made from the README's, names each key beside what it does.
void KeyboardTest::guideListsKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, action);
    QFile file(helpPageFile(helpGuidePage()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument guide;
    guide.setHtml(QString::fromUtf8(file.readAll()));
    const QStringList lines = guide.toPlainText().split('\n');
    const int row = lines.indexOf(key);
    QVERIFY2(row >= 0 && row + 1 < lines.size(), qPrintable(key));
    QVERIFY2(lines.at(row + 1).contains(action), qPrintable(lines.at(row + 1)));
}

MORPHANE_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
