// The program as a normal user runs it, with a cache folder that cannot be
// used: ~/.cache/Ombrel left to root by a run under sudo, ~/.cache a file,
// a read-only home. Running as root, the test makes a user of its own with
// useradd, prepares its home and a working folder holding a photo, two other
// files and a sub-folder, and runs a copy of itself as that user in the
// working folder: the program's start on a.jpg, a mark painted with the
// mouse, the photo closed and opened again, the window closed. Every message
// the program shows is answered and printed. Afterwards every file of the
// working folder is as it was, and the message named the folder and why.
// The user, its home and the mounts go when the test ends, failed or not.

#include "testsupport.h"

#include "application.h"
#include "foldersnapshot.h"
#include "historyfolder.h"
#include "marksanswers.h"
#include "recoverywriter.h"
#include "testmount.h"
#include "tooldriver.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char userArgument[] = "--as-user";
const char messagePrefix[] = "message: ";
const char recoverablePrefix[] = "recoverable: ";

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The user's side: the program's start on the photo, then the user's steps.
class UserSession : public QObject, protected ToolDriver
{
    Q_OBJECT

public:
    explicit UserSession(const QString &photo)
        : photo(photo)
    {
    }

private slots:
    void openMarkCloseReopenQuit();
    void cleanup() { closeWindow(); }

private:
    QString photo;
};

// Answers the next message, whichever it is, and prints it for the test
// that started this process: the question about the marks with Discard,
// any other message with OK.
void answerAnyMessage()
{
    answerModal<MessageDlg>([](MessageDlg *dialog) {
        print(messagePrefix + dialog->label->text().replace('\n', "\\n"));
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (const char *answer : {"Discard", "OK"}) {
            auto button = std::find_if(buttons.begin(), buttons.end(),
                                       [answer](QPushButton *button) { return button->text() == answer; });
            if (button != buttons.end()) {
                (*button)->click();
                return;
            }
        }
        dialog->reject();
    });
}

void UserSession::openMarkCloseReopenQuit()
{
    // More answers than messages can come; each answers one.
    for (int i = 0; i < 4; ++i)
        answerAnyMessage();
    openWindow();
    inside(window).welcomeDlg()->setShowOnStartup(false);
    window->start(photo);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(canvas->image());

    QVERIFY(markArea(Tool::Marker, QRect(10, 10, 60, 20)));
    QVERIFY(canvas->hasMarks());
    inside(window).document().recoveryWriter()->waitUntilWritten();
    const QString state = HistoryFolder::current().recoveryPath() + "/state";
    print(recoverablePrefix + QString(QFileInfo::exists(state) ? "yes" : "no"));

    QVERIFY(window->closeImage());
    window->loadFile(photo);
    QVERIFY(canvas->image());
    QVERIFY(window->close());
}

bool succeeds(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    if (!done)
        qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
    return done;
}

// A user made for the test, removed with the object, home and all.
class TestUser
{
public:
    explicit TestUser(const QString &home)
        : userName(QStringLiteral("mph%1x%2").arg(QCoreApplication::applicationPid())
                       .arg(QRandomGenerator::global()->bounded(100000)))
    {
        if (!succeeds("useradd", {"--no-create-home", "--home-dir", home, "--shell", "/usr/sbin/nologin",
                                  "--user-group", userName}))
            return;
        made = true;
        if (const passwd *entry = getpwnam(userName.toLocal8Bit().constData())) {
            userId = entry->pw_uid;
            groupId = entry->pw_gid;
        }
    }
    ~TestUser()
    {
        if (made)
            succeeds("userdel", {"--remove", userName});
    }
    TestUser(const TestUser &) = delete;
    TestUser &operator=(const TestUser &) = delete;

    bool isValid() const { return made && userId != 0; }
    QString name() const { return userName; }
    // Gives path and everything below it to the user.
    bool own(const QString &path) const
    {
        bool owned = ::lchown(QFile::encodeName(path).constData(), userId, groupId) == 0;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            owned = ::lchown(QFile::encodeName(it.next()).constData(), userId, groupId) == 0 && owned;
        return owned;
    }

private:
    QString userName;
    bool made = false;
    uid_t userId = 0;
    gid_t groupId = 0;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A folder made by root, as a run under sudo leaves it.
void makeRootFolder(const QString &path, int mode)
{
    QVERIFY(QDir().mkpath(path));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
}

} // namespace

// As the program's own main runs, without the test's private folders.
static int runAsUser(int argc, char *argv[])
{
    Q_INIT_RESOURCE(morphane);
    Application app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    HistoryFolder history;
    UserSession session(QString::fromLocal8Bit(argv[2]));
    return QTest::qExec(&session, 1, argv);
}

class UserCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workingFolderUntouched_data();
    void workingFolderUntouched();

private:
    // The copy of this program that the test's users run.
    QTemporaryDir programFolder;
    QString program;
};

void UserCacheTest::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("Making a user needs root.");
    for (const char *tool : {"useradd", "userdel", "runuser", "timeout"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QString("%1 is not installed.").arg(tool)));
    }
    QVERIFY(programFolder.isValid());
    QVERIFY(::chmod(QFile::encodeName(programFolder.path()).constData(), 0755) == 0);
    program = programFolder.filePath("tst_usercache");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                               | QFile::ExeOther));
}

