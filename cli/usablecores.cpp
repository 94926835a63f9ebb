#include "usablecores.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sched.h>
#endif

namespace {

// A mounted hierarchy of control groups that can limit the CPU time.
struct Hierarchy
{
    bool unified = false; // cgroup v2
    // The group at the mount's root, and where it is mounted.
    QString root;
    QString mountPoint;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// mountinfo writes blanks, tabs, newlines and backslashes in paths as octal
// escapes ("\040").
QString unescaped(const QByteArray &field)
{
    QByteArray text;
    for (int at = 0; at < field.size(); ++at) {
        bool octal = false;
        if (field[at] == '\\' && at + 3 < field.size()) {
            const int value = field.mid(at + 1, 3).toInt(&octal, 8);
            if (octal) {
                text += char(value);
                at += 3;
            }
        }
        if (!octal)
            text += field[at];
    }
    return QString::fromLocal8Bit(text);
}

// The v2 hierarchy and the v1 hierarchy of the cpu controller, where
// mounted: "36 35 0:33 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu".
QList<Hierarchy> cpuHierarchies(const QByteArray &mountInfo)
{
    QList<Hierarchy> found;
    bool haveUnified = false;
    bool haveCpu = false;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const int separator = fields.indexOf("-");
        if (separator < 5 || separator + 3 >= fields.size())
            continue;
        const QByteArray &type = fields[separator + 1];
        Hierarchy hierarchy;
        hierarchy.root = unescaped(fields[3]);
        hierarchy.mountPoint = unescaped(fields[4]);
        if (type == "cgroup2" && !haveUnified) {
            hierarchy.unified = haveUnified = true;
            found << hierarchy;
        } else if (type == "cgroup" && !haveCpu
                   && fields[separator + 3].split(',').contains("cpu")) {
            haveCpu = true;
            found << hierarchy;
        }
    }
    return found;
}

// The process's group in the hierarchy, from /proc/self/cgroup: "0::/path"
// for v2, "4:cpu,cpuacct:/path" for v1's cpu controller. Empty when it is
// in none there.
QString groupIn(const QByteArray &membership, bool unified)
{
    for (const QByteArray &line : membership.split('\n')) {
        const int first = line.indexOf(':');
        const int second = line.indexOf(':', first + 1);
        if (first < 0 || second < 0)
            continue;
        const QByteArray controllers = line.mid(first + 1, second - first - 1);
        const bool matches = unified ? line.left(first) == "0" && controllers.isEmpty()
                                     : controllers.split(',').contains("cpu");
        if (matches)
            return QString::fromLocal8Bit(line.mid(second + 1));
    }
    return QString();
}

// The tighter of two limits in cores, 0 standing for none.
double tighter(double smallest, double limit)
{
    return limit > 0.0 && (smallest == 0.0 || limit < smallest) ? limit : smallest;
}

// The cores the group's own files grant; 0 for no limit.
double groupLimit(const QString &folder, bool unified)
{
    if (unified)
        return UsableCores::cpuMaxCores(readFile(folder + QStringLiteral("/cpu.max")));
    return UsableCores::cfsCores(readFile(folder + QStringLiteral("/cpu.cfs_quota_us")),
                                 readFile(folder + QStringLiteral("/cpu.cfs_period_us")));
}

// The smallest limit of the group and the groups above it, up to the
// mount's root; 0 for none.
double limitAlong(const QString &root, const Hierarchy &hierarchy, const QString &group)
{
    // The path is the group's below the hierarchy's root; the mount may
    // show a group further down (a container's), and a group outside it
    // cannot be reached: the mount's own group is then the closest.
    QString relative = group;
    if (hierarchy.root != QLatin1String("/")) {
        if (group == hierarchy.root || group.startsWith(hierarchy.root + QLatin1Char('/')))
            relative = group.mid(hierarchy.root.size());
        else
            relative.clear();
    }
    const QString top = QDir::cleanPath(root + QLatin1Char('/') + hierarchy.mountPoint);
    QString folder = QDir::cleanPath(top + QLatin1Char('/') + relative);
    if (folder != top && !folder.startsWith(top + QLatin1Char('/')))
        folder = top;
    double smallest = 0.0;
    for (;;) {
        smallest = tighter(smallest, groupLimit(folder, hierarchy.unified));
        if (folder.size() <= top.size())
            return smallest;
        folder.truncate(folder.lastIndexOf(QLatin1Char('/')));
    }
}

// A whole number of units above zero, or 0.
qint64 positive(const QByteArray &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

int UsableCores::count()
{
    int cores = affinity();
    if (cores < 1)
        cores = QThread::idealThreadCount();
    const int limit = cgroupLimit();
    if (limit > 0)
        cores = std::min(cores, limit);
    return std::max(cores, 1);
}

int UsableCores::affinity()
{
#ifdef Q_OS_LINUX
    // The mask grows with the machine's CPUs: the call refuses one too small.
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
        cpu_set_t *set = CPU_ALLOC(cpus);
        if (!set)
            return 0;
        const size_t size = CPU_ALLOC_SIZE(cpus);
        const bool read = sched_getaffinity(0, size, set) == 0;
        const int error = errno;
        const int count = read ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (read || error != EINVAL)
            return count;
    }
#endif
    return 0;
}

int UsableCores::cgroupLimit(const QString &root)
{
    const QByteArray membership = readFile(root + QStringLiteral("/proc/self/cgroup"));
    double smallest = 0.0;
    const QByteArray mounts = readFile(root + QStringLiteral("/proc/self/mountinfo"));
    for (const Hierarchy &hierarchy : cpuHierarchies(mounts)) {
        const QString group = groupIn(membership, hierarchy.unified);
        if (group.isEmpty())
            continue;
        smallest = tighter(smallest, limitAlong(root, hierarchy, group));
    }
    if (smallest <= 0.0)
        return 0;
    return int(std::min(std::ceil(smallest), double(INT_MAX)));
}

double UsableCores::cpuMaxCores(const QByteArray &cpuMax)
{
    const QList<QByteArray> fields = cpuMax.simplified().split(' ');
    // "max" alone or with a period: no limit.
    const qint64 quota = positive(fields.value(0));
    const qint64 period = fields.size() > 1 ? positive(fields[1]) : 100000;
    if (fields.size() > 2 || !quota || !period)
        return 0.0;
    return double(quota) / double(period);
}

double UsableCores::cfsCores(const QByteArray &quota, const QByteArray &period)
{
    const qint64 granted = positive(quota);
    const qint64 every = positive(period);
    return granted && every ? double(granted) / double(every) : 0.0;
}
