#include "batchdisplay.h"
#include "carvingcancel.h"
#include "headregions.h"
#include "resizebatch.h"
#include "resizecommandline.h"
#include "storedsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Raised by SIGINT or SIGTERM: every carving stops at its next seam and no
// output is committed any more.
CarvingCancel interrupted;
volatile std::sig_atomic_t stoppingSignal = 0;

void stop(int signal)
{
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

    // No display needed: the pictures are read, carved and written
    // without any window.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Morphane");
    QCoreApplication::setOrganizationName("Ombrel");
    QCoreApplication::setApplicationVersion(MORPHANE_VERSION);

    QTranslator translator;
    QTranslator qtTranslator;
    installTranslations(translator, qtTranslator);

    ResizeCommandLine commandLine;
    switch (commandLine.parse(QCoreApplication::arguments(), storedDefaultQuality(),
                              QThread::idealThreadCount())) {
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

    catchStopSignals();
    QElapsedTimer clock;
    clock.start();
    ResizeBatch batch(commandLine.jobs(), commandLine.settings(), interrupted);
    const bool terminal = isatty(STDOUT_FILENO);
    BatchDisplay display(batch, stdout, stderr, terminal, terminal ? terminalColumns() : 80);
    batch.run(commandLine.jobsAtOnce(), [&display] { display.update(); });
    const QString facesNotice = faceShapeModelNotice();
    if (!facesNotice.isEmpty())
        print(stderr, QStringLiteral("morphane-resize: %1\n").arg(facesNotice));
    display.summarize(clock.elapsed() / 1000.0, interrupted.isRequested());

    if (interrupted.isRequested())
        return 128 + stoppingSignal;
    return batch.count(JobProgress::Failed) ? 1 : 0;
}
