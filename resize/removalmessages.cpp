/*
 * Turns a removal's outcome into a sentence for the user, translated at each call.
 */
#include "removalmessages.h"

#include <QCoreApplication>

QString removalMessage(RemovalResult::Outcome outcome)
{
    switch (outcome) {
    case RemovalResult::NothingMarked:
        return QCoreApplication::translate(
            "RemovalMessages", "Nothing is marked UnImportant. Mark in red what should go first.");
    case RemovalResult::CannotRemove:
        return QCoreApplication::translate(
            "RemovalMessages", "The marked region cannot be removed without carving through "
                               "Important marks. Nothing was changed.");
    case RemovalResult::Failed:
        return QCoreApplication::translate("RemovalMessages", "Cannot remove the marked region.");
    // Listed instead of a default, so that a compiler that checks switches can point out an
    // outcome added later without a message.
    case RemovalResult::Removed:
    case RemovalResult::Canceled:
        break;
    }
    return QString();
}
