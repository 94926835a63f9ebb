#include "decodingwatch.h"

#include "librarymessages.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// A standard mutex: ThreadSanitizer sees its locking, which a contended
// QMutex does in code of Qt's it does not watch.
std::mutex installation;
int watches = 0;
std::atomic<QtMessageHandler> previous{nullptr};
thread_local bool watching = false;
thread_local bool sawTruncation = false;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (watching) {
        // "Premature end of JPEG file" or "... premature end of data
        // segment"; other libjpeg warnings (extraneous bytes and the like)
        // come from files that still decode completely.
        if (message.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            sawTruncation = true;
        // The libraries' messages stay off the terminal, whatever handler
        // is below.
        LibraryMessages::handle(type, context, message);
        return;
    }
    // Other threads' messages go where they would without the watch; Qt's
    // default handler would write them onto the silenced standard error.
    const QtMessageHandler next = previous;
    (next ? next : &LibraryMessages::handle)(type, context, message);
}

#ifdef Q_OS_UNIX

// While the libraries are silenced: the standard error as it was.
int keptError = -1;

void silenceErrors()
{
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (quiet < 0 || kept < 0) {
        for (const int descriptor : {quiet, kept}) {
            if (descriptor >= 0)
                close(descriptor);
        }
        return;
    }
    std::fflush(stderr);
    dup2(quiet, STDERR_FILENO);
    close(quiet);
    keptError = kept;
}

void restoreErrors()
{
    if (keptError < 0)
        return;
    dup2(keptError, STDERR_FILENO);
    close(keptError);
    keptError = -1;
}

#else

// Elsewhere the libraries' own lines are left as they come.
void silenceErrors() {}
void restoreErrors() {}

#endif

} // namespace

DecodingWatch::DecodingWatch()
{
    sawTruncation = false;
    watching = true;
    std::lock_guard<std::mutex> lock(installation);
    if (watches++ == 0) {
        previous = qInstallMessageHandler(&handle);
        silenceErrors();
    }
}

DecodingWatch::~DecodingWatch()
{
    watching = false;
    std::lock_guard<std::mutex> lock(installation);
    if (--watches == 0) {
        restoreErrors();
        qInstallMessageHandler(previous);
    }
}

bool DecodingWatch::truncated() const
{
    return sawTruncation;
}

FILE *DecodingWatch::programErrors()
{
#ifdef Q_OS_UNIX
    static FILE *const errors = [] {
        std::lock_guard<std::mutex> lock(installation);
        const int source = keptError >= 0 ? keptError : STDERR_FILENO;
        const int own = fcntl(source, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        FILE *stream = own < 0 ? nullptr : fdopen(own, "w");
        if (!stream) {
            if (own >= 0)
                close(own);
            return stderr;
        }
        setvbuf(stream, nullptr, _IONBF, 0);
        return stream;
    }();
    return errors;
#else
    return stderr;
#endif
}
