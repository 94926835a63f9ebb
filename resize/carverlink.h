#ifndef CARVERLINK_H
#define CARVERLINK_H

#include <atomic>
#include <lqr.h>

// The hand-over of a carving between the thread that runs it and any thread
// that wants it stopped.
//
// liblqr 0.4.2 frees its maps while it flattens or transposes them and only
// then checks for a cancel; a cancel landing there makes lqr_carver_destroy
// free them a second time. So other threads never touch the carver: they
// raise the flag, and the carving thread passes it on to the carver between
// two seams, where stopping is safe. The flag also catches what the carver
// would miss: a cancel before it starts, between its passes or at its end.
class CarverLink
{
public:
    CarverLink(LqrCarver *&carver, std::atomic<bool> &cancelRequested);

    // Any thread.
    void requestCancel();
    bool cancelRequested() const;

    // The carving thread: makes a carver the linked one while it carves
    // (null when it is done), and stops it if a cancel was requested (only
    // between seams).
    void publish(LqrCarver *newCarver);
    void stopIfRequested();

private:
    LqrCarver *&carver;
    std::atomic<bool> &cancelFlag;
};

#endif
