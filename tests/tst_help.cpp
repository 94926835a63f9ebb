// Help without a network and without a browser: F1 and Help > Help show the
// user's guide that ships with the program in its own help window, which
// finds text in it, scrolls to the page's own anchors and hands every other
// link to the desktop's browser, and says so when the guide cannot be found.

#include "testsupport.h"

#include "foldersnapshot.h"
#include "helpguide.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "website.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The guide's text as the help window reads it.
QString pageText(const QUrl &page)
{
    QFile file(helpPageFile(page));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

// Where a click lands on the link to href in the browser's page, in the
// coordinates of its viewport; a null point when the page has no such link.
QPoint linkPoint(QTextBrowser *browser, const QString &href)
{
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            return browser->cursorRect(cursor).center();
        }
    }
    return QPoint();
}

// QTest::qWaitForWindowActive counts a window active while the window it
// belongs to is, which the help window does.
bool becomesActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

int helpWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow *>(widget) != nullptr;
    return count;
}

} // namespace

// Stands in for the desktop's handler of web pages.
class WebHandler : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void guideFromReadme();
    void f1ShowsTheGuide();
    void f1AgainRaisesTheSameWindow();
    void find_data();
    void find();
    void findGoesRound();
    void insideLinkScrolls();
    void outsideLinks_data();
    void outsideLinks();
    void browserFailureSaysSo();
    void missingGuide_data();
    void missingGuide();
    void keepsNothingOnDisk();

private:
    // A folder standing for PATH, with an xdg-open that logs its argument
    // and exits with the status given, or with none when status is -1.
    void makeOpener(int status);
    QString openerLog() const { return folder->filePath("opener.log"); }
    QUrl openedUrl() const;
    // A page of the guide's shape: a link to its own end, one to the web,
    // and enough text between that the end lies below the first screen.
    QUrl makePage();
    // The help window of a shown, active main window, opened with F1.
    HelpWindow *openWithF1(MainWindow &window);

    std::unique_ptr<QTemporaryDir> folder;
    QByteArray path;
};

void HelpTest::init()
{
    QSettings().setValue("Settings/ShowWelcomeScreen", false);
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    path = qgetenv("PATH");
}

void HelpTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    qputenv("PATH", path);
    folder.reset();
}

void HelpTest::makeOpener(int status)
{
    const QString bin = folder->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    qputenv("PATH", bin.toLocal8Bit());
    if (status < 0)
        return;
    QFile script(bin + "/xdg-open");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(openerLog()).arg(status).toLocal8Bit());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
}

QUrl HelpTest::openedUrl() const
{
    QFile log(openerLog());
    if (!log.open(QIODevice::ReadOnly))
        return QUrl();
    return QUrl(QString::fromLocal8Bit(log.readAll().trimmed()));
}

QUrl HelpTest::makePage()
{
    QString html = "<html><head><title>A guide</title></head><body>"
                   "<p><a href=\"#last\">Jump down</a> <a href=\"https://www.example.org/more.html\">More</a></p>";
    for (int i = 0; i < 200; ++i)
        html += QString("<p>Paragraph %1</p>").arg(i);
    html += "<h2><a name=\"last\">Closing words</a></h2></body></html>";
    QFile page(folder->filePath("page.html"));
    if (!page.open(QIODevice::WriteOnly) || page.write(html.toUtf8()) < 0)
        return QUrl();
    return QUrl::fromLocalFile(page.fileName());
}

HelpWindow *HelpTest::openWithF1(MainWindow &window)
{
    window.show();
    if (!becomesActive(&window))
        return nullptr;
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow *help = inside(window).helpWindow();
    if (!becomesActive(help))
        return nullptr;
    return help;
}

// The guide is the README's "How to use it" and its keyboard table.
void HelpTest::guideFromReadme()
{
    const QUrl page = helpGuidePage();
    QVERIFY(!page.isEmpty());
    const QString text = pageText(page);
    for (const char *part : {"How to use it", "Open a photo", "Remove an object", "Marks files",
                             "Keyboard and mouse", "Ctrl+O", "Discard an unfinished polygon"})
        QVERIFY2(text.contains(part), part);
    QVERIFY(!text.contains("Resizing from the command line"));

    QFile file(helpPageFile(page));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle), QString("Morphane Help"));
    // Only headings and what the README marks are bold, not whole sections.
    const QTextCursor plain = document.find("drag it onto the window");
    QVERIFY(!plain.isNull());
    QVERIFY(plain.block().textList());
    QVERIFY(plain.charFormat().fontWeight() < QFont::DemiBold);
}

