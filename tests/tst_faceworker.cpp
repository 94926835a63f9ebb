// The face finder's thread: the heads come back on the thread the worker
// belongs to, and a search that is cancelled or replaced never delivers,
// although the detector cannot stop half-way.

#include "testenvironment.h"

#include "facesfixtures.h"
#include "faceworker.h"

class FaceWorkerTest : public QObject
{
    Q_OBJECT

public:
    enum Cancel { WhileItSearches, AfterItSent, BeforeItBegins };
    Q_ENUM(Cancel)

private slots:
    void init();

    void deliversTheHeads();
    void cancelledSearchDeliversNothing_data();
    void cancelledSearchDeliversNothing();
    void replacedSearchDeliversNothing();

private:
    void listen(FaceWorker &worker);
    // What the worker still has to deliver, now that it is idle.
    void settle(FaceWorker &worker);

    QList<int> delivered;
    bool elsewhere = false;
};

void FaceWorkerTest::init()
{
    delivered.clear();
    elsewhere = false;
}

void FaceWorkerTest::listen(FaceWorker &worker)
{
    const QThread *own = QThread::currentThread();
    // Direct: it must come on this thread by itself.
    connect(&worker, &FaceWorker::headsFound, this, [this, own](const QVector<QPolygon> &heads) {
        elsewhere = elsewhere || QThread::currentThread() != own;
        delivered << heads.size();
    }, Qt::DirectConnection);
}

void FaceWorkerTest::settle(FaceWorker &worker)
{
    QVERIFY(worker.waitUntilIdle(120000));
    // Whatever it sent before it went idle is posted to this thread by now.
    QCoreApplication::processEvents();
}

void FaceWorkerTest::deliversTheHeads()
{
    FaceWorker worker;
    listen(worker);
    worker.start(photo(couplePhoto()));
    QTRY_COMPARE_WITH_TIMEOUT(delivered, QList<int>{2}, 120000);
    QVERIFY(!elsewhere);
}

void FaceWorkerTest::cancelledSearchDeliversNothing_data()
{
    QTest::addColumn<Cancel>("when");

    QTest::newRow("while it searches") << WhileItSearches;
    QTest::newRow("after it sent its result") << AfterItSent;
    QTest::newRow("before it begins") << BeforeItBegins;
}

// Every search costs alike, whatever the picture's size: the ones whose
// result only has to be missed look at no picture at all, and deliver an
// empty list where they should not.
void FaceWorkerTest::cancelledSearchDeliversNothing()
{
    QFETCH(Cancel, when);

    FaceWorker worker;
    listen(worker);
    if (when == AfterItSent) {
        worker.start(QImage());
        QVERIFY(worker.waitUntilIdle(120000));
    } else {
        worker.start(photo(groupPhoto()));
        // The first search holds the thread: this one waits.
        if (when == BeforeItBegins)
            worker.start(QImage());
    }
    worker.cancel();
    // A search asked for after the cancel delivers its own result, once the
    // cancelled one, if still running, has ended.
    worker.start(photo(couplePhoto()));
    settle(worker);
    QCOMPARE(delivered, QList<int>{2});
    QVERIFY(!elsewhere);
}

void FaceWorkerTest::replacedSearchDeliversNothing()
{
    FaceWorker worker;
    listen(worker);
    worker.start(photo(groupPhoto()));
    worker.start(photo(couplePhoto()));
    settle(worker);
    QCOMPARE(delivered, QList<int>{2});

    // Replaced after it sent its result, it still delivers nothing.
    worker.start(QImage());
    QVERIFY(worker.waitUntilIdle(120000));
    worker.start(photo(couplePhoto()));
    settle(worker);
    QCOMPARE(delivered, (QList<int>{2, 2}));
    QVERIFY(!elsewhere);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(FaceWorkerTest)
#include "tst_faceworker.moc"
