#ifndef HISTORYFILE_H
#define HISTORYFILE_H

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The undo data of one command, in a file of the history folder. It is
// written once and closed at once, so that a history of any length holds no
// open descriptors; it is opened again only while it is read, and removed
// with its owner. When the disk refuses it (full, or the history's disk
// limit reached), the data stays in memory instead: always for marks, which
// are small, and for an image only within the history's memory allowance.
// Data kept nowhere makes every read fail; isKept tells beforehand.
class HistoryFile
{
public:
    enum Kind { Marks, Image };

    // Lets write fill the data; write returns false when it failed.
    HistoryFile(const std::function<bool(QIODevice *)> &write, Kind kind);
    ~HistoryFile();
    HistoryFile(const HistoryFile &) = delete;
    HistoryFile &operator=(const HistoryFile &) = delete;

    // False when the data could be kept neither on disk nor in memory.
    bool isKept() const;
    // Lets read take what it needs; false when nothing is kept, the file
    // cannot be opened, is not the size it was written with, or read
    // returns false.
    bool read(const std::function<bool(QIODevice *)> &read) const;
    // Empty unless the data is on disk.
    QString path() const;

private:
    Kind kind;
    QString filePath;
    qint64 fileSize = 0;
    QByteArray inMemory;
};

#endif
