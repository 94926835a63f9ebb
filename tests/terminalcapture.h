#ifndef TERMINALCAPTURE_H
#define TERMINALCAPTURE_H

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

// Points the standard error at a file and takes Qt's messages for as long
// as it lives, so that a test sees what would have reached the terminal.
// With LeavesMessages, Qt's messages go to the handler installed (a
// program's own, under test) and only the standard error is taken.
class TerminalCapture
{
public:
    enum Messages { TakesMessages, LeavesMessages };

    explicit TerminalCapture(Messages messages = TakesMessages)
        : file(std::tmpfile()), takesMessages(messages == TakesMessages)
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(fileno(file), STDERR_FILENO);
        this->messages().clear();
        if (takesMessages)
            previous = qInstallMessageHandler(&TerminalCapture::record);
    }
    ~TerminalCapture()
    {
        if (takesMessages)
            qInstallMessageHandler(previous);
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        std::fclose(file);
    }

    QByteArray written() const
    {
        std::fflush(stderr);
        QByteArray text;
        QFile read;
        if (read.open(dup(fileno(file)), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            read.seek(0);
            text = read.readAll();
        }
        return text;
    }
    QStringList said() const { return messages(); }

private:
    static QStringList &messages()
    {
        static QStringList recorded;
        return recorded;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        messages().append(message);
    }

    FILE *file;
    const bool takesMessages;
    int saved = -1;
    QtMessageHandler previous = nullptr;
};

#endif
