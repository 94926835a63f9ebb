#ifndef FOLDERSNAPSHOT_H
#define FOLDERSNAPSHOT_H

// What a folder holds, to see that nothing in it was removed or changed:
// every entry below it by its path relative to the folder, with its kind
// and, for a file, its size and the hash of its contents. Symbolic links are
// recorded as links, never followed.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

using FolderSnapshot = QMap<QString, QString>;

inline FolderSnapshot snapshotOf(const QString &folder)
{
    FolderSnapshot entries;
    const QDir top(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString kind;
        if (info.isSymLink()) {
            kind = QStringLiteral("link to ") + info.symLinkTarget();
        } else if (info.isDir()) {
            kind = QStringLiteral("folder");
        } else {
            QFile file(info.filePath());
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            kind = QStringLiteral("file of %1 bytes, %2").arg(info.size()).arg(QString::fromLatin1(hash.result().toHex()));
        }
        entries.insert(top.relativeFilePath(info.filePath()), kind);
    }
    return entries;
}

// The snapshot without path and everything below it.
inline FolderSnapshot withoutEntry(FolderSnapshot entries, const QString &path)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (it.key() == path || it.key().startsWith(path + QLatin1Char('/')))
            it = entries.erase(it);
        else
            ++it;
    }
    return entries;
}

#endif
