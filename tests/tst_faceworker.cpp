// The face finder's thread: the heads come back on the thread the worker
// belongs to, and a search that is cancelled or replaced never delivers,
// although the detector cannot stop half-way.

#include "testenvironment.h"

#include "facesfixtures.h"
#include "faceworker.h"

namespace {

QImage photo(const LabelledPhoto &labelled)
{
    return QImage(facesDataPath(labelled.name)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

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
    // The next search, on the same thread, delivers too.
    worker.start(photo(groupPhoto()));
    QTRY_COMPARE_WITH_TIMEOUT(delivered, (QList<int>{2, 6}), 120000);
    QVERIFY(!elsewhere);
}

void FaceWorkerTest::cancelledSearchDeliversNothing_data()
{
    QTest::addColumn<Cancel>("when");

    QTest::newRow("while it searches") << WhileItSearches;
    QTest::newRow("after it sent its result") << AfterItSent;
    QTest::newRow("before it begins") << BeforeItBegins;
}

void FaceWorkerTest::cancelledSearchDeliversNothing()
{
    QFETCH(Cancel, when);

    FaceWorker worker;
    listen(worker);
    if (when == BeforeItBegins) {
        // The first search holds the thread: the second one waits.
        worker.start(photo(groupPhoto()));
        worker.start(photo(couplePhoto()));
    } else {
        worker.start(photo(couplePhoto()));
    }
    if (when == AfterItSent)
        QVERIFY(worker.waitUntilIdle(120000));
    worker.cancel();
    settle(worker);
    QVERIFY(delivered.isEmpty());

    // A search asked for after the cancel delivers its own heads.
    worker.start(photo(groupPhoto()));
    QTRY_COMPARE_WITH_TIMEOUT(delivered, QList<int>{6}, 120000);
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
    worker.start(photo(groupPhoto()));
    QVERIFY(worker.waitUntilIdle(120000));
    worker.start(photo(couplePhoto()));
    settle(worker);
    QCOMPARE(delivered, (QList<int>{2, 2}));
    QVERIFY(!elsewhere);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(FaceWorkerTest)
#include "tst_faceworker.moc"
