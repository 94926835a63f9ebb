#ifndef RECOVERYWRITER_H
#define RECOVERYWRITER_H

#include "recoveryfolder.h"

#include <QThread>

#include <condition_variable>
#include <mutex>
#include <optional>

class HistoryFolder;

// Keeps a document recoverable without holding up the window: each state
// handed over is written into the recovery folder on a thread of its own.
// A state handed over while another is written replaces any that waits, so
// only the latest finished edit is written next. Without a valid history
// folder it keeps nothing: no thread, nothing written, nothing removed.
class RecoveryWriter : public QThread
{
    Q_OBJECT

public:
    explicit RecoveryWriter(const HistoryFolder &history, QObject *parent = nullptr);
    ~RecoveryWriter() override;

    // The state after a finished edit; taken by value.
    void keep(const RecoveryState &state);
    // Drops any waiting state and removes what was written: the document
    // is closed or saved away for good.
    void discard();
    // Waits until every state handed over has been written or dropped.
    void waitUntilWritten();

protected:
    void run() override;

private:
    const bool enabled;
    RecoveryFolder folder;
    // The standard library's locks: ThreadSanitizer sees through them.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<RecoveryState> waiting;
    bool clearWaiting = false;
    bool busy = false;
    bool stopping = false;
};

#endif
