#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

// Records the emissions of one signal, each as the list of its arguments,
// like QSignalSpy, but on the test's own thread: Qt 5's QSignalSpy appends
// on the emitting thread while the test reads on its own, unguarded. Here
// every emission is queued to the recorder and recorded when the test's
// thread handles its events (QTRY_*, wait()), so what a worker thread sent
// is read without a race, and whatever the worker wrote before it emitted
// is complete by then.

#include <QList>
#include <QObject>
#include <QThread>
#include <QVariant>
#include <QtTest>

#include <type_traits>

class SignalRecorder : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Owner, typename... Arguments>
    SignalRecorder(const Sender *sender, void (Owner::*signal)(Arguments...))
    {
        connect(sender, signal, this, [this](Arguments... arguments) {
            record(QVariantList{QVariant::fromValue(std::decay_t<Arguments>(arguments))...});
        }, Qt::QueuedConnection);
    }

    // A thread's end (QThread::finished carries a private argument that
    // has no place in the record).
    explicit SignalRecorder(const QThread *thread)
    {
        connect(thread, &QThread::finished, this, [this] { record({}); }, Qt::QueuedConnection);
    }

    // True once another emission is recorded within timeout milliseconds.
    bool wait(int timeout = 5000)
    {
        const int before = size();
        return QTest::qWaitFor([&] { return size() > before; }, timeout);
    }

private:
    void record(const QVariantList &arguments)
    {
        append(arguments);
    }
};

#endif
