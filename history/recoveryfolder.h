#ifndef RECOVERYFOLDER_H
#define RECOVERYFOLDER_H

#include "deletionguard.h"
#include "recoveryreading.h"
#include "recoverystate.h"

#include <QString>

#include <functional>

// The files that keep a document recoverable, in a folder of their own: the
// image (only when it is not its source file as read, and written once per
// image), a PNG piece of each mark layer, and a small state file naming
// them, written last. Every file is written whole or not at all
// (QSaveFile), and files of an earlier state are removed only once the new
// state file is in place, so that a process killed at any moment leaves a
// complete earlier or later state. Everything is made and removed through
// the guard of the history folder that holds it.
class RecoveryFolder
{
public:
    RecoveryFolder(const QString &path, const DeletionGuard &guard);

    // False when a file could not be written; the state written before
    // stays.
    bool write(const RecoveryState &state);
    // Removes the folder and its files: nothing to recover any more.
    DeletionGuard::Result clear();

    // What the folder at path still holds of the state kept there.
    static RecoveryReading read(const QString &path);

    // For tests: runs on the writing thread when the data files of a state
    // are written and its state file is not yet.
    static void setBeforeStateHook(const std::function<void()> &hook);

private:
    QString folder;
    DeletionGuard guard;
    QString imageFile;
    qint64 imageKey = 0;
    quint64 serial = 0;
};

#endif