void HelpTest::f1ShowsTheGuide()
{
    MainWindow window;
    HelpWindow *help = openWithF1(window);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QString("Morphane Help"));
    QCOMPARE(help->browser()->source(), helpGuidePage());
    QCOMPARE(help->browser()->documentTitle(), QString("Morphane Help"));
    const QTextBlock heading = help->browser()->document()->firstBlock();
    QCOMPARE(heading.blockFormat().headingLevel(), 1);
    QCOMPARE(heading.text(), QString("Morphane"));
    QVERIFY(help->browser()->toPlainText().contains("Keyboard and mouse"));
}

// One help window: F1 from the main window raises it, where it was left,
// also after it was closed.
void HelpTest::f1AgainRaisesTheSameWindow()
{
    MainWindow window;
    HelpWindow *help = openWithF1(window);
    QVERIFY(help);
    QScrollBar *scroll = help->browser()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int place = scroll->value();

    for (bool closed : {false, true}) {
        if (closed)
            help->close();
        window.activateWindow();
        QVERIFY(becomesActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(becomesActive(help));
        QCOMPARE(inside(window).helpWindow(), help);
        QCOMPARE(helpWindowCount(), 1);
        QCOMPARE(scroll->value(), place);
    }
}

void HelpTest::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("a word of the guide") << "Lasso" << true;
    QTest::newRow("two words in another case") << "REMOVE MARKED" << true;
    QTest::newRow("nowhere in the guide") << "Zebrafish" << false;
}

// Ctrl+F goes to the find field, Enter and F3 find the next place, Shift+F3
// the one before; a text the guide does not hold says so in the field.
void HelpTest::find()
{
    QFETCH(QString, text);
    QFETCH(bool, found);

    MainWindow window;
    HelpWindow *help = openWithF1(window);
    QVERIFY(help);
    QTextBrowser *browser = help->browser();
    QLineEdit *field = help->findField();
    QVERIFY(!field->hasFocus());
    QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(help->notFoundLabel()->isVisible(), !found);
    if (!found) {
        QCOMPARE(help->notFoundLabel()->text(), QString("Not found"));
        QVERIFY(!browser->textCursor().hasSelection());
        // The state goes with the text that caused it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "Lasso");
        QVERIFY(!help->notFoundLabel()->isVisible());
        QVERIFY(browser->textCursor().hasSelection());
        return;
    }
    QCOMPARE(browser->textCursor().selectedText().toLower(), text.toLower());
    // Typing found the first place, Enter the second.
    const QString page = browser->toPlainText().toLower();
    const int first = page.indexOf(text.toLower());
    const int second = page.indexOf(text.toLower(), first + 1);
    QVERIFY(second > first);
    QCOMPARE(browser->textCursor().selectionStart(), second);

    QTest::keyClick(help, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(browser->textCursor().selectionStart(), first);
    QTest::keyClick(help, Qt::Key_F3);
    QCOMPARE(browser->textCursor().selectionStart(), second);
    QCOMPARE(browser->textCursor().selectedText().toLower(), text.toLower());
    QVERIFY(!help->notFoundLabel()->isVisible());
}

// Past the last place the search starts again at the top, and before the
// first one at the bottom.
void HelpTest::findGoesRound()
{
    HelpWindow help;
    help.showGuide(makePage());
    QVERIFY(becomesActive(&help));
    QVERIFY(help.browser()->hasFocus());
    QTest::keyClicks(help.findField(), "Closing words");
    const int end = help.browser()->textCursor().selectionStart();
    QVERIFY(end > 0);
    QTest::keyClick(&help, Qt::Key_F3);
    QCOMPARE(help.browser()->textCursor().selectionStart(), end);
    QVERIFY(!help.notFoundLabel()->isVisible());

    help.findField()->setText(QString());
    QTest::keyClicks(help.findField(), "Paragraph 1");
    const int top = help.browser()->textCursor().selectionStart();
    QTest::keyClick(&help, Qt::Key_F3, Qt::ShiftModifier);
    QVERIFY(help.browser()->textCursor().selectionStart() > top);
    QTest::keyClick(&help, Qt::Key_F3);
    QCOMPARE(help.browser()->textCursor().selectionStart(), top);
}

void HelpTest::insideLinkScrolls()
{
    makeOpener(0);
    HelpWindow help;
    const QUrl page = makePage();
    help.showGuide(page);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QScrollBar *scroll = help.browser()->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);

    const QPoint link = linkPoint(help.browser(), "#last");
    QVERIFY(!link.isNull());
    QTest::mouseClick(help.browser()->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    QTRY_VERIFY(scroll->value() > scroll->maximum() / 2);
    QCOMPARE(help.browser()->source(), page);
    QVERIFY(!QFile::exists(openerLog()));
}

void HelpTest::outsideLinks_data()
{
    QTest::addColumn<bool>("xdgOpen");
    QTest::addColumn<bool>("tutorials");
    QTest::newRow("a link of the page, xdg-open") << true << false;
    QTest::newRow("a link of the page, desktop services") << false << false;
    QTest::newRow("the tutorials, xdg-open") << true << true;
    QTest::newRow("the tutorials, desktop services") << false << true;
}

// Links that leave the page go to the desktop's browser; the guide stays.
void HelpTest::outsideLinks()
{
    QFETCH(bool, xdgOpen);
    QFETCH(bool, tutorials);
    makeOpener(xdgOpen ? 0 : -1);
    WebHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &handler, "openUrl");

    HelpWindow help;
    const QUrl page = makePage();
    help.showGuide(page);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QUrl expected;
    if (tutorials) {
        expected = QUrl(makerSite + "/tutorials.html");
        QLabel *label = help.tutorialsLabel();
        QVERIFY(label->isVisible());
        QCOMPARE(QTextDocumentFragment::fromHtml(label->text()).toPlainText(), QString("Tutorials on the web"));
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    } else {
        expected = QUrl("https://www.example.org/more.html");
        const QPoint link = linkPoint(help.browser(), expected.toString());
        QVERIFY(!link.isNull());
        QTest::mouseClick(help.browser()->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    }

    if (xdgOpen) {
        QTRY_COMPARE(openedUrl(), expected);
        QVERIFY(handler.urls.isEmpty());
    } else {
        QCOMPARE(handler.urls, QList<QUrl>({expected}));
    }
    QTRY_VERIFY(help.findChildren<QProcess *>().isEmpty());
    QVERIFY(help.isVisible());
    QCOMPARE(help.browser()->source(), page);
    QVERIFY(!help.messageLabel()->isVisible());
}

// No browser at all: the window says that the page could not be opened.
void HelpTest::browserFailureSaysSo()
{
    makeOpener(3);
    HelpWindow help;
    help.showGuide(makePage());
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QLabel *label = help.tutorialsLabel();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    QTRY_VERIFY(help.messageLabel()->isVisible());
    QCOMPARE(help.messageLabel()->text(), QString("No browser could open %1.").arg(makerSite + "/tutorials.html"));
    QVERIFY(help.isVisible());
}

void HelpTest::missingGuide_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("no guide at all") << QString();
    QTest::newRow("a file that is not there") << "missing.html";
    QTest::newRow("an empty file") << "empty.html";
    QTest::newRow("a folder") << "folder";
}

