// The shape every worker thread shares, on a worker of its own whose jobs
// the test holds at a gate: the latest request wins, a cancel stops the job
// in progress and the waiting one but not a later one, destruction joins.

#include "testenvironment.h"

#include "latestrequestworker.h"
#include "signalrecorder.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace {

// The numbers of the jobs a recorder heard of, in order.
QList<int> jobsOf(const SignalRecorder &recorder)
{
    QList<int> jobs;
    for (const QVariantList &arguments : recorder)
        jobs << arguments.at(0).toInt();
    return jobs;
}

} // namespace

// Its jobs are numbers. Each waits at the gate until the test opens it, or
// until it is cancelled, which it looks at every millisecond as a carving
// does between two seams.
class GatedWorker : public LatestRequestWorker<int>
{
    Q_OBJECT

public:
    GatedWorker() : LatestRequestWorker(QThread::InheritPriority, nullptr) {}
    ~GatedWorker() override { quitAndJoin(); }

    void request(int job)
    {
        const std::lock_guard<std::mutex> locker(mutex);
        post(job);
    }
    void drop()
    {
        const std::lock_guard<std::mutex> locker(mutex);
        dropWaiting();
    }
    void setGateOpen(bool open)
    {
        const std::lock_guard<std::mutex> locker(gateMutex);
        gateOpen = open;
        gateChanged.notify_all();
    }

    // Set when a job leaves work(), on the worker's thread.
    std::atomic<int> lastEnded{0};

signals:
    void began(int job);
    void ended(int job, bool cancelled);

private:
    void work(int job) override
    {
        emit began(job);
        {
            std::unique_lock<std::mutex> locker(gateMutex);
            while (!gateOpen && !jobCancel.isRequested())
                gateChanged.wait_for(locker, std::chrono::milliseconds(1));
        }
        emit ended(job, jobCancel.isRequested());
        lastEnded = job;
    }

    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateOpen = false;
};

class WorkerThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheFirstRequest();
    void latestRequestWins();
    void droppedRequestNeverBegins();
    void cancelStopsTheRunningAndTheWaitingJob();
    void cancelSparesALaterRequest_data();
    void cancelSparesALaterRequest();
    void waitsUntilIdle();
    void destructionJoinsTheRunningJob();
};

void WorkerThreadTest::startsOnTheFirstRequest()
{
    GatedWorker worker;
    QVERIFY(!worker.isRunning());
    QVERIFY(worker.isIdle());
    QVERIFY(worker.waitUntilIdle(0));
    worker.setGateOpen(true);
    SignalRecorder ended(&worker, &GatedWorker::ended);
    worker.request(1);
    QVERIFY(worker.isRunning());
    QTRY_COMPARE(jobsOf(ended), QList<int>{1});
    // The thread waits for the next request rather than ending.
    QVERIFY(worker.waitUntilIdle(10000));
    QVERIFY(worker.isRunning());
}

void WorkerThreadTest::latestRequestWins()
{
    GatedWorker worker;
    SignalRecorder began(&worker, &GatedWorker::began);
    SignalRecorder ended(&worker, &GatedWorker::ended);
    worker.request(1);
    QTRY_COMPARE(jobsOf(began), QList<int>{1});
    worker.request(2);
    worker.request(3);
    worker.request(4);
    worker.setGateOpen(true);
    QVERIFY(worker.waitUntilIdle(10000));
    QTRY_COMPARE(jobsOf(ended), (QList<int>{1, 4}));
    QCOMPARE(jobsOf(began), (QList<int>{1, 4}));
    for (const QVariantList &arguments : ended)
        QVERIFY(!arguments.at(1).toBool());
}

void WorkerThreadTest::droppedRequestNeverBegins()
{
    GatedWorker worker;
    SignalRecorder began(&worker, &GatedWorker::began);
    worker.request(1);
    QTRY_COMPARE(jobsOf(began), QList<int>{1});
    worker.request(2);
    worker.drop();
    QVERIFY(!worker.isIdle());
    worker.setGateOpen(true);
    QVERIFY(worker.waitUntilIdle(10000));
    QCOMPARE(worker.lastEnded.load(), 1);
    // A request after the drop is carried out as usual.
    worker.request(3);
    QTRY_COMPARE(worker.lastEnded.load(), 3);
    QTRY_COMPARE(jobsOf(began), (QList<int>{1, 3}));
}

