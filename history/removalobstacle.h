#ifndef REMOVALOBSTACLE_H
#define REMOVALOBSTACLE_H

#include <QString>

// Why the folder at path, or what is left inside it, cannot be removed, in
// the system's words ("Permission denied"); empty when nothing stands in the
// way that can be seen without trying. Tries nothing itself.
QString removalObstacle(const QString &path);

#endif