// A guide that cannot be had shows one line saying so, never an empty page.
void HelpTest::missingGuide()
{
    QFETCH(QString, page);
    QFile empty(folder->filePath("empty.html"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QDir(folder->path()).mkdir("folder"));

    // Also in place of a guide shown before; and once the guide is there
    // again, it is shown.
    HelpWindow help;
    const QUrl guide = makePage();
    help.showGuide(guide);
    help.showGuide(page.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder->filePath(page)));
    QVERIFY(help.isVisible());
    QCOMPARE(help.browser()->toPlainText(), QString("The user's guide cannot be found."));
    QCOMPARE(help.browser()->document()->blockCount(), 1);

    help.showGuide(guide);
    QCOMPARE(help.browser()->source(), guide);
    QCOMPARE(help.browser()->documentTitle(), QString("A guide"));
}

// Opening the guide, finding in it and closing the window leave the user's
// folders as they were: no written-out page, no settings.
void HelpTest::keepsNothingOnDisk()
{
    MainWindow window;
    window.show();
    QVERIFY(becomesActive(&window));
    const QString home = QFileInfo(qEnvironmentVariable("XDG_CONFIG_HOME")).absolutePath();
    QSettings().sync();
    const FolderSnapshot before = snapshotOf(home);

    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow *help = inside(window).helpWindow();
    QVERIFY(becomesActive(help));
    QTest::keyClicks(help->findField(), "Lasso");
    QTest::keyClick(help->findField(), Qt::Key_Return);
    help->resize(help->size() + QSize(40, 40));
    help->close();
    QSettings().sync();
    QCOMPARE(snapshotOf(home), before);
}

MORPHANE_TEST_MAIN(HelpTest)
#include "tst_help.moc"