void UserCacheTest::workingFolderUntouched_data()
{
    QTest::addColumn<QString>("cache");
    // The folder the message names, relative to the home; empty for none.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("reason");

    QTest::newRow("~/.cache/Ombrel owned by root, mode 0755")
        << "Ombrel 0755" << ".cache/Ombrel" << "permission denied";
    QTest::newRow("~/.cache/Ombrel owned by root, mode 0700")
        << "Ombrel 0700" << ".cache/Ombrel" << "permission denied";
    QTest::newRow("the history of a run under sudo")
        << "history of root" << ".cache/Ombrel/Morphane/history" << "permission denied";
    QTest::newRow("~/.cache a file") << "file" << ".cache" << "it is not a folder";
    QTest::newRow("a read-only home") << "read-only home" << "." << "read-only file system";
    QTest::newRow("a usable cache") << "usable" << "" << "";
}

void UserCacheTest::workingFolderUntouched()
{
    QFETCH(QString, cache);
    QFETCH(QString, named);
    QFETCH(QString, reason);

    // Declared first, so that the mount and the user go before the folder.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QDir home(base.filePath("home"));
    const QDir work(base.filePath("work"));
    const QString runtime = base.filePath("runtime");
    TestUser user(home.path());
    QVERIFY2(user.isValid(), "useradd failed");

    QVERIFY(QDir().mkpath(work.path()));
    QImage photo(320, 200, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    QVERIFY(photo.save(work.filePath("a.jpg"), "JPG"));
    writeFile(work.filePath("notes.txt"), "the user's notes");
    writeFile(work.filePath("b.png"), "another of the user's files");
    writeFile(work.filePath("sub/c.txt"), "a file in a sub-folder");
    QVERIFY(QDir().mkpath(home.filePath(".config")) && QDir().mkpath(runtime));
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    QVERIFY(user.own(home.path()) && user.own(work.path()) && user.own(runtime));

    const QString history = home.filePath(".cache/Ombrel/Morphane/history");
    std::unique_ptr<TestMount> readOnly;
    if (cache == "Ombrel 0755" || cache == "Ombrel 0700" || cache == "history of root") {
        QVERIFY(QDir().mkpath(home.filePath(".cache")));
        QVERIFY(user.own(home.filePath(".cache")));
    }
    if (cache == "Ombrel 0755" || cache == "Ombrel 0700") {
        makeRootFolder(home.filePath(".cache/Ombrel"), cache.endsWith("0755") ? 0755 : 0700);
    } else if (cache == "history of root") {
        // Its folder left behind with work to recover, none of it the user's.
        makeRootFolder(history, 0755);
        const DeletionGuard guard(history);
        QCOMPARE(guard.makeFolder(history + "/4242-0123456789ab"), 0);
        QCOMPARE(guard.makeFolder(history + "/4242-0123456789ab/recovery"), 0);
        writeFile(history + "/4242-0123456789ab/recovery/state", "root's state");
    } else if (cache == "file") {
        writeFile(home.filePath(".cache"), "a file where the cache folder should be");
        QVERIFY(user.own(home.filePath(".cache")));
    } else if (cache == "read-only home") {
        readOnly = std::make_unique<TestMount>(TestMount::ReadOnlyFolder, home.path());
        QVERIFY(readOnly->isMounted());
    }
    const FolderSnapshot workBefore = snapshotOf(work.path());
    const FolderSnapshot historyBefore = snapshotOf(history);

    QStringList environment = {"HOME=" + home.path(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8",
                               "QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime};
    // The sanitizer builds' settings, so that the user's run reports alike.
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment << QString("%1=%2").arg(name, qEnvironmentVariable(name));
    }
    QProcess session;
    session.setWorkingDirectory(work.path());
    session.setProcessChannelMode(QProcess::MergedChannels);
    // timeout ends the user's process itself should it hang, so that
    // nothing of the user is left running.
    session.start("runuser", QStringList{"-u", user.name(), "--", "timeout", "-s", "KILL", "60", "env", "-i"}
                                 + environment + QStringList{program, userArgument, "a.jpg"});
    QVERIFY(session.waitForStarted());
    QVERIFY(session.waitForFinished(90000));
    const QString output = QString::fromUtf8(session.readAll());
    QCOMPARE(snapshotOf(work.path()), workBefore);
    QVERIFY2(session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0, qPrintable(output));

    QStringList messages;
    QString recoverable;
    for (const QString &line : output.split('\n')) {
        if (line.startsWith(messagePrefix))
            messages << line.mid(int(strlen(messagePrefix))).replace("\\n", "\n");
        else if (line.startsWith(recoverablePrefix))
            recoverable = line.mid(int(strlen(recoverablePrefix)));
    }
    QStringList expected;
    if (!named.isEmpty()) {
        expected << QString("The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered "
                            "after a crash.")
                        .arg(QDir::cleanPath(home.filePath(named)), reason);
    }
    expected << "Save the marks?";
    QCOMPARE(messages, expected);
    QCOMPARE(recoverable, QString(named.isEmpty() ? "yes" : "no"));
    if (named.isEmpty())
        QCOMPARE(QDir(history).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    else
        QCOMPARE(snapshotOf(history), historyBefore);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], userArgument) == 0)
        return runAsUser(argc, argv);
    UserCacheTest test;
    return runMorphaneTest(argc, argv, &test);
}

#include "tst_usercache.moc"
