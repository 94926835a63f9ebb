#include "helpguide.h"

#include "historyfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString guideName = QStringLiteral("guide.html");

QString installedGuide()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/morphane/help/") + guideName));
}

// A run from the build tree has no installed copy: the embedded one is
// written where a browser can read it, beside the undo history, and
// rewritten only when it differs, so that a newer program never shows an
// older guide.
QString writtenOutGuide()
{
    QFile embedded(QStringLiteral(":/help/") + guideName);
    if (!embedded.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray page = embedded.readAll();

    const QString folder = HistoryFolder::defaultRoot() + QStringLiteral("/help");
    const QString path = folder + QLatin1Char('/') + guideName;
    // Only the program's own copy is replaced: QSaveFile would write through
    // a link into the file it points to.
    const QFileInfo folderInfo(folder);
    const QFileInfo pathInfo(path);
    if (folderInfo.isSymLink() || pathInfo.isSymLink() || (pathInfo.exists() && !pathInfo.isFile()))
        return QString();
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return path;
    existing.close();

    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(page) != page.size()
        || !file.commit())
        return QString();
    return path;
}

} // namespace

QString helpGuideFile()
{
    const QString installed = installedGuide();
    if (QFileInfo(installed).isReadable())
        return installed;
    return writtenOutGuide();
}
