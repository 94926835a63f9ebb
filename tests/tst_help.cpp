// Help without a network: F1 and Help > Help open the user's guide that
// ships with the program in the desktop's browser, in the program's own
// help window when no browser opens it, and say so when it cannot be shown.

#include "testsupport.h"

#include "helpguide.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "messagedlg.h"
#include "modalanswer.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

// Stands in for the desktop's handler of local files.
class FileHandler : public QObject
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
    void opensInBrowser_data();
    void opensInBrowser();
    void helpWindowWithoutBrowser_data();
    void helpWindowWithoutBrowser();
    void messageWhenGuideCannotBeHad();
    void guideNeverWrittenThroughALink_data();
    void guideNeverWrittenThroughALink();

private:
    // A folder standing for PATH, with an xdg-open that logs its argument
    // and exits with the status given, or with none when status is -1.
    void makeOpener(int status);
    QString openerLog() const { return folder->filePath("opener.log"); }

    std::unique_ptr<QTemporaryDir> folder;
    QByteArray path;
    QByteArray cache;
};

void HelpTest::init()
{
    QSettings().setValue("Settings/ShowWelcomeScreen", false);
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    path = qgetenv("PATH");
    cache = qgetenv("XDG_CACHE_HOME");
}

void HelpTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qputenv("PATH", path);
    qputenv("XDG_CACHE_HOME", cache);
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

// The guide is the README's "How to use it" and its keyboard table.
void HelpTest::guideFromReadme()
{
    const QString page = helpGuideFile();
    QVERIFY(!page.isEmpty());
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = document.toPlainText();
    for (const char *part : {"How to use it", "Open a photo", "Remove an object", "Marks files",
                             "Keyboard and mouse", "Ctrl+O", "Discard an unfinished polygon"})
        QVERIFY2(text.contains(part), part);
    QVERIFY(!text.contains("Resizing from the command line"));
    QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle), QString("Morphane Help"));
}

void HelpTest::opensInBrowser_data()
{
    QTest::addColumn<bool>("xdgOpen");
    QTest::newRow("xdg-open") << true;
    QTest::newRow("desktop services") << false;
}

void HelpTest::opensInBrowser()
{
    QFETCH(bool, xdgOpen);
    makeOpener(xdgOpen ? 0 : -1);
    FileHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler, "openUrl");

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);

    const QUrl guide = QUrl::fromLocalFile(helpGuideFile());
    if (xdgOpen) {
        QTRY_VERIFY(QFile::exists(openerLog()));
        QFile log(openerLog());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromLocal8Bit(log.readAll().trimmed())), guide);
        QVERIFY(handler.urls.isEmpty());
    } else {
        QCOMPARE(handler.urls, QList<QUrl>({guide}));
    }
    // The opener is done once its process is gone; then nothing else shows.
    QTRY_VERIFY(window.findChildren<QProcess *>().isEmpty());
    QVERIFY(!inside(window).helpWindow()->isVisible());
}

void HelpTest::helpWindowWithoutBrowser_data()
{
    QTest::addColumn<int>("opener");
    // The offscreen platform opens nothing by itself.
    QTest::newRow("no opener") << -1;
    QTest::newRow("opener finds no browser") << 3;
}

void HelpTest::helpWindowWithoutBrowser()
{
    QFETCH(int, opener);
    makeOpener(opener);

    MainWindow window;
    inside(window).helpAct()->trigger();
    HelpWindow *help = inside(window).helpWindow();
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->browser()->source(), QUrl::fromLocalFile(helpGuideFile()));
    QVERIFY(help->browser()->toPlainText().contains("Keyboard and mouse"));
    QCOMPARE(help->windowTitle(), QString("Morphane Help"));
    QVERIFY(help->isWindow());
}

void HelpTest::messageWhenGuideCannotBeHad()
{
    makeOpener(-1);
    // A cache folder that cannot be made: the embedded guide cannot be
    // written out, and a run from the build tree has no installed one.
    QFile blocker(folder->filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", blocker.fileName().toLocal8Bit() + "/cache");

    MainWindow window;
    QString message;
    answerModal<MessageDlg>([&](MessageDlg *dialog) {
        message = dialog->label->text();
        dialog->accept();
    });
    inside(window).helpAct()->trigger();
    QCOMPARE(message, QString("Cannot show the help page."));
    QVERIFY(!inside(window).helpWindow()->isVisible());
}

void HelpTest::guideNeverWrittenThroughALink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::newRow("the guide links to a page of the user") << "help/guide.html" << "user/guide.html";
    QTest::newRow("the help folder links to a folder of the user") << "help" << "user";
}

// The guide is written out only as a file of its own: a link in its place
// is left alone, and so is what it points to.
void HelpTest::guideNeverWrittenThroughALink()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    const QDir cache(folder->filePath("cache/Ombrel/Morphane"));
    const QDir user(folder->filePath("user"));
    QVERIFY(QDir().mkpath(cache.filePath("help")) && QDir().mkpath(user.path()));
    QFile page(user.filePath("guide.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("the user's own page");
    page.close();
    QDir(cache.filePath("help")).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(cache.filePath(link)).path()));
    QVERIFY(QFile::link(folder->filePath(target), cache.filePath(link)));
    qputenv("XDG_CACHE_HOME", folder->filePath("cache").toLocal8Bit());

    QVERIFY(helpGuideFile().isEmpty());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), QByteArray("the user's own page"));
    QCOMPARE(user.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList("guide.html"));
    QVERIFY(QFileInfo(cache.filePath(link)).isSymLink());
}

MORPHANE_TEST_MAIN(HelpTest)
#include "tst_help.moc"
