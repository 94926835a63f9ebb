/*
 * Collects the data in memory first, then hands it to the current HistoryFolder, which stores it
 * or lends memory for it. The destructor gives back the same bytes, so the folder current then
 * must be the one that was current on construction.
 */
#include "historyfile.h"

#include "historyfolder.h"

#include <QBuffer>
#include <QFile>

HistoryFile::HistoryFile(const std::function<bool(QIODevice *)> &write, Kind kind)
    : kind(kind)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !write(&buffer))
        return;
    buffer.close();
    HistoryFolder &folder = HistoryFolder::current();
    filePath = folder.store(bytes);
    if (!filePath.isEmpty())
        fileSize = bytes.size();
    else if (kind == Marks || folder.reserveMemory(bytes.size()))
        inMemory = bytes;
}

HistoryFile::~HistoryFile()
{
    HistoryFolder &folder = HistoryFolder::current();
    // Marks never reserved memory, so they release none. An image kept nowhere has an empty
    // inMemory and gives back 0.
    if (!filePath.isEmpty())
        folder.remove(filePath, fileSize);
    else if (kind == Image)
        folder.releaseMemory(inMemory.size());
}

bool HistoryFile::isKept() const
{
    return !filePath.isEmpty() || !inMemory.isEmpty();
}

bool HistoryFile::read(const std::function<bool(QIODevice *)> &read) const
{
    if (!inMemory.isEmpty()) {
        QBuffer buffer;
        buffer.setData(inMemory);
        return buffer.open(QIODevice::ReadOnly) && read(&buffer);
    }
    if (filePath.isEmpty())
        return false;
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) && file.size() == fileSize && read(&file);
}

QString HistoryFile::path() const
{
    return filePath;
}
