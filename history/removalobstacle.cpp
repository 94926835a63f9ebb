#include "removalobstacle.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

QString removalObstacle(const QString &path)
{
    // Removing an entry takes the right to change the folder that holds it.
    QStringList folders{QFileInfo(path).absolutePath(), path};
    QDirIterator inside(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
    while (inside.hasNext())
        folders << inside.next();
    for (const QString &folder : folders) {
        if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
            return qt_error_string(errno);
    }
    return QString();
}
