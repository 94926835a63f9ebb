#include "librarymessages.h"

#include "decodingwatch.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> keeping{false};
// A standard mutex, as for every lock the jobs' threads share: the thread
// sanitizer sees its locking.
std::mutex keptLock;
std::vector<LibraryMessages::Message> kept;
thread_local QString currentPicture;

} // namespace

QtMessageHandler LibraryMessages::install(bool keep)
{
    keeping = keep;
    return qInstallMessageHandler(&LibraryMessages::handle);
}

std::vector<LibraryMessages::Message> LibraryMessages::taken()
{
    std::vector<Message> messages;
    std::lock_guard<std::mutex> lock(keptLock);
    messages.swap(kept);
    return messages;
}

void LibraryMessages::handle(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (type == QtFatalMsg || context.file) {
        // The standard error as the process got it: a library may have it
        // silenced while it decodes.
        const QString line = qFormatLogMessage(type, context, message) + QLatin1Char('\n');
        std::fputs(line.toLocal8Bit().constData(), DecodingWatch::programErrors());
        return;
    }
    if (!keeping)
        return;
    std::lock_guard<std::mutex> lock(keptLock);
    kept.push_back({currentPicture, message});
}

LibraryMessages::Picture::Picture(const QString &name) : outer(currentPicture)
{
    currentPicture = name;
}

LibraryMessages::Picture::~Picture()
{
    currentPicture = outer;
}
