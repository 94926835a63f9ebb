#ifndef DECODINGWATCH_H
#define DECODINGWATCH_H

#include <cstdio>

// Keeps what the image libraries say while a thread decodes a picture from
// the user and the terminal, and notes the one thing of it the program
// needs: that the data ended early.
//
// The libraries speak two ways. Through Qt's message handler (libjpeg,
// libpng's warnings, the HEIF, AVIF and JPEG XL plug-ins): the watch takes
// the messages of its own thread and hands them to LibraryMessages, which
// keeps them off the terminal. Straight onto the standard error
// (libpng's errors, libtiff, libjxl, libraw): while any thread decodes, the
// process's standard error points at /dev/null, for every thread. The
// program's own lines that may come meanwhile (the command-line resizer's,
// from another thread) go to programErrors(), which always reaches the
// real standard error.
//
// Several threads may decode at once (the command-line resizer does), and
// both the handler and the standard error are the process's: the first
// watch installs and redirects, the last one puts both back.
class DecodingWatch
{
public:
    DecodingWatch();
    ~DecodingWatch();
    DecodingWatch(const DecodingWatch &) = delete;
    DecodingWatch &operator=(const DecodingWatch &) = delete;

    // True when a library of this thread said the data ended early. Qt's
    // JPEG reader fills the missing rows of a cut file with grey and still
    // reports success; libjpeg only says so in a warning.
    bool truncated() const;

    // The standard error as the process got it, unbuffered, for lines that
    // must show while pictures are decoded.
    static FILE *programErrors();
};

#endif
