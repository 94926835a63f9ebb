#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

// Work measured in a child process of its own, so that its peak memory is
// its own: what it measured comes back through a pipe, its peak resident
// memory from the kernel.

#include <QtGlobal>

#include <cstdio>
#include <type_traits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

template <typename Result>
struct ChildRun
{
    // The child ran to its end and sent its result.
    bool finished = false;
    Result result{};
    qint64 peakRssKb = 0;
};

template <typename Result, typename Work>
ChildRun<Result> runInChild(const Work &work)
{
    static_assert(std::is_trivially_copyable<Result>::value, "sent through a pipe");
    ChildRun<Result> run;
    int channel[2];
    if (pipe(channel) != 0)
        return run;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Result result = work();
        const ssize_t written = write(channel[1], &result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    close(channel[1]);
    const bool received =
        child > 0 && read(channel[0], &run.result, sizeof run.result) == sizeof run.result;
    close(channel[0]);
    if (child < 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.finished = received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakRssKb = usage.ru_maxrss;
    return run;
}

// The process's resident memory now.
inline qint64 residentKb()
{
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long pages = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

#endif
