#ifndef HISTORYFILE_H
#define HISTORYFILE_H

#include <QString>

#include <functional>

class QIODevice;

// A file of the undo history in the system's temporary folder. It is written
// once and closed at once, so that a history of any length holds no open
// descriptors; it is opened again only while it is read, and removed with
// its owner. A file that could not be created or written holds nothing:
// every read of it fails.
class HistoryFile
{
public:
    // Creates the file and lets write fill it; write returns false when it failed.
    explicit HistoryFile(const std::function<bool(QIODevice *)> &write);
    ~HistoryFile();
    HistoryFile(const HistoryFile &) = delete;
    HistoryFile &operator=(const HistoryFile &) = delete;

    // Opens the file for reading and lets read take what it needs; false
    // when the file holds nothing, cannot be opened or read returns false.
    bool read(const std::function<bool(QIODevice *)> &read) const;
    // Empty when the file holds nothing.
    QString path() const;

private:
    QString filePath;
};

#endif
