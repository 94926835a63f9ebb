#ifndef CARVINGCANCEL_H
#define CARVINGCANCEL_H

#include <atomic>

// Asks the carvings that watch it to stop: one token may serve one carving
// or, as on the command line, every carving of a run. Any thread may raise
// it, a signal handler too; each carving looks at it between two seams. The
// workers raise it for any job of theirs: a job that cannot stop half-way
// looks at it before it begins and before it delivers.
//
// liblqr 0.4.2 frees its maps while it flattens or transposes them and only
// then checks for a cancel; a cancel landing there makes lqr_carver_destroy
// free them a second time. So no other thread ever touches a carver: raising
// the token only sets its flag, and the carving thread stops its own carver
// between two seams, where stopping is safe. The flag also catches what a
// carver would miss: a cancel before it starts, between its passes or at
// its end.
class CarvingCancel
{
public:
    // Any thread, or a signal handler.
    void request();
    bool isRequested() const;
    // The owner, before a carving that an earlier request must not stop.
    void reset();

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "raised from signal handlers");
    std::atomic<bool> flag{false};
};

#endif
