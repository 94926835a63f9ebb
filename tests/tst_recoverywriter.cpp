// The recovery writer's thread, held half-way through a write: the latest
// state handed over is written next, a discard drops what waits and removes
// what was written, and a state kept after a discard is written after it.

#include "testenvironment.h"

#include "historyfolder.h"
#include "recoveryfixtures.h"
#include "recoverywriter.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace RecoveryFixtures;

class RecoveryWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void latestStateIsWrittenNext();
    void discardDropsTheWaitingState();
    void stateKeptAfterADiscardIsWritten();

private:
    // Each state stops on the writer's thread before its state file, until
    // the test opens the gate.
    void holdWrites();
    void openGate();
    QString recoveryPath() const { return history->recoveryPath(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HistoryFolder> history;
    RecoveryState states[3];

    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateOpen = false;
    std::atomic<int> statesWritten{0};
};

void RecoveryWriterTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    history = std::make_unique<HistoryFolder>(dir->filePath("cache"));
    QVERIFY(history->isValid());
    for (int i = 0; i < 3; ++i) {
        const QString source = dir->filePath(QStringLiteral("photo-%1.png").arg(i));
        QVERIFY(drawnPhoto(QSize(40 + i, 30)).save(source));
        states[i] = documentState(source);
    }
    gateOpen = false;
    statesWritten = 0;
}

void RecoveryWriterTest::cleanup()
{
    openGate();
    RecoveryFolder::setBeforeStateHook({});
    history.reset();
    dir.reset();
}

void RecoveryWriterTest::holdWrites()
{
    RecoveryFolder::setBeforeStateHook([this] {
        ++statesWritten;
        std::unique_lock<std::mutex> locker(gateMutex);
        gateChanged.wait(locker, [this] { return gateOpen; });
    });
}

void RecoveryWriterTest::openGate()
{
    const std::lock_guard<std::mutex> locker(gateMutex);
    gateOpen = true;
    gateChanged.notify_all();
}

void RecoveryWriterTest::latestStateIsWrittenNext()
{
    holdWrites();
    RecoveryWriter writer(*history);
    // Opened before the writer joins its thread, whatever fails.
    const auto release = qScopeGuard([this] { openGate(); });
    writer.keep(states[0]);
    QTRY_COMPARE(statesWritten.load(), 1);
    writer.keep(states[1]);
    writer.keep(states[2]);
    openGate();
    writer.waitUntilWritten();

    // The state in between was replaced before it was begun.
    QCOMPARE(statesWritten.load(), 2);
    const RecoveryReading reading = RecoveryFolder::read(recoveryPath());
    QCOMPARE(reading.status, RecoveryReading::Read);
    QCOMPARE(reading.sourcePath, states[2].sourcePath);
    QCOMPARE(reading.size, QSize(42, 30));
}

void RecoveryWriterTest::discardDropsTheWaitingState()
{
    holdWrites();
    RecoveryWriter writer(*history);
    // Opened before the writer joins its thread, whatever fails.
    const auto release = qScopeGuard([this] { openGate(); });
    writer.keep(states[0]);
    QTRY_COMPARE(statesWritten.load(), 1);
    writer.keep(states[1]);
    writer.discard();
    openGate();
    writer.waitUntilWritten();

    QCOMPARE(statesWritten.load(), 1);
    QCOMPARE(RecoveryFolder::read(recoveryPath()).status, RecoveryReading::Empty);
    QVERIFY(!QFileInfo::exists(recoveryPath()));
}

void RecoveryWriterTest::stateKeptAfterADiscardIsWritten()
{
    holdWrites();
    RecoveryWriter writer(*history);
    // Opened before the writer joins its thread, whatever fails.
    const auto release = qScopeGuard([this] { openGate(); });
    writer.keep(states[0]);
    QTRY_COMPARE(statesWritten.load(), 1);
    writer.discard();
    writer.keep(states[1]);
    openGate();
    writer.waitUntilWritten();

    QCOMPARE(statesWritten.load(), 2);
    const RecoveryReading reading = RecoveryFolder::read(recoveryPath());
    QCOMPARE(reading.status, RecoveryReading::Read);
    QCOMPARE(reading.sourcePath, states[1].sourcePath);
    QCOMPARE(reading.size, QSize(41, 30));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(RecoveryWriterTest)
#include "tst_recoverywriter.moc"
