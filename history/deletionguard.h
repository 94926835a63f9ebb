#ifndef DELETIONGUARD_H
#define DELETIONGUARD_H

#include <QString>

// The one way the history removes anything. Before it removes a file or a
// folder it proves that the program made it: the path is absolute, clean,
// strictly inside the history root and reached from there without a
// symbolic link, and the folder carries the marker written when the program
// made it. Inside such a folder only the names the history and the recovery
// files use are removed; anything else stays, and so does the folder then.
// Whatever fails the proof is refused with its reason and left untouched.
class DeletionGuard
{
public:
    // What a removal did: done (including "there was nothing"), or refused
    // or failed, with the reason.
    class Result
    {
    public:
        static Result done();
        static Result refused(const QString &reason);

        bool isDone() const;
        QString reason() const;

    private:
        explicit Result(const QString &reason);
        QString why;
    };

    // The file that tells a folder of the program's own from any other.
    static const QString markerName;

    // A guard that refuses everything.
    DeletionGuard() = default;
    // A guard for the folders inside root, an absolute path.
    explicit DeletionGuard(const QString &root);

    QString root() const;

    // Makes the folder path, whose parent must exist, and marks it as the
    // program's own; 0, or the system's error number (errno). A folder that
    // cannot be marked is not left behind.
    int makeFolder(const QString &path) const;

    // Removes the file name of folder; the name must be one the program
    // writes, and not the marker.
    Result removeFile(const QString &folder, const QString &name) const;
    // Removes folder: the files of the program's names in it, its own
    // sub-folders in the same way, then the marker and the folder. A folder
    // holding anything else keeps that, its marker and itself.
    Result removeFolder(const QString &folder) const;
    // Done when folder is one whose files removeFolder would remove.
    Result checkFolder(const QString &folder) const;

    // A name of the files the history and the recovery files are made of.
    static bool isOwnFileName(const QString &name);

private:
    Result checkPath(const QString &path) const;
    Result removeEntries(const QString &folder) const;
    bool isOldLayout(const QString &folder) const;

    QString rootPath;
};

#endif
