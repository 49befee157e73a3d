#include "app/ParallelRuns.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>

namespace app {

namespace {

struct Running {
    std::size_t index = 0;
    pid_t pid = 0;
    int outputFd = -1;
};

// Forks a child that calls the run with its standard output and error into a pipe; false when it cannot.
bool Start(const ParallelRuns::Run& run, pid_t& pid, int& outputFd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    // What this process still holds in its buffers would otherwise be written by the child too.
    std::fflush(nullptr);
    pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[1]);
        int exitCode = 1;
        try {
            exitCode = run();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ringbound: %s\n", e.what());
        }
        std::fflush(nullptr);
        // Leaves at once: what this process set up is the parent's to tear down.
        ::_exit(exitCode);
    }
    ::close(fds[1]);
    outputFd = fds[0];
    return true;
}

}  // namespace

std::vector<ParallelRuns::Result> ParallelRuns::RunAll(const std::vector<Run>& runs, int jobs) {
    std::vector<Result> results(runs.size());
    std::vector<Running> running;
    std::size_t next = 0;
    jobs = std::max(1, jobs);
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            Running child;
            child.index = next++;
            if (Start(runs[child.index], child.pid, child.outputFd)) running.push_back(child);
        }
        if (running.empty()) continue;
        // Output is read as it comes, so a child never waits on a full pipe.
        std::vector<pollfd> watched;
        for (const Running& child : running) watched.push_back({child.outputFd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = running.size(); i-- > 0;) {
            if (watched[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(running[i].outputFd, buffer, sizeof buffer);
            if (got > 0) {
                results[running[i].index].output.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            // Its output ended: it has exited or is about to.
            ::close(running[i].outputFd);
            int status = 0;
            while (::waitpid(running[i].pid, &status, 0) < 0 && errno == EINTR) {
            }
            results[running[i].index].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return results;
}

}  // namespace app
