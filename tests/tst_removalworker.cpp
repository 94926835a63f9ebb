/*
 * Runs RemovalWorker on drawn jobs and checks its results, its progress reports and the outcome of
 * runs cancelled early, midway or by destruction. job() builds each input, a test starts it, and
 * the RemovalResult that comes back tells how the run ended. Waiting until the worker is idle is
 * not the same as having its result: a queued signal still needs the event loop, so the tests read
 * results after a QTRY wait. Image sizes set how long a run lasts, small ones to be repeated and
 * large ones to be caught running.
 */
#include "testenvironment.h"

#include "carvingfixtures.h"
#include "removalscene.h"
#include "removalworker.h"
#include "signalrecorder.h"

#include <QPainter>

using namespace CarvingFixtures;

namespace {

// A textured field with a part of it marked unimportant and a block marked
// important.
RemovalJob job(const QSize &size, const QRect &unimportant, bool restoreSize = true)
{
    RemovalJob job;
    job.image = RemovalScene::texture(size);
    job.marks.important = emptyLayer(size);
    job.marks.unimportant = emptyLayer(size);
    // Each painter is a temporary that ends with its statement, so both layers are finished before
    // the job is returned.
    QPainter(&job.marks.important).fillRect(QRect(5, 5, 10, 10), QColor(0, 255, 0));
    QPainter(&job.marks.unimportant).fillRect(unimportant, QColor(255, 0, 0));
    job.restoreSize = restoreSize;
    return job;
}

} // namespace

// The removal's thread: inputs by value, results and progress by queued
// signals, cancel from the GUI thread at any moment.
class RemovalWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void deliversTheResult_data();
    void deliversTheResult();
    void cancelBeforeTheRun();
    void cancelsAtRandomMoments();
    void destroyingItStopsTheRun();
};

void RemovalWorkerTest::initTestCase()
{
    // Queued signals carry their arguments through Qt's meta-type system, so the type is
    // registered before any test connects to the worker.
    qRegisterMetaType<RemovalResult>();
}

void RemovalWorkerTest::deliversTheResult_data()
{
    QTest::addColumn<bool>("restoreSize");
    QTest::addColumn<QSize>("size");

    QTest::newRow("restored") << true << QSize(160, 90);
    // The mark is 12 wide and 70 high, so taking it out by columns leaves 160 - 12 = 148.
    QTest::newRow("narrower") << false << QSize(160 - 12, 90);
}

void RemovalWorkerTest::deliversTheResult()
{
    QFETCH(bool, restoreSize);
    QFETCH(QSize, size);

    RemovalWorker worker;
    QList<int> values;
    QList<Qt::HANDLE> threads;
    QList<RemovalResult> results;
    // Queued, as the window hears them: the result comes after every report.
    connect(&worker, &RemovalWorker::progress, this, [&](int value) {
        values << value;
        threads << QThread::currentThreadId();
    });
    connect(&worker, &RemovalWorker::removalFinished, this, [&](const RemovalResult &result) {
        results << result;
        threads << QThread::currentThreadId();
    });
    worker.start(job(QSize(160, 90), QRect(70, 10, 12, 70), restoreSize));
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 20000);

    const RemovalResult &result = results.first();
    QCOMPARE(int(result.outcome), int(RemovalResult::Removed));
    QCOMPARE(result.image.size(), size);
    QCOMPARE(result.importantBounds.size(), QSize(10, 10));
    // Delivered on this thread, rising from the start toward the end.
    QVERIFY(std::all_of(threads.cbegin(), threads.cend(),
                        [](Qt::HANDLE id) { return id == QThread::currentThreadId(); }));
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.first(), 0);
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    // The last report lies between 91 and 99: the end itself is told by removalFinished, not by a
    // report of 100.
    QVERIFY(values.last() > 90 && values.last() < 100);
}

