#ifndef BATCHDISPLAY_H
#define BATCHDISPLAY_H

#include "jobprogress.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <vector>

class ResizeBatch;

// What a command-line resize shows while it runs: the reason of every
// failure, the notes on pictures done and, with --verbose, what the
// libraries said, on the error stream and, on a terminal, one line per
// picture with a bar and the percentage, redrawn in place, and a summary at
// the end.
class BatchDisplay
{
    Q_DECLARE_TR_FUNCTIONS(BatchDisplay)

public:
    // terminal: whether out is a terminal, of the given width in columns.
    BatchDisplay(const ResizeBatch &batch, FILE *out, FILE *err, bool terminal, int columns);

    // Reports what changed since the last update.
    void update();
    void summarize(double seconds, bool interrupted);

private:
    // The picture's line, showing it in that state.
    QString line(int index, JobProgress::Outcome outcome) const;
    void eraseRunning();
    // The libraries' messages kept since the last update, each on a line
    // naming its picture.
    void showLibraryMessages();
    void write(FILE *stream, const QString &text);

    const ResizeBatch &batch;
    FILE *const out;
    FILE *const err;
    const bool terminal;
    const int columns;
    std::vector<bool> reported;
    std::vector<bool> seenRunning;
    // The running pictures' lines on the terminal now.
    QString shownRunning;
    int runningShown = 0;
};

#endif
