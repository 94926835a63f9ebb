#ifndef STANDARDKEYS_H
#define STANDARDKEYS_H

#include <QKeySequence>
#include <QList>

// The keys of a standard action: the desktop's own (platformKeys), or the
// README's where the desktop has none, followed by those the README's key
// table names for every desktop where the desktop's keyboard scheme lacks
// them.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QList<QKeySequence> &platformKeys);

// The same for this desktop.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key);

#endif