void RemovalWorkerTest::cancelBeforeTheRun()
{
    RemovalWorker worker;
    SignalRecorder finished(&worker, &RemovalWorker::removalFinished);
    // A cancel left over from before does not stop the next run.
    worker.cancel();
    worker.start(job(QSize(60, 40), QRect(20, 0, 5, 40)));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    // The first at(0) picks the emission, the second its argument.
    QCOMPARE(int(finished.at(0).at(0).value<RemovalResult>().outcome),
             int(RemovalResult::Removed));

    // One that comes after the start but before any carving stops it.
    worker.waitUntilIdle();
    // A far larger job than the one above, so that it is not over before the cancel on the next
    // line.
    worker.start(job(QSize(600, 400), QRect(200, 0, 50, 400)));
    worker.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QCOMPARE(int(finished.at(1).at(0).value<RemovalResult>().outcome),
             int(RemovalResult::Canceled));
}

void RemovalWorkerTest::cancelsAtRandomMoments()
{
    const RemovalJob jobs[] = {job(QSize(48, 40), QRect(20, 5, 6, 30)),
                               job(QSize(48, 40), QRect(5, 20, 40, 4), false)};
    RemovalWorker worker;
    QList<RemovalResult> results;
    connect(&worker, &RemovalWorker::removalFinished, this,
            [&](const RemovalResult &result) { results << result; });
    QElapsedTimer timer;
    timer.start();
    worker.start(jobs[0]);
    // Timed without the event loop, so runTime covers the run and not the delivery of its result.
    QVERIFY(worker.waitUntilIdle(30000));
    const qint64 runTime = timer.nsecsElapsed();

    QRandomGenerator random(6);
    int cancelled = 0;
    for (int run = 0; run < 300; ++run) {
        // Delays reach a fifth past the measured time, so some cancels may come after the run has
        // ended: 10 ms measured gives delays from 0 to just under 12 ms.
        const qint64 delay = qint64(random.bounded(1.2 * double(runTime)));
        worker.start(jobs[run % 2]);
        timer.start();
        // Spins because a sleep could overshoot delays this short.
        while (timer.nsecsElapsed() < delay) {
        }
        worker.cancel();
        QVERIFY(worker.waitUntilIdle(30000));
    }
    // One result for the timed run and one for each of the 300, cancelled or not.
    QTRY_COMPARE(results.size(), 301);
    for (int run = 0; run < 300; ++run) {
        // Skips the timed run, so the parity of run still tells which job a result belongs to.
        const RemovalResult &result = results.at(run + 1);
        if (result.outcome == RemovalResult::Canceled) {
            QVERIFY(result.image.isNull());
            ++cancelled;
            continue;
        }
        QCOMPARE(int(result.outcome), int(RemovalResult::Removed));
        // The odd runs lose the 4 marked rows for good: 40 - 4 = 36.
        QCOMPARE(result.image.size(), run % 2 ? QSize(48, 36) : QSize(48, 40));
        QCOMPARE(result.importantLayer.size(), result.image.size());
    }
    qInfo("%d of 300 runs cancelled", cancelled);
    QVERIFY(cancelled > 0);
}

void RemovalWorkerTest::destroyingItStopsTheRun()
{
    auto *worker = new RemovalWorker;
    SignalRecorder progress(worker, &RemovalWorker::progress);
    // Heard on the worker's thread: the queued delivery dies with the worker.
    std::atomic<int> outcome{-1};
    connect(worker, &RemovalWorker::removalFinished, worker,
            [&](const RemovalResult &result) { outcome = result.outcome; }, Qt::DirectConnection);
    worker->start(job(QSize(800, 500), QRect(300, 0, 80, 500)));
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);
    // The outcome is read straight after this without a wait, so the destructor has to see the run
    // ended and its signal emitted before it returns.
    delete worker;
    // Stopped between two seams, not carved to the end.
    QCOMPARE(outcome.load(), int(RemovalResult::Canceled));
}

MORPHANE_WINDOW_FREE_TEST_MAIN(RemovalWorkerTest)
#include "tst_removalworker.moc"