void WorkerThreadTest::cancelStopsTheRunningAndTheWaitingJob()
{
    GatedWorker worker;
    SignalRecorder began(&worker, &GatedWorker::began);
    SignalRecorder ended(&worker, &GatedWorker::ended);
    worker.request(1);
    QTRY_COMPARE(jobsOf(began), QList<int>{1});
    worker.request(2);
    worker.cancel();
    // The gate stays shut: only the cancel lets them end.
    QVERIFY(worker.waitUntilIdle(10000));
    QTRY_COMPARE(jobsOf(ended), (QList<int>{1, 2}));
    QVERIFY(ended.at(0).at(1).toBool());
    QVERIFY(ended.at(1).at(1).toBool());
}

void WorkerThreadTest::cancelSparesALaterRequest_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("waiting");

    QTest::newRow("idle worker") << false << false;
    QTest::newRow("after a cancelled job") << true << false;
    // The later request replaces the cancelled one that waits.
    QTest::newRow("replacing a cancelled request") << true << true;
}

void WorkerThreadTest::cancelSparesALaterRequest()
{
    QFETCH(bool, running);
    QFETCH(bool, waiting);

    GatedWorker worker;
    SignalRecorder began(&worker, &GatedWorker::began);
    SignalRecorder ended(&worker, &GatedWorker::ended);
    if (running) {
        worker.request(1);
        QTRY_COMPARE(jobsOf(began), QList<int>{1});
    }
    if (waiting)
        worker.request(2);
    worker.cancel();
    worker.request(3);
    QTRY_VERIFY(jobsOf(began).contains(3));
    // Held at the gate: nothing cancelled it.
    QVERIFY(!worker.isIdle());
    QVERIFY(!worker.waitUntilIdle(20));
    worker.setGateOpen(true);
    QVERIFY(worker.waitUntilIdle(10000));
    QTRY_VERIFY(jobsOf(ended).contains(3));
    QVERIFY(!ended.last().at(1).toBool());
    QVERIFY(!jobsOf(began).contains(2));
    QCOMPARE(ended.size(), running ? 2 : 1);
}

void WorkerThreadTest::waitsUntilIdle()
{
    GatedWorker worker;
    worker.request(1);
    QVERIFY(!worker.isIdle());
    QVERIFY(!worker.waitUntilIdle(0));
    QVERIFY(!worker.waitUntilIdle(20));
    worker.request(2);
    // From another thread, as a window waits while a dialog is shown.
    std::atomic<bool> idle{false};
    std::unique_ptr<QThread> waiter(QThread::create([&] { idle = worker.waitUntilIdle(10000); }));
    waiter->start();
    QVERIFY(!idle);
    worker.setGateOpen(true);
    QVERIFY(waiter->wait(10000));
    QVERIFY(idle);
    QVERIFY(worker.isIdle());
    QCOMPARE(worker.lastEnded.load(), 2);
}

void WorkerThreadTest::destructionJoinsTheRunningJob()
{
    auto *worker = new GatedWorker;
    SignalRecorder began(worker, &GatedWorker::began);
    // Heard on the worker's thread: the queued delivery dies with the worker.
    std::atomic<int> endedCancelled{0};
    connect(worker, &GatedWorker::ended, worker,
            [&](int job, bool cancelled) { endedCancelled = cancelled ? job : -job; },
            Qt::DirectConnection);
    worker->request(1);
    QTRY_COMPARE(jobsOf(began), QList<int>{1});
    worker->request(2);
    delete worker;
    // The running job was cancelled and had ended; the waiting one never
    // began.
    QCOMPARE(endedCancelled.load(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(jobsOf(began), QList<int>{1});
}

MORPHANE_WINDOW_FREE_TEST_MAIN(WorkerThreadTest)
#include "tst_workerthread.moc"
