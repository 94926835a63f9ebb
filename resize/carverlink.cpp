/*
 * Works through references, so links made over the same pointer and flag act on one pair; both
 * must outlive the link.
 */
#include "carverlink.h"

CarverLink::CarverLink(LqrCarver *&carver, std::atomic<bool> &cancelRequested)
    : carver(carver), cancelFlag(cancelRequested)
{
}

void CarverLink::requestCancel()
{
    cancelFlag = true;
}

bool CarverLink::cancelRequested() const
{
    return cancelFlag;
}

void CarverLink::publish(LqrCarver *newCarver)
{
    carver = newCarver;
}

void CarverLink::stopIfRequested()
{
    if (cancelFlag)
        lqr_carver_cancel(carver);
}
