#ifndef REMOVALMESSAGES_H
#define REMOVALMESSAGES_H

#include "removalresult.h"

#include <QString>

// Why a removal changed nothing, in the words the application shows and the
// command-line resizer prints (translated in the context "RemovalMessages");
// empty for the outcomes that need no word (Removed, Canceled).
QString removalMessage(RemovalResult::Outcome outcome);

#endif
