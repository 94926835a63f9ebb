/*
 * Keeps the recent files in the settings store with no copy in memory. add() reads the list, edits
 * it and writes it back, the number in each key giving the position.
 */
#include "recentfiles.h"

#include <QSettings>

static const char group[] = "RecentFileList";

QStringList RecentFiles::list()
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList files;
    // The list follows the order of the keys; as text, File1 to File9 sort like their numbers,
    // which the maximum of 5 stays within.
    for (const QString &key : settings.childKeys())
        files << settings.value(key).toString();
    return files;
}

void RecentFiles::add(const QString &path)
{
    QStringList files = list();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > maximum)
        files.removeLast();

    QSettings settings;
    settings.beginGroup(group);
    for (int i = 0; i < files.size(); ++i)
        settings.setValue(QString("File%1").arg(i + 1), files[i]);
}

void RecentFiles::clear()
{
    QSettings settings;
    settings.remove(group);
}
