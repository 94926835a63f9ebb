#ifndef LIBRARYMESSAGES_H
#define LIBRARYMESSAGES_H

#include <QString>
#include <QtGlobal>

#include <vector>

// What the image libraries and Qt's plug-ins say through Qt's messages
// ("libpng warning: ...", a reader's complaint about a file) tells the user
// nothing they can act on: both programs install this handler at start, and
// such messages never reach the terminal. The command-line resizer keeps
// them with --verbose, each with the picture its thread was working on, and
// shows them among its own lines.
//
// The program's own messages are told apart by their source file, which
// only they carry (it is built with QT_MESSAGELOGCONTEXT, the libraries are
// not): they go on to the standard error, and so does a fatal message,
// whoever sends it, since the process ends with it.
class LibraryMessages
{
public:
    struct Message
    {
        // The picture's name; empty when no picture was being worked on.
        QString picture;
        QString text;
    };

    // keep: the libraries' messages are kept for taken(); otherwise they
    // are dropped. Called at start, and again to change keep; returns the
    // handler it replaced.
    static QtMessageHandler install(bool keep);
    // The messages kept since the last call, oldest first; from any thread.
    static std::vector<Message> taken();

    // The handler: the libraries' messages are kept or dropped, the others
    // written to the standard error. Also the one that DecodingWatch, whose
    // handler goes first while pictures are decoded, hands them on to.
    static void handle(QtMsgType type, const QMessageLogContext &context,
                       const QString &message);

    // Names the picture the calling thread works on for as long as it lives.
    class Picture
    {
    public:
        explicit Picture(const QString &name);
        ~Picture();
        Picture(const Picture &) = delete;
        Picture &operator=(const Picture &) = delete;

    private:
        const QString outer;
    };
};

#endif
