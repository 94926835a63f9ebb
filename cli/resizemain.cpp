#include "batchdisplay.h"
#include "carvingcancel.h"
#include "decodingwatch.h"
#include "headregions.h"
#include "librarymessages.h"
#include "resizebatch.h"
#include "resizecommandline.h"
#include "seamenergy.h"
#include "storedsettings.h"
#include "usablecores.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Raised by SIGINT or SIGTERM: every carving stops at its next seam and no
// output is committed any more.
CarvingCancel interrupted;
// Read on the main thread, while the handler may run on any.
std::atomic<int> stoppingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "written by signal handlers");

void stop(int signal)
{
    // The number goes in first: main reads it once it sees the request, and a 0 left here would
    // give a bare 128.
    stoppingSignal = signal;
    interrupted.request();
}

// The handler runs once: a second Ctrl+C ends the process at once.
void catchStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = stop;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int terminalColumns()
{
    winsize size = {};
    // The ioctl fails when stdout is no terminal, and a terminal may report 0 columns; both give
    // 80.
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col ? size.ws_col : 80;
}

void print(FILE *stream, const QString &text)
{
    fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(morphane);
    // What the libraries say stays off the terminal; --verbose shows it.
    LibraryMessages::install(false);

    // No display needed: the pictures are read, carved and written
    // without any window.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    QCoreApplication::setApplicationVersion(MORPHANE_VERSION);

    QTranslator translator;
    QTranslator qtTranslator;
    installTranslations(translator, qtTranslator);

    // A stored name this version does not know leaves the default.
    SeamEnergy energy = SeamEnergy::Sobel;
    parseSeamEnergy(storedSeamEnergy(), energy);
    ResizeCommandLine commandLine;
    switch (commandLine.parse(QCoreApplication::arguments(), storedDefaultQuality(),
                              UsableCores::count(), energy)) {
    case ResizeCommandLine::Help:
        print(stdout, commandLine.helpText());
        return 0;
    case ResizeCommandLine::Version:
        print(stdout, QStringLiteral("morphane-resize %1\n").arg(MORPHANE_VERSION));
        return 0;
    case ResizeCommandLine::UsageError:
        print(stderr, QStringLiteral("morphane-resize: %1\n%2\n")
                          .arg(commandLine.error(),
                               QCoreApplication::translate("ResizeCommandLine", "Try --help.")));
        return 2;
    case ResizeCommandLine::Run:
        break;
    }
    if (commandLine.verbose()) {
        LibraryMessages::install(true);
        print(stderr, QStringLiteral("morphane-resize: %1\n")
                          .arg(QCoreApplication::translate("ResizeCommandLine",
                                                           "Pictures resized at once: %1.")
                                   .arg(commandLine.jobsAtOnce())));
    }

    catchStopSignals();
    QElapsedTimer clock;
    clock.start();
    ResizeBatch batch(commandLine.jobs(), commandLine.settings(), interrupted);
    const bool terminal = isatty(STDOUT_FILENO);
    // The jobs decode while the display writes: the libraries' standard
    // error is silenced meanwhile, the display's is not.
    BatchDisplay display(batch, stdout, DecodingWatch::programErrors(), terminal,
                         terminal ? terminalColumns() : 80);
    const bool ended = batch.run(commandLine.jobsAtOnce(), [&display] { display.update(); });
    const QString facesNotice = faceShapeModelNotice();
    if (!facesNotice.isEmpty())
        print(stderr, QStringLiteral("morphane-resize: %1\n").arg(facesNotice));
    display.summarize(clock.elapsed() / 1000.0, interrupted.isRequested());

    // A job that did not stop in time still runs and uses the batch: the
    // process ends around it, running no destructor. What it had not
    // committed stays uncommitted; an output it was writing goes with it
    // where the file system keeps it unnamed until the commit.
    if (!ended) {
        fflush(nullptr);
        std::_Exit(128 + stoppingSignal);
    }
    if (interrupted.isRequested())
        return 128 + stoppingSignal;
    return batch.count(JobProgress::Failed) ? 1 : 0;
}
