#ifndef TESTMOUNT_H
#define TESTMOUNT_H

// A file system mounted for a test, unmounted with the object whatever the
// test did: a small tmpfs, or a folder mounted read-only over itself.
// Mounting needs root; isMounted tells whether it worked.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

class TestMount
{
public:
    enum Kind { SmallTmpfs, ReadOnlyFolder };

    TestMount(Kind kind, const QString &path)
        : target(QFile::encodeName(path))
    {
        if (kind == SmallTmpfs) {
            QDir().mkpath(path);
            mounted = ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=256k") == 0;
        } else {
            mounted = ::mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0;
            mounted = mounted && makeReadOnly();
        }
    }
    ~TestMount()
    {
        if (mounted)
            ::umount2(target.constData(), MNT_DETACH);
    }
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;

    bool isMounted() const { return mounted; }
    bool makeReadOnly()
    {
        return ::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray target;
    bool mounted = false;
};

#endif
