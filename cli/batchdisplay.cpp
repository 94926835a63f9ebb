#include "batchdisplay.h"

#include "librarymessages.h"
#include "resizebatch.h"

namespace {

constexpr int barWidth = 20;

} // namespace

BatchDisplay::BatchDisplay(const ResizeBatch &batch, FILE *out, FILE *err, bool terminal,
                           int columns)
    : batch(batch),
      out(out),
      err(err),
      terminal(terminal),
      columns(qMax(columns, 40)),
      reported(batch.size(), false),
      seenRunning(batch.size(), false)
{
}

void BatchDisplay::update()
{
    showLibraryMessages();
    QString ended;
    QString running;
    int runningLines = 0;
    for (int index = 0; index < batch.size(); ++index) {
        const JobProgress &progress = batch.progress(index);
        const JobProgress::Outcome outcome = progress.outcome();
        if (outcome == JobProgress::Running && terminal) {
            running += line(index, outcome);
            ++runningLines;
            seenRunning[index] = true;
        }
        if (reported[index] || outcome == JobProgress::Pending || outcome == JobProgress::Running)
            continue;
        reported[index] = true;
        // A failure's reason, or a note on a picture done.
        if (outcome == JobProgress::Failed || !progress.message().isEmpty()) {
            eraseRunning();
            write(err, QStringLiteral("morphane-resize: %1: %2\n")
                           .arg(batch.job(index).input, progress.message()));
        }
        // Pictures an interruption kept from starting get no line.
        if (outcome != JobProgress::Interrupted || seenRunning[index])
            ended += line(index, outcome);
    }
    if (!terminal || (ended.isEmpty() && running == shownRunning))
        return;
    // The lines of the pictures that ended stay; the running ones are
    // drawn anew below them.
    eraseRunning();
    write(out, ended + running);
    shownRunning = running;
    runningShown = runningLines;
}

void BatchDisplay::eraseRunning()
{
    // Back to the first running picture's line, and everything below it
    // cleared.
    if (terminal && runningShown)
        write(out, QStringLiteral("\x1b[%1A\r\x1b[J").arg(runningShown));
    runningShown = 0;
    shownRunning.clear();
}

void BatchDisplay::showLibraryMessages()
{
    // Kept only with --verbose.
    for (const LibraryMessages::Message &message : LibraryMessages::taken()) {
        eraseRunning();
        if (message.picture.isEmpty())
            write(err, QStringLiteral("morphane-resize: %1\n").arg(message.text));
        else
            write(err, QStringLiteral("morphane-resize: %1: %2\n").arg(message.picture, message.text));
    }
}

void BatchDisplay::summarize(double seconds, bool interrupted)
{
    showLibraryMessages();
    // A picture still running had no time left to stop: it ends here with
    // the process.
    if (interrupted && runningShown) {
        QString stopped;
        for (int index = 0; index < batch.size(); ++index) {
            if (batch.progress(index).outcome() == JobProgress::Running)
                stopped += line(index, JobProgress::Interrupted);
        }
        eraseRunning();
        write(out, stopped);
    }
    if (interrupted)
        write(err, QStringLiteral("morphane-resize: %1\n").arg(tr("Interrupted.")));
    // Stopped: every picture an interruption kept from its end, those it
    // kept from starting too, so that the counts add up to the batch.
    const int done = batch.count(JobProgress::Done);
    const int failed = batch.count(JobProgress::Failed);
    const int skipped = batch.count(JobProgress::Skipped);
    const int stopped = batch.size() - done - failed - skipped;
    if (!terminal)
        return;
    // The skipped ones are told where there are any.
    const QString summary =
        skipped ? tr("Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s")
                      .arg(done)
                      .arg(skipped)
                      .arg(failed)
                      .arg(stopped)
                      .arg(seconds, 0, 'f', 1)
                : tr("Done: %1, failed: %2, stopped: %3, time: %4 s")
                      .arg(done)
                      .arg(failed)
                      .arg(stopped)
                      .arg(seconds, 0, 'f', 1);
    write(out, summary + QLatin1Char('\n'));
}

QString BatchDisplay::line(int index, JobProgress::Outcome outcome) const
{
    const JobProgress &progress = batch.progress(index);
    QString state;
    switch (outcome) {
    case JobProgress::Failed:
        state = tr("failed");
        break;
    case JobProgress::Interrupted:
        state = tr("stopped");
        break;
    case JobProgress::Skipped:
        state = tr("skipped");
        break;
    default:
        state = QStringLiteral("%1%").arg(progress.percent());
    }
    const int filled = progress.percent() * barWidth / 100;
    const QString start = QStringLiteral("[%1%2] %3  ")
                              .arg(QString(filled, QLatin1Char('#')),
                                   QString(barWidth - filled, QLatin1Char('-')),
                                   state.rightJustified(4));
    // A line wider than the terminal would wrap, and the redraw would miss
    // its second half: long names lose their beginning.
    QString name = batch.job(index).input;
    const int room = columns - 1 - start.size();
    if (name.size() > room)
        name = QStringLiteral("...") + name.right(qMax(0, room - 3));
    return start + name + QLatin1Char('\n');
}

void BatchDisplay::write(FILE *stream, const QString &text)
{
    // The two streams may share the terminal: what one holds goes first.
    fflush(stream == out ? err : out);
    fputs(text.toLocal8Bit().constData(), stream);
    fflush(stream);
}
