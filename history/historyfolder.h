#ifndef HISTORYFOLDER_H
#define HISTORYFOLDER_H

#include "deletionguard.h"

#include <QString>

#include <memory>
#include <vector>

class QByteArray;
class QFileDevice;
class QLockFile;

// The folder of this process's undo history and recovery files, under the
// user's cache folder (or the temporary folder), locked so that two running
// instances never touch each other's files. Removed with the object, through
// its guard: a clean exit leaves nothing behind. The folder of a process
// that died is found by its stale lock (claimStale). When the folder cannot
// be made, the object is not valid and tells why: the history then stays in
// memory and nothing is written or removed anywhere.
//
// It also keeps the books of the history: the bytes on disk stay within
// diskLimit, the undo data of image changes kept in memory (when the disk
// refused it) within memoryAllowance.
class HistoryFolder
{
public:
    static constexpr qint64 diskLimit = qint64(2) << 30;
    static constexpr qint64 memoryAllowance = qint64(512) << 20;

    // Why a folder of a process that died is kept out of the way: its files
    // cannot be read, or they were discarded and cannot be removed.
    enum class SetAside { Damaged, Discarded };

    // A folder of a process that is no longer running, locked by this one
    // until it is released or removed.
    class Claim
    {
    public:
        Claim(const QString &path, std::unique_ptr<QLockFile> lock, const DeletionGuard &guard);
        ~Claim();
        Claim(Claim &&) noexcept;
        Claim &operator=(Claim &&) noexcept;
        QString path() const;
        QString recoveryPath() const;
        // Removes the folder through the guard, then lets go of its lock.
        DeletionGuard::Result remove();
        // Renames the folder so that no later start claims it again and
        // releases it: the files stay for the user. Returns the new path,
        // or an empty string when the folder cannot be renamed (it stays
        // claimed then).
        QString setAside(SetAside why);

    private:
        QString folderPath;
        std::unique_ptr<QLockFile> lock;
        DeletionGuard guard;
    };

    // Creates and locks a folder of its own under root/history; it becomes
    // the current one for as long as it lives.
    explicit HistoryFolder(const QString &root = defaultRoot());
    ~HistoryFolder();
    HistoryFolder(const HistoryFolder &) = delete;
    HistoryFolder &operator=(const HistoryFolder &) = delete;

    // The user's cache folder, or the temporary folder when there is none.
    static QString defaultRoot();
    // The folder made last and still alive; without one (a test of a single
    // command), one under the default root made on first use.
    static HistoryFolder &current();
    // The folders under root/history whose process has died, each locked
    // for this process, newest first; none when this process could not make
    // its own folder there.
    static std::vector<Claim> claimStale(const QString &root = defaultRoot());

    bool isValid() const;
    // Why the folder is not valid: the folder at fault, and the reason in a
    // few words ("permission denied"); both empty when it is valid.
    QString problemPath() const;
    QString problem() const;
    QString path() const;
    // The guard of every removal under root/history.
    const DeletionGuard &guard() const;
    // Where the recovery files of the folder at path live.
    static QString recoveryPathOf(const QString &path);
    QString recoveryPath() const;

    // Writes bytes into a new file of the folder and returns its path, or
    // an empty string when the disk limit or the disk refused them; nothing
    // is left of a refused file.
    QString store(const QByteArray &bytes);
    // Removes a file that store wrote and gives its room back.
    void remove(const QString &path, qint64 bytes);
    bool hasDiskRoomFor(qint64 bytes) const;
    qint64 bytesOnDisk() const;
    // Memory for undo data the disk refused.
    bool reserveMemory(qint64 bytes);
    void releaseMemory(qint64 bytes);

    // The one place where history and recovery bytes reach the disk: false
    // unless every byte was written into the open file and flushed.
    static bool writeChecked(QFileDevice *file, const QByteArray &bytes);
    // For tests: the disk takes only this many more bytes, of history and
    // recovery files alike, and then reports itself full; -1 lifts the limit.
    static void setWriteBudget(qint64 bytes);

private:
    bool makePath(const QString &path);
    bool fail(const QString &path, int error);

    QString folder;
    DeletionGuard folderGuard;
    QString problemFolder;
    int problemCode = 0;
    std::unique_ptr<QLockFile> lock;
    qint64 diskUsed = 0;
    qint64 memoryUsed = 0;
    quint64 fileCount = 0;
    HistoryFolder *previous;
};

#endif
