#include "jobprogress.h"

#include <QtGlobal>

void JobProgress::start(int passes)
{
    passCount = qMax(1, passes);
    pass = 0;
    lastFraction = 0.0;
    percentDone = 0;
    state = Running;
}

void JobProgress::report(double fraction)
{
    // The carver starts again from 0 for the second dimension.
    if (fraction < lastFraction && pass + 1 < passCount)
        ++pass;
    lastFraction = fraction;
    percentDone = qBound(0, int((pass + fraction) * 100.0 / passCount), 99);
}

void JobProgress::finish(Outcome outcome, const QString &message)
{
    // Written before the outcome, which publishes it to other threads.
    said = message;
    if (outcome == Done)
        percentDone = 100;
    state = outcome;
}
