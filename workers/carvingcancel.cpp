/*
 * Sets, reads and clears one atomic flag without taking a lock.
 */
#include "carvingcancel.h"

void CarvingCancel::request()
{
    flag = true;
}

bool CarvingCancel::isRequested() const
{
    return flag;
}

void CarvingCancel::reset()
{
    flag = false;
}
