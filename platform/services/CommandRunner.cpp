/*
 * Starts a program with posix_spawnp, collects its standard error through a pipe until it ends,
 * then waits for the exit status. The call blocks throughout, so it belongs on a thread that can
 * afford to wait.
 */
#include "platform/services/CommandRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vf {

CommandOutcome RunCommand(const std::vector<std::string>& argv) {
    CommandOutcome outcome;
    if (argv.empty()) {
        outcome.errors = "no program given";
        return outcome;
    }
    int errorPipe[2];
    // Close-on-exec keeps both pipe ends out of the started program; only the copy made as
    // descriptor 2 survives.
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        outcome.errors = std::string("no pipe for its errors: ") + std::strerror(errno);
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errorPipe[1]);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        ::close(errorPipe[0]);
        outcome.errors = argv[0] + ": cannot be started (" + std::strerror(spawned) + ")";
        return outcome;
    }
    char buffer[1024];
    // Read before waiting: a program that fills the pipe would otherwise block while we wait for
    // it. The end of the data comes only when no writer is left, which is why our own write end is
    // closed first.
    for (ssize_t n; (n = ::read(errorPipe[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        outcome.errors.append(buffer, static_cast<size_t>(n));
    }
    ::close(errorPipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with code 3 gives 3, while death by a signal gives -1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    while (!outcome.errors.empty() && (outcome.errors.back() == '\n' || outcome.errors.back() == ' '))
        outcome.errors.pop_back();
    return outcome;
}

} // namespace vf
