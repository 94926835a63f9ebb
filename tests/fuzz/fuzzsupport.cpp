/*
 * Sets up the fuzzing process: start() makes the temporary folder that folder() and writeInput()
 * dereference, so it has to run before either.
 */
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir *temporary = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

void FuzzSupport::start(int *argc, char ***argv)
{
    qInstallMessageHandler(quiet);
    // Settings and caches go to the fuzzing folder, never to the user's.
    temporary = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", temporary->filePath("config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", temporary->filePath("cache").toLocal8Bit());
    // QCoreApplication keeps a reference to argc, so the caller's variable must outlive it.
    new QCoreApplication(*argc, *argv);
}

QString FuzzSupport::folder()
{
    return temporary->path();
}

QString FuzzSupport::writeInput(const char *name, const uint8_t *data, size_t size)
{
    const QString path = temporary->filePath(QString::fromLatin1(name));
    QFile file(path);
    // Truncate drops the tail of a longer earlier input written under the same name.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}
