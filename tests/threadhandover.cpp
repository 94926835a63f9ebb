#include "threadhandover.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

#if defined(__SANITIZE_THREAD__)

#include <dlfcn.h>

#include <mutex>

// Qt's hook for watching every signal emission (what QTest's -vs option
// uses), exported by Qt Core.
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int index, void **arguments);
    using EndCallback = void (*)(QObject *caller, int index);
    BeginCallback signalBegin;
    BeginCallback slotBegin;
    EndCallback signalEnd;
    EndCallback slotEnd;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callbacks);

extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
extern "C" void AnnotateIgnoreSyncBegin(const char *file, int line);
extern "C" void AnnotateIgnoreSyncEnd(const char *file, int line);

namespace {

// A thread other than the main one emits under this lock and releases what
// it did, the queued call's copied arguments included, before it lets go.
std::recursive_mutex emitting;
char handOver;

bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

void emissionBegins(QObject *, int, void **)
{
    if (!onMainThread())
        emitting.lock();
}

void emissionEnds(QObject *, int)
{
    if (!onMainThread()) {
        __tsan_release(&handOver);
        emitting.unlock();
    }
}

// The main thread waits for an emission half-way through to end, without
// that wait ordering anything either way, and takes what the emissions
// released: the order runs from the worker to the main thread only, so a
// race of the main thread's with a worker's later access is still seen.
// The main thread never takes the lock while it emits, since its slots may
// wait for a worker that is about to emit.
void handedOver()
{
    AnnotateIgnoreSyncBegin(__FILE__, __LINE__);
    emitting.lock();
    emitting.unlock();
    AnnotateIgnoreSyncEnd(__FILE__, __LINE__);
    __tsan_acquire(&handOver);
}

QSignalSpyCallbackSet callbacks{emissionBegins, nullptr, emissionEnds, nullptr};

// Qt's own definition of a function this program defines over it.
template <typename Function>
Function qtDefinition(const char *symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

// Calls from the program and its tests come here rather than to Qt's. A
// thread emits finished() before it counts as ended.
bool QThread::wait(QDeadlineTimer deadline)
{
    using Wait = bool (*)(QThread *, QDeadlineTimer);
    static const Wait qtWait = qtDefinition<Wait>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qtWait(this, deadline);
    if (ended)
        handedOver();
    return ended;
}

bool QThread::wait(unsigned long time)
{
    using Wait = bool (*)(QThread *, unsigned long);
    static const Wait qtWait = qtDefinition<Wait>("_ZN7QThread4waitEm");
    const bool ended = qtWait(this, time);
    if (ended)
        handedOver();
    return ended;
}

void ThreadHandOver::install()
{
    qt_register_signal_spy_callbacks(&callbacks);
    QCoreApplication::instance()->installEventFilter(new ThreadHandOver);
}

bool ThreadHandOver::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MetaCall)
        handedOver();
    return false;
}

#else

void ThreadHandOver::install()
{
}

bool ThreadHandOver::eventFilter(QObject *, QEvent *)
{
    return false;
}

#endif
