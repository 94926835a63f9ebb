#ifndef RECENTFILES_H
#define RECENTFILES_H

#include <QStringList>

// The list of recently used files, most recent first, kept only in the
// settings store (group RecentFileList, keys File1 to File5).
namespace RecentFiles {

constexpr int maximum = 5;

QStringList list();
// Moves the path to the front, dropping its other entries and the oldest
// beyond the maximum. Paths are compared exactly, as given.
void add(const QString &path);
void clear();

}

#endif
