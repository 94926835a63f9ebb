/*
 * Looks for the guide first as an installed file and then as an embedded resource, and turns a
 * page address back into a name that Qt's file classes can open.
 */
#include "helpguide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString guideName = QStringLiteral("guide.html");

} // namespace

QUrl helpGuidePage()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed =
        QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/morphane/help/") + guideName));
    if (QFileInfo(installed).isReadable())
        return QUrl::fromLocalFile(installed);
    const QUrl embedded(QStringLiteral("qrc:/help/") + guideName);
    if (QFileInfo::exists(helpPageFile(embedded)))
        return embedded;
    return QUrl();
}

QString helpPageFile(const QUrl &page)
{
    if (page.isLocalFile())
        return page.toLocalFile();
    // Qt names a resource file with a leading colon: qrc:/help/guide.html becomes
    // :/help/guide.html.
    if (page.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + page.path();
    return QString();
}
