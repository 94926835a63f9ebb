// The command line of morphane-resize: the input is its arguments, separated
// by zero bytes. Any of them parses to a request without harm, and a run
// comes with jobs that each have an input and an output.

#include "fuzzsupport.h"

#include "resizecommandline.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList arguments{QStringLiteral("morphane-resize")};
    arguments += QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QChar(0));
    ResizeCommandLine commandLine;
    switch (commandLine.parse(arguments, 85, 4)) {
    case ResizeCommandLine::Run:
        if (commandLine.jobs().isEmpty() || commandLine.jobsAtOnce() < 1)
            __builtin_trap();
        for (const CarvingJob &job : commandLine.jobs()) {
            if (job.input.isEmpty() || job.output.isEmpty())
                __builtin_trap();
        }
        break;
    case ResizeCommandLine::UsageError:
        if (commandLine.error().isEmpty())
            __builtin_trap();
        break;
    case ResizeCommandLine::Help:
        commandLine.helpText();
        break;
    case ResizeCommandLine::Version:
        break;
    }
    return 0;
}
