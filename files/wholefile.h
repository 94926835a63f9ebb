#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>

#include <functional>

// Writes bytes as the whole content of the file at path: they go to a
// temporary file beside it, every write checked and the data flushed to the
// disk, which then replaces the target in one rename. A failure leaves the
// target as it was and no temporary file, and sets reason to why (empty
// when nobody knows). keep, when given, is asked before the rename: false
// abandons the write and leaves reason empty.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString &reason,
                    const std::function<bool()> &keep = {});

#endif
