// How many cores the command-line resizer may keep busy: the quota files'
// contents, and the control groups a process is in, laid out in a folder
// as /proc and /sys lay them out.

#include "testenvironment.h"

#include "usablecores.h"

#include <QTemporaryDir>

#include <sched.h>

namespace {

// "path=content" for each file below the folder.
bool layOut(const QString &root, const QStringList &files)
{
    // Stops at the first file that cannot be written, so that the caller fails on the setup and
    // not on a puzzling core count.
    for (const QString &entry : files) {
        // Split at the first equals sign only: the content may hold more of them, as "mode=755" in
        // cpuMount does, but the path may not.
        const int equals = entry.indexOf(QLatin1Char('='));
        const QString path = root + QLatin1Char('/') + entry.left(equals);
        // Creates all missing parent folders and succeeds if they are already there, so entries
        // can come in any order and share folders.
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QFile file(path);
        const QByteArray content = entry.mid(equals + 1).toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
    return true;
}

// mountinfo's lines for cgroup v2 mounted at /sys/fs/cgroup, and v1's cpu
// controller at /sys/fs/cgroup/cpu,cpuacct.
const QString unifiedMount =
    "proc/self/mountinfo=22 1 0:21 / /sys rw - sysfs sysfs rw\n"
    "28 22 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
// The memory controller is mounted beside the cpu one, so the right mount has to be chosen by its
// controller. The text ends in a line break, which lets a row append another mount line.
const QString cpuMount =
    "proc/self/mountinfo=22 1 0:21 / /sys rw - sysfs sysfs rw\n"
    "36 22 0:32 / /sys/fs/cgroup rw - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw - cgroup cgroup rw,cpu,cpuacct\n"
    "38 36 0:34 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n";

} // namespace

// The first two tests pass file contents straight to the parsers, groups() builds a small /proc
// and /sys under a temporary root, and the last test asks the machine it runs on.
class UsableCoresTest : public QObject
{
    Q_OBJECT

private slots:
    void cpuMax_data();
    void cpuMax();
    void cfsQuota_data();
    void cfsQuota();
    void groups_data();
    void groups();
    void countWithinAffinity();
};

void UsableCoresTest::cpuMax_data()
{
    QTest::addColumn<QByteArray>("content");
    // 0: no limit.
    QTest::addColumn<double>("cores");

    // The file holds a quota and a period, both in microseconds; their quotient is the number of
    // cores, and "max" in place of the quota means there is none.
    QTest::newRow("no limit") << QByteArray("max 100000\n") << 0.0;
    QTest::newRow("no limit, no period") << QByteArray("max") << 0.0;
    QTest::newRow("two cores") << QByteArray("200000 100000\n") << 2.0;
    QTest::newRow("a core and a half") << QByteArray("150000 100000\n") << 1.5;
    // Only the ratio counts: 20000 / 10000 is 2, although the quota is a tenth of the one for two
    // cores above. The content also lacks the closing line break.
    QTest::newRow("a short period") << QByteArray("20000 10000") << 2.0;
    QTest::newRow("a tenth of a core") << QByteArray("10000 100000\n") << 0.1;
    // Without a second field the period is taken as 100000, so 400000 gives 4.
    QTest::newRow("quota alone, default period") << QByteArray("400000") << 4.0;
    // From here on the content is unusable, and the answer is 0, which callers read as no limit
    // and not as no cores.
    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("words") << QByteArray("two cores") << 0.0;
    QTest::newRow("negative") << QByteArray("-1 100000") << 0.0;
    // A period of zero must be caught before the division.
    QTest::newRow("no period") << QByteArray("100000 0") << 0.0;
    QTest::newRow("three fields") << QByteArray("100000 100000 100000") << 0.0;
}

void UsableCoresTest::cpuMax()
{
    QFETCH(QByteArray, content);
    QFETCH(double, cores);
    // Doubles are compared with a small relative tolerance, which suits 0.1. Against 0.0 that
    // tolerance vanishes, so the result has to be exactly zero.
    QCOMPARE(UsableCores::cpuMaxCores(content), cores);
}

void UsableCoresTest::cfsQuota_data()
{
    QTest::addColumn<QByteArray>("quota");
    QTest::addColumn<QByteArray>("period");
    QTest::addColumn<double>("cores");

    // Version 1 keeps quota and period in two files and writes -1 for no limit.
    QTest::newRow("no limit") << QByteArray("-1\n") << QByteArray("100000\n") << 0.0;
    QTest::newRow("four cores") << QByteArray("400000\n") << QByteArray("100000\n") << 4.0;
    QTest::newRow("half a core") << QByteArray("50000\n") << QByteArray("100000\n") << 0.5;
    // Unlike a lone quota in cpu.max, a quota here without its period gets no default and sets no
    // limit.
    QTest::newRow("no period") << QByteArray("400000\n") << QByteArray() << 0.0;
    QTest::newRow("no quota file") << QByteArray() << QByteArray("100000\n") << 0.0;
    QTest::newRow("words") << QByteArray("many") << QByteArray("100000") << 0.0;
}

void UsableCoresTest::cfsQuota()
{
    QFETCH(QByteArray, quota);
    QFETCH(QByteArray, period);
    QFETCH(double, cores);
    QCOMPARE(UsableCores::cfsCores(quota, period), cores);
}

void UsableCoresTest::groups_data()
{
    QTest::addColumn<QStringList>("files");
    // 0: no group limits the process.
    QTest::addColumn<int>("cores");

    QTest::newRow("nothing to read") << QStringList() << 0;
    QTest::newRow("v2, no limit")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/user.slice/session.scope\n",
                       "sys/fs/cgroup/user.slice/session.scope/cpu.max=max 100000\n",
                       "sys/fs/cgroup/user.slice/cpu.max=max 100000\n"}
        << 0;
    // The file is found by joining the mount point and the group's path; 400000 / 100000 gives 4.
    QTest::newRow("v2, own group")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/build.slice/job.scope\n",
                       "sys/fs/cgroup/build.slice/job.scope/cpu.max=400000 100000\n"}
        << 4;
    // A group is bound by the limits of those above it, so the search must go on to build.slice
    // after finding "max" in the process's own group.
    QTest::newRow("v2, the group above limits")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/build.slice/job.scope\n",
                       "sys/fs/cgroup/build.slice/job.scope/cpu.max=max 100000\n",
                       "sys/fs/cgroup/build.slice/cpu.max=300000 100000\n"}
        << 3;
    // The groups allow 2 and 6 cores, and the tighter limit wins. Here it is the inner one, in the
    // row before the outer one.
    QTest::newRow("v2, the smaller of two")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/build.slice/job.scope\n",
                       "sys/fs/cgroup/build.slice/job.scope/cpu.max=200000 100000\n",
                       "sys/fs/cgroup/build.slice/cpu.max=600000 100000\n"}
        << 2;
    // 150000 / 100000 is 1.5, and the half core counts as a whole one.
    QTest::newRow("v2, rounded up")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/job\n",
                       "sys/fs/cgroup/job/cpu.max=150000 100000\n"}
        << 2;
    // 0.2 of a core becomes 1. Rounding down would give 0, which means no limit at all.
    QTest::newRow("v2, less than a core")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/job\n",
                       "sys/fs/cgroup/job/cpu.max=20000 100000\n"}
        << 1;
    // A container sees its own group as the mount's root.
    QTest::newRow("v2, a container's namespace")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/\n", "sys/fs/cgroup/cpu.max=200000 100000\n"}
        << 2;
    // The path leads above the mount, so the mount's own root is used and gives 5; reading
    // etc/cpu.max would give 1.
    QTest::newRow("v2, a group that tries to climb out")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/../../etc\n",
                       "sys/fs/cgroup/cpu.max=500000 100000\n", "etc/cpu.max=100000 100000\n"}
        << 5;
    // The name cgroupX begins like the mount point, so comparing the paths as bare strings would
    // take it for a folder inside. Both files outside the mount say 1, and the expected 5 comes
    // from the mount's root.
    QTest::newRow("v2, a group that climbs into a folder beside the mount")
        << QStringList{unifiedMount, "proc/self/cgroup=0::/../cgroupX\n",
                       "sys/fs/cgroup/cpu.max=500000 100000\n",
                       "sys/fs/cgroupX/cpu.max=100000 100000\n", "sys/fs/cpu.max=100000 100000\n"}
        << 5;
    // The memory line comes first and names the same group, but the line listing cpu is the one
    // that counts: 200000 / 100000 gives 2.
    QTest::newRow("v1, own group")
        << QStringList{cpuMount, "proc/self/cgroup=5:memory:/docker/f00\n3:cpu,cpuacct:/docker/f00\n",
                       "sys/fs/cgroup/cpu,cpuacct/docker/f00/cpu.cfs_quota_us=200000\n",
                       "sys/fs/cgroup/cpu,cpuacct/docker/f00/cpu.cfs_period_us=100000\n"}
        << 2;
    // The quota of -1 must not be divided by the period, which would give a negative count.
    QTest::newRow("v1, no limit")
        << QStringList{cpuMount, "proc/self/cgroup=3:cpu,cpuacct:/docker/f00\n",
                       "sys/fs/cgroup/cpu,cpuacct/docker/f00/cpu.cfs_quota_us=-1\n",
                       "sys/fs/cgroup/cpu,cpuacct/docker/f00/cpu.cfs_period_us=100000\n"}
        << 0;
    // The mount shows the container's own group at its top.
    QTest::newRow("v1, mounted from the group down")
        << QStringList{"proc/self/mountinfo=37 36 0:33 /docker/f00 /sys/fs/cgroup/cpu rw - cgroup "
                       "cgroup rw,cpu\n",
                       "proc/self/cgroup=3:cpu:/docker/f00\n",
                       "sys/fs/cgroup/cpu/cpu.cfs_quota_us=300000\n",
                       "sys/fs/cgroup/cpu/cpu.cfs_period_us=100000\n"}
        << 3;
    // mountinfo writes a blank in a path as the octal escape \040, which has to be turned back
    // before the folder "cgroup cpu" can be found.
    QTest::newRow("v1, mount point with a blank")
        << QStringList{"proc/self/mountinfo=37 36 0:33 / /cgroup\\040cpu rw - cgroup cgroup rw,cpu\n",
                       "proc/self/cgroup=3:cpu:/job\n", "cgroup cpu/job/cpu.cfs_quota_us=100000\n",
                       "cgroup cpu/job/cpu.cfs_period_us=100000\n"}
        << 1;
    // Another controller's group is not the cpu controller's.
    QTest::newRow("v1, only cpuacct")
        << QStringList{"proc/self/mountinfo=38 36 0:34 / /sys/fs/cgroup/cpuacct rw - cgroup cgroup "
                       "rw,cpuacct\n",
                       "proc/self/cgroup=2:cpuacct:/job\n",
                       "sys/fs/cgroup/cpuacct/job/cpu.cfs_quota_us=100000\n",
                       "sys/fs/cgroup/cpuacct/job/cpu.cfs_period_us=100000\n"}
        << 0;
    // Both versions are mounted at once, and the process has a line for each. Version 1 allows 6
    // cores and version 2 allows 3, so the answer is 3.
    QTest::newRow("v1 and v2, the smaller")
        << QStringList{cpuMount + "46 36 0:42 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n",
                       "proc/self/cgroup=3:cpu,cpuacct:/job\n0::/job\n",
                       "sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us=600000\n",
                       "sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us=100000\n",
                       "sys/fs/cgroup/unified/job/cpu.max=300000 100000\n"}
        << 3;
    // The folder holds a limit of one core, but mountinfo lists no control group mount, so the
    // file must not be used.
    QTest::newRow("a group file in a hierarchy not mounted")
        << QStringList{"proc/self/mountinfo=22 1 0:21 / /sys rw - sysfs sysfs rw\n",
                       "proc/self/cgroup=0::/job\n", "sys/fs/cgroup/job/cpu.max=100000 100000\n"}
        << 0;
}

