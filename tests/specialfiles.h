#ifndef SPECIALFILES_H
#define SPECIALFILES_H

// Paths that are not regular files, for the tests of reading: FIFOs, with
// or without a writer, Unix sockets, folders, devices.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A FIFO at path. With a writer, the test holds it open and writes nothing:
// a read of it waits for ever, an open without O_NONBLOCK returns at once.
// Without one, an open without O_NONBLOCK waits for ever.
//
// So that a reader that does wait fails its test instead of hanging it, the
// FIFO lets every reader go after releaseAfter ms: the writer is closed, and
// the FIFO is opened for writing and closed again until the object goes.
class Fifo
{
public:
    Fifo(const QString &path, bool withWriter, int releaseAfter = 10000)
        : name(QFile::encodeName(path))
    {
        made = mkfifo(name.constData(), 0600) == 0;
        // Linux opens a FIFO for reading and writing without waiting.
        if (made && withWriter)
            writer = open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        watchdog = std::thread([this, releaseAfter] { letReadersGo(releaseAfter); });
    }
    ~Fifo()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ending = true;
        }
        woken.notify_all();
        watchdog.join();
        closeWriter();
        unlink(name.constData());
    }
    Fifo(const Fifo &) = delete;
    Fifo &operator=(const Fifo &) = delete;

    bool isValid(bool withWriter) const { return made && (!withWriter || writer >= 0); }

private:
    void letReadersGo(int after)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (woken.wait_for(lock, std::chrono::milliseconds(after), [this] { return ending; }))
            return;
        closeWriter();
        while (!woken.wait_for(lock, std::chrono::milliseconds(50), [this] { return ending; })) {
            const int fd = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                close(fd);
        }
    }
    void closeWriter()
    {
        if (writer >= 0)
            close(writer);
        writer = -1;
    }

    const QByteArray name;
    bool made = false;
    int writer = -1;
    std::mutex mutex;
    std::condition_variable woken;
    bool ending = false;
    std::thread watchdog;
};

// A Unix socket listening at path.
class SocketFile
{
public:
    explicit SocketFile(const QString &path) : name(QFile::encodeName(path))
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                        || listen(fd, 1) != 0)) {
            close(fd);
            fd = -1;
        }
    }
    ~SocketFile()
    {
        if (fd >= 0) {
            close(fd);
            unlink(name.constData());
        }
    }
    SocketFile(const SocketFile &) = delete;
    SocketFile &operator=(const SocketFile &) = delete;

    bool isValid() const { return fd >= 0; }

private:
    const QByteArray name;
    int fd = -1;
};

// A path that is no regular file, of one of the kinds a reader must refuse:
// "FIFO", "FIFO with a writer", "socket", "folder" (each made in folder as
// name), or a device given by its path ("/dev/zero"). A FIFO or a socket
// lasts as long as the object.
class NotRegularFile
{
public:
    NotRegularFile(const QString &kind, const QDir &folder, const QString &name)
    {
        if (kind.startsWith(QLatin1String("/dev/"))) {
            where = kind;
            valid = QFileInfo::exists(where);
            return;
        }
        where = folder.filePath(name);
        if (kind == QLatin1String("FIFO") || kind == QLatin1String("FIFO with a writer")) {
            const bool withWriter = kind != QLatin1String("FIFO");
            fifo.reset(new Fifo(where, withWriter));
            valid = fifo->isValid(withWriter);
        } else if (kind == QLatin1String("socket")) {
            socket.reset(new SocketFile(where));
            valid = socket->isValid();
        } else if (kind == QLatin1String("folder")) {
            valid = folder.mkdir(name);
        }
    }

    QString path() const { return where; }
    bool isValid() const { return valid; }

private:
    QString where;
    bool valid = false;
    std::unique_ptr<Fifo> fifo;
    std::unique_ptr<SocketFile> socket;
};

#endif
