#ifndef RECOVERYWRITER_H
#define RECOVERYWRITER_H

#include "latestrequestworker.h"
#include "recoveryfolder.h"

#include <optional>

class HistoryFolder;

// What the recovery thread does next: first remove what it wrote, when the
// document was closed or saved away, then write the state, if any.
struct RecoveryWrite
{
    std::optional<RecoveryState> state;
    bool clear = false;
};

// Keeps a document recoverable without holding up the window: each state
// handed over is written into the recovery folder on a thread of its own.
// A state handed over while another is written replaces any that waits, so
// only the latest finished edit is written next. Without a valid history
// folder it keeps nothing: no thread, nothing written, nothing removed.
class RecoveryWriter : public LatestRequestWorker<RecoveryWrite>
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

private:
    // A state handed over is written or replaced by a newer one, never
    // dropped half-way: the files must follow the document.
    using LatestRequestWorker::cancel;

    void work(RecoveryWrite write) override;

    const bool enabled;
    // The thread's own.
    RecoveryFolder folder;
};

#endif
