// Runs a piece of a test in a forked copy of the test process under a time limit, for calls that
// may block for ever (opening a FIFO waits for its other end): such a call then fails its test
// instead of hanging the whole run.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vf::test {

// The text work() returned in the child; nothing when the child did not end within the limit (it
// is then killed) or did not end normally.
inline std::optional<std::string> RunInChild(std::chrono::milliseconds limit, const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(channel[0]);
        std::string text = work();
        for (size_t done = 0; done < text.size();) {
            ssize_t n = write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0) _exit(1);
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    bool ended = false;
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd reader{channel[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&reader, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        ssize_t n = read(channel[0], buffer, sizeof buffer);
        if (n <= 0) {
            ended = n == 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    close(channel[0]);
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

} // namespace vf::test
