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

#if defined(__SANITIZE_THREAD__)
#define MORPHANE_TSAN_HANDOVER 1
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif

class SignalRecorder : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Owner, typename... Arguments>
    SignalRecorder(const Sender *sender, void (Owner::*signal)(Arguments...))
    {
        announceOnEmittingThread(sender, signal);
        connect(sender, signal, this, [this](Arguments... arguments) {
            record(QVariantList{QVariant::fromValue(std::decay_t<Arguments>(arguments))...});
        }, Qt::QueuedConnection);
    }

    // A thread's end (QThread::finished carries a private argument that
    // has no place in the record).
    explicit SignalRecorder(const QThread *thread)
    {
        announceOnEmittingThread(thread, &QThread::finished);
        connect(thread, &QThread::finished, this, [this] { record({}); }, Qt::QueuedConnection);
    }

    // True once another emission is recorded within timeout milliseconds.
    bool wait(int timeout = 5000)
    {
        const int before = size();
        return QTest::qWaitFor([&] { return size() > before; }, timeout);
    }

private:
    // ThreadSanitizer does not see the hand-over through Qt's event queue
    // (Qt's own locking is not instrumented): the emitting thread releases
    // at the emission, the recorder acquires when it records.
    template <typename Sender, typename Signal>
    void announceOnEmittingThread(const Sender *sender, Signal signal)
    {
#ifdef MORPHANE_TSAN_HANDOVER
        connect(sender, signal, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
#else
        Q_UNUSED(sender)
        Q_UNUSED(signal)
#endif
    }

    void record(const QVariantList &arguments)
    {
#ifdef MORPHANE_TSAN_HANDOVER
        __tsan_acquire(this);
#endif
        append(arguments);
    }
};

#endif
