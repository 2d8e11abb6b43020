// Runs a program of the desktop (systemctl) and waits for it. Back ends take a runner as a
// parameter, so tests hand them a recording one and never reach the real desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vf {

struct CommandOutcome {
    int status = -1;    // the exit status; -1 when it could not be started or did not exit
    std::string errors; // what it wrote to standard error
};

using CommandRunner = std::function<CommandOutcome(const std::vector<std::string>& argv)>;

// Runs argv[0] (looked up in PATH) with no input; its output is dropped, its errors kept.
CommandOutcome RunCommand(const std::vector<std::string>& argv);

} // namespace vf