void UsableCoresTest::groups()
{
    QFETCH(QStringList, files);
    QFETCH(int, cores);
    QTemporaryDir root;
    QVERIFY(layOut(root.path(), files));
    // The root stands in front of both the /proc and the /sys paths, so the machine's own groups
    // have no influence on the result.
    QCOMPARE(UsableCores::cgroupLimit(root.path()), cores);
}

// The process's own count: never more than its affinity allows, and at
// least one.
void UsableCoresTest::countWithinAffinity()
{
    cpu_set_t set;
    // The set is an uninitialised local variable, so it is cleared before the call fills it.
    CPU_ZERO(&set);
    // Process id 0 asks about the caller itself.
    QCOMPARE(sched_getaffinity(0, sizeof set, &set), 0);
    const int allowed = CPU_COUNT(&set);
    QCOMPARE(UsableCores::affinity(), allowed);
    const int count = UsableCores::count();
    QVERIFY(count >= 1);
    QVERIFY(count <= allowed);
    const int limit = UsableCores::cgroupLimit();
    // A limit of 0 means none, so it must not enter the minimum: with 8 cores allowed, a limit of
    // 3 gives 3 and a limit of 0 gives 8.
    QCOMPARE(count, limit > 0 ? qMin(allowed, limit) : allowed);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(UsableCoresTest)

#include "tst_usablecores.moc"
