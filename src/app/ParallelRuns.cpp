/*
 * Keeps up to the allowed number of children running and collects their output through one pipe
 * each. The loop fills free slots, waits in poll for output, and takes the end of a child's output
 * as the sign to reap it and free its slot. Each running child carries the index of its command,
 * so results land in their places whatever order the children finish in.
 */
#include "app/ParallelRuns.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace app {

namespace {

struct Running {
    std::size_t index = 0;
    pid_t pid = 0;
    int outputFd = -1;
};

// Starts the command with its standard output and error into a pipe; none when it cannot be started.
bool Start(const std::vector<std::string>& command, pid_t& pid, int& outputFd) {
    int fds[2];
    // Close-on-exec, so that no other child inherits this one's pipe.
    if (command.empty() || ::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on the standard descriptors do not inherit close-on-exec, so the child keeps
    // them while the original pipe ends close when the program starts.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int error = ::posix_spawn(&pid, command[0].c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end has to go as well: while it stayed open, read would never report the
    // end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        return false;
    }
    outputFd = fds[0];
    return true;
}

}  // namespace

std::vector<ParallelRuns::Result> ParallelRuns::Run(const std::vector<std::vector<std::string>>& commands, int jobs) {
    std::vector<Result> results(commands.size());
    std::vector<Running> running;
    std::size_t next = 0;
    jobs = std::max(1, jobs);
    while (next < commands.size() || !running.empty()) {
        while (next < commands.size() && static_cast<int>(running.size()) < jobs) {
            Running child;
            child.index = next++;
            // A command that cannot be started keeps its default result, exit code -1 and no
            // output, and its slot goes to the next command.
            if (Start(commands[child.index], child.pid, child.outputFd)) running.push_back(child);
        }
        if (running.empty()) continue;
        // Output is read as it comes, so a child never waits on a full pipe.
        std::vector<pollfd> watched;
        for (const Running& child : running) watched.push_back({child.outputFd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Going backwards keeps watched[i] and running[i] in step: erasing an entry shifts only
        // those already handled.
        for (std::size_t i = running.size(); i-- > 0;) {
            // A hang-up also sets revents without being asked for, so a child that closes its
            // output silently is noticed and read returns 0.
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
            // A child ended by a signal has no exit status and gets -1.
            results[running[i].index].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return results;
}

}  // namespace app
