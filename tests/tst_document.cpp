/*
 * Runs a real main window through loading, closing, saving on request and reopening images, then
 * checks the canvas, the window's file path, QSettings and the recent-file list. Images are
 * generated in the fixture's folder, and their paths serve as both input and expected result. A
 * modal dialog holds up the code that opens it, so a test arranges the answer first and only then
 * sends the close event or triggers the action. The tests share no document or list: settings are
 * cleared and a window is opened before a test, and that window is closed after it.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "messagedlg.h"
#include "modalanswer.h"
#include "recentfiles.h"
#include "scribblearea.h"
#include "sliderspinbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include <exiv2/exif.hpp>

// The document lifecycle: the save prompt, closing, the current file and
// the recent-file list.
class DocumentTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around a data row as well as around a plain test, so the
    // three rows of savePrompt() do not see each other's window or settings.
    void init();
    void cleanup();

    void savePrompt_data();
    void savePrompt();
    void promptYesSavesAs();
    void settingsWrittenWhenCloseCancelled();
    void closeImageEmptiesDocument();
    void automaticMarkerSize_data();
    void automaticMarkerSize();
    void sameFileTwiceKeepsOneEntry();
    void sixFilesKeepFive();
    void pathsDifferingInCaseAreTwoEntries();
    void clearListEmptiesAndDisables();
    void missingRecentFileStaysListed();
    void recentEntriesByTheirDigit();
    void relativePathListedAbsolute();

private:
    QString makeImage(const QString &name, const QColor &colour = Qt::darkCyan);
    void giveModifiedImage();
    QStringList visibleRecentTexts() const;

};

// Answers the next save prompt with the button of that text, or Escape.
static void answerPrompt(const QString &answer, QString *promptText = nullptr)
{
    // The lambda runs later, when the dialog is up and this function has returned. The answer is
    // therefore captured by value, while promptText must point to a string that is still alive at
    // that time.
    answerModal<MessageDlg>([answer, promptText](MessageDlg *dialog) {
        if (promptText)
            *promptText = dialog->label->text();
        if (answer == "Escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // The text must match exactly; an answer that no button carries clicks nothing and
            // leaves the prompt open.
            if (button->text() == answer)
                button->click();
        }
    });
}

void DocumentTest::init()
{
    // Cleared before the window opens, because a new window reads the stored recent-file list.
    QSettings().clear();
    openWindow();
}

void DocumentTest::cleanup()
{
    closeWindow();
}

QString DocumentTest::makeImage(const QString &name, const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    // The suffix of the name decides the file format, so the name needs one that Qt can write.
    image.save(path);
    return path;
}

void DocumentTest::giveModifiedImage()
{
    window->loadFile(makeImage("modified.png"));
    QVERIFY(inside(window).canvas()->image());
    window->setWindowModified(true);
}

// What a menu shows of an action's text: a single "&" marks the next letter,
// "&&" is one "&".
static QString shownText(QString text)
{
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    // A match takes the "&" together with the character after it, and the search goes on behind
    // both. "&1 Tom && Jerry.png" becomes "1 Tom & Jerry.png": the first marker vanishes and the
    // pair leaves one "&".
    return text.replace(marker, QStringLiteral("\\1"));
}

QStringList DocumentTest::visibleRecentTexts() const
{
    QStringList texts;
    for (int i = 0; i < RecentFiles::maximum; ++i) {
        const QAction *action = inside(window).recentFileAct(i);
        // Hidden actions are skipped, so the length of the result is the number of entries the
        // user sees.
        if (action->isVisible())
            texts << shownText(action->text());
    }
    return texts;
}

void DocumentTest::savePrompt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");

    // "Yes" has no row here because it leads on to a file dialog; promptYesSavesAs() covers it.
    QTest::newRow("No discards") << "No" << true;
    QTest::newRow("Cancel keeps") << "Cancel" << false;
    QTest::newRow("Escape keeps") << "Escape" << false;
}

void DocumentTest::savePrompt()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);

    giveModifiedImage();
    QString prompt;
    answerPrompt(answer, &prompt);

    // A close event starts out accepted, so a refusal shows only if the window ignores it. Sending
    // the event directly, not calling close(), leaves the window open for the second half of the
    // test.
    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    QCOMPARE(prompt, QString("The image has been modified.\nDo you want to save your changes?"));
    QCOMPARE(event.isAccepted(), closes);
    QVERIFY(inside(window).canvas()->image());
    QVERIFY(window->isWindowModified());

    // The same prompt guards closing the image.
    answerPrompt(answer);
    window->setWindowModified(true);
    // "No" gives true and an empty canvas; "Cancel" and "Escape" give false and keep the image.
    QCOMPARE(window->closeImage(), closes);
    QCOMPARE(inside(window).canvas()->image() == nullptr, closes);
}

void DocumentTest::promptYesSavesAs()
{
    giveModifiedImage();
    const QString target = folder.filePath("saved-from-prompt.png");

    // Both dialogs appear during the one sendEvent() below, so both answers are arranged before
    // it.
    answerPrompt("Yes");
    answerModal<QFileDialog>([target](QFileDialog *dialog) {
        // Typed, not selectFile(): that leaves a focused name field alone,
        // which still holds the current file's name.
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(target);
        // These object names belong to Qt's own widget file dialog; a native dialog has no such
        // children to find.
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });

    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    QVERIFY(event.isAccepted());
    QVERIFY(QFile::exists(target));
    QVERIFY(!window->isWindowModified());
}

void DocumentTest::settingsWrittenWhenCloseCancelled()
{
    giveModifiedImage();
    // Changes the value in the window only. The settings were cleared in init(), so reading 33
    // back below shows that the refused close wrote it.
    inside(window).defaultQuality() = 33;
    answerModal<MessageDlg>([](MessageDlg *dialog) { dialog->reject(); });

    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(QSettings().value("Settings/DefaultQuality").toInt(), 33);
}

void DocumentTest::closeImageEmptiesDocument()
{
    window->loadFile(makeImage("close.png"));
    QVERIFY(!window->windowFilePath().isEmpty());
    QVERIFY(inside(window).closeAct()->isEnabled());

    inside(window).closeAct()->trigger();
    QVERIFY(!inside(window).canvas()->image());
    QVERIFY(window->windowFilePath().isEmpty());
    QVERIFY(inside(window).storedExif().empty());
    QVERIFY(!inside(window).closeAct()->isEnabled());
    QCOMPARE(inside(window).canvas()->undoStack()->count(), 0);
    // The folder of the last current file is remembered.
    QCOMPARE(inside(window).rememberedFolder(), QDir(folder.path()).absolutePath());
}

void DocumentTest::automaticMarkerSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("markerSize");

    // The expected sizes fit a twentieth of the width, kept within 1 to 500: 1000 gives 50, 15
    // gives less than 1 and shows 1, 20000 gives 1000 and shows 500.
    QTest::newRow("1000 wide") << 1000 << true << 50;
    QTest::newRow("15 wide shows the lowest size") << 15 << true << 1;
    QTest::newRow("20000 wide shows the highest size") << 20000 << true << 500;
    QTest::newRow("setting off") << 1000 << false << 77;
}

void DocumentTest::automaticMarkerSize()
{
    QFETCH(int, width);
    QFETCH(bool, automatic);
    QFETCH(int, markerSize);

    inside(window).autoAdjustMarkerSize() = automatic;
    // 77 differs from the automatic results in the table, so it can remain only if loading left
    // the size alone.
    inside(window).markerSizeBox()->slider->setValue(77);
    // One byte per pixel and ten rows keep even the 20000 wide image at about 200000 bytes.
    QImage image(width, 10, QImage::Format_Grayscale8);
    image.fill(128);
    const QString path = folder.filePath(QString("wide%1.png").arg(width));
    QVERIFY(image.save(path));

    window->loadFile(path);
    QVERIFY(inside(window).canvas()->image());
    QCOMPARE(inside(window).markerSizeBox()->slider->value(), markerSize);
    QCOMPARE(inside(window).markerSizeBox()->spinBox->value(), markerSize);
}

void DocumentTest::sameFileTwiceKeepsOneEntry()
{
    const QString first = makeImage("first.png");
    const QString second = makeImage("second.png");
    window->loadFile(first);
    window->loadFile(second);
    // After two loads the list is second, first; loading first again moves it to the front without
    // adding a third entry.
    window->loadFile(first);

    QCOMPARE(RecentFiles::list(), QStringList({first, second}));
    QCOMPARE(visibleRecentTexts(), QStringList({"1 first.png", "2 second.png"}));
    // The action's data holds the full path, while its text shows just the file name.
    QCOMPARE(inside(window).recentFileAct(0)->data().toString(), first);
    QVERIFY(inside(window).clearRecentFilesAct()->isEnabled());
}

// Each entry is chosen by its position's digit; a name with "&" shows it.
void DocumentTest::recentEntriesByTheirDigit()
{
    const QString plain = makeImage("plain.png");
    const QString ampersand = makeImage("Tom & Jerry.png");
    window->loadFile(plain);
    window->loadFile(ampersand);

    QCOMPARE(visibleRecentTexts(), QStringList({"1 Tom & Jerry.png", "2 plain.png"}));
    // The "&" in the file name must not count as a marker, or the shortcut would not be the
    // position's digit.
    QCOMPARE(QKeySequence::mnemonic(inside(window).recentFileAct(0)->text()),
             QKeySequence(Qt::ALT + Qt::Key_1));
    QCOMPARE(QKeySequence::mnemonic(inside(window).recentFileAct(1)->text()),
             QKeySequence(Qt::ALT + Qt::Key_2));
}

void DocumentTest::sixFilesKeepFive()
{
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        // Prepending builds the expected order, newest first: f6 down to f1. Dropping the last
        // then removes f1, the oldest.
        paths.prepend(makeImage(QString("f%1.png").arg(i)));
        window->loadFile(paths.first());
    }
    paths.removeLast();
    QCOMPARE(RecentFiles::list(), paths);
    QCOMPARE(visibleRecentTexts().size(), 5);
    QCOMPARE(visibleRecentTexts().first(), QString("1 f6.png"));

    QSettings settings;
    settings.beginGroup("RecentFileList");
    // Comparing the whole key list also proves that no File6 is left behind. Stored keys count
    // from 1, recentFileAct() from 0.
    QCOMPARE(settings.childKeys(), QStringList({"File1", "File2", "File3", "File4", "File5"}));
}

void DocumentTest::pathsDifferingInCaseAreTwoEntries()
{
    // Added straight to the list, without loading, so no such files have to exist.
    RecentFiles::add("/photos/Beach.jpg");
    RecentFiles::add("/photos/beach.jpg");
    QCOMPARE(RecentFiles::list(), QStringList({"/photos/beach.jpg", "/photos/Beach.jpg"}));
}

void DocumentTest::clearListEmptiesAndDisables()
{
    window->loadFile(makeImage("listed.png"));
    QCOMPARE(visibleRecentTexts().size(), 1);

    inside(window).clearRecentFilesAct()->trigger();
    QVERIFY(visibleRecentTexts().isEmpty());
    QVERIFY(!inside(window).clearRecentFilesAct()->isEnabled());
    QVERIFY(RecentFiles::list().isEmpty());

    // A fresh window reads the emptied list.
    MainWindow other;
    QVERIFY(!inside(other).clearRecentFilesAct()->isEnabled());
}

void DocumentTest::missingRecentFileStaysListed()
{
    const QString path = makeImage("vanishing.png");
    window->loadFile(path);
    const QString shownFile = window->windowFilePath();
    // Removed only after loading, so the list holds an entry whose file is gone.
    QFile::remove(path);

    QString message;
    answerModal<MessageDlg>([&](MessageDlg *dialog) {
        message = dialog->label->text();
        dialog->accept();
    });
    inside(window).recentFileAct(0)->trigger();
    QCOMPARE(message, QString("Cannot read file %1.").arg(path));
    // The failed load leaves the document that was shown.
    QVERIFY(inside(window).canvas()->image());
    QCOMPARE(window->windowFilePath(), shownFile);
    QCOMPARE(RecentFiles::list(), QStringList({path}));
}

// A file named on the command line relative to the working folder, as the
// start-up passes it on.
void DocumentTest::relativePathListedAbsolute()
{
    const QString path = makeImage("relative.png");
    const QString startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    window->loadFile("relative.png");
    // Restored before the checks, so that the reopening below cannot find the file through the
    // working folder.
    QVERIFY(QDir::setCurrent(startFolder));
    QVERIFY(inside(window).canvas()->image());
    QCOMPARE(RecentFiles::list(), QStringList({path}));

    // Reopened from the list while another folder is the working folder.
    QVERIFY(window->closeImage());
    inside(window).recentFileAct(0)->trigger();
    QVERIFY(inside(window).canvas()->image());
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
}

MORPHANE_TEST_MAIN(DocumentTest)
#include "tst_document.moc"
