#ifndef USABLECORES_H
#define USABLECORES_H

#include <QByteArray>
#include <QString>

// How many cores this process may keep busy: the CPUs its affinity lets it
// run on, and the CPU time its control groups grant (cgroup v2's cpu.max,
// v1's cpu.cfs_quota_us over cpu.cfs_period_us, in its own group and every
// group above it). A machine's core count says nothing of either: a
// container or a systemd slice limited to 4 cores on a 16-core machine would
// otherwise run 16 carvings that share 4 cores' time, each with its memory.
class UsableCores
{
public:
    // The smallest of the affinity's CPUs and the groups' quota, at least 1.
    static int count();

    // The CPUs in the process's affinity mask; 0 when it cannot be read.
    static int affinity();

    // The cores the control groups grant the process, rounded up, from the
    // files below root (proc/self/cgroup, proc/self/mountinfo and the group
    // folders they lead to): "/" for this process, a folder laid out alike
    // for a test. 0 when no group limits it.
    static int cgroupLimit(const QString &root = QStringLiteral("/"));

    // The cores a cgroup v2 cpu.max grants ("200000 100000": 2 cores);
    // 0 for "max" or text that is no quota.
    static double cpuMaxCores(const QByteArray &cpuMax);
    // The cores cgroup v1's cpu.cfs_quota_us and cpu.cfs_period_us grant;
    // 0 for the quota -1 (no limit) or text that is no quota.
    static double cfsCores(const QByteArray &quota, const QByteArray &period);
};

#endif
