#include "standardkeys.h"

namespace {

// The keys the README names for every desktop, beyond the desktop's own.
QList<QKeySequence> promisedKeys(QKeySequence::StandardKey key)
{
    switch (key) {
    case QKeySequence::Redo:
        // A plain X11 desktop knows only Ctrl+Shift+Z, Windows Ctrl+Y first.
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
    case QKeySequence::SaveAs:
        // A plain X11 desktop and Windows have no Save As key at all.
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    default:
        return {};
    }
}

// The keys the README names for a desktop that has none of its own.
QList<QKeySequence> fallbackKeys(QKeySequence::StandardKey key)
{
    switch (key) {
    case QKeySequence::Preferences:
        // Qt knows a Preferences key on macOS only; GNOME's programs use
        // the same Ctrl+, there. A desktop with a key of its own keeps it.
        return {QKeySequence(Qt::CTRL | Qt::Key_Comma)};
    default:
        return {};
    }
}

} // namespace

QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QList<QKeySequence> &platformKeys)
{
    QList<QKeySequence> keys = platformKeys.isEmpty() ? fallbackKeys(key) : platformKeys;
    for (const QKeySequence &promised : promisedKeys(key)) {
        if (!keys.contains(promised))
            keys.append(promised);
    }
    return keys;
}

QList<QKeySequence> standardKeys(QKeySequence::StandardKey key)
{
    return standardKeys(key, QKeySequence::keyBindings(key));
}
