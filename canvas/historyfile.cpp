#include "historyfile.h"

#include <QFile>
#include <QTemporaryFile>

HistoryFile::HistoryFile(const std::function<bool(QIODevice *)> &write)
{
    QTemporaryFile file;
    if (!file.open())
        return;
    // QTemporaryFile keeps its descriptor until it is destroyed, even after
    // close(): it is given a name, written and let go, and the name is kept
    // instead. A failed write leaves automatic removal on.
    const QString name = file.fileName();
    if (name.isEmpty() || !write(&file) || !file.flush())
        return;
    file.setAutoRemove(false);
    filePath = name;
}

HistoryFile::~HistoryFile()
{
    if (!filePath.isEmpty())
        QFile::remove(filePath);
}

bool HistoryFile::read(const std::function<bool(QIODevice *)> &read) const
{
    if (filePath.isEmpty())
        return false;
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) && read(&file);
}

QString HistoryFile::path() const
{
    return filePath;
}
