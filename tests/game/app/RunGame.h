// Runs the real vexfold program for end-to-end tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace vf::e2e {

namespace detail {
inline int Run(const std::string& command, std::string* output) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    std::string text;
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    int status = ::pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program on the game data in dataDir (through VEXFOLD_DATA), or on the located data when empty,
// run through `wrapper` (a command and its options that run another command) when one is given.
inline std::string Command(const std::string& dataDir, const std::string& args, const std::string& wrapper = "") {
    std::string env = dataDir.empty() ? std::string() : "VEXFOLD_DATA='" + dataDir + "' ";
    return env + (wrapper.empty() ? "" : wrapper + " ") + std::string(VEXFOLD_EXE) + " " + args;
}
} // namespace detail

// Runs `vexfold <args>` (on the game data in dataDir when not empty, through wrapper when given) and
// returns its exit status; its standard output goes to `output` and its standard error to `errors`.
inline int RunGame(const std::string& args, std::string* output = nullptr, std::string* errors = nullptr,
                   const std::string& dataDir = "", const std::string& wrapper = "") {
    char errorFile[] = "/tmp/vexfold-stderr-XXXXXX";
    int fd = ::mkstemp(errorFile);
    if (fd < 0) return -1;
    ::close(fd);
    int status = detail::Run(detail::Command(dataDir, args, wrapper) + " 2>" + errorFile, output);
    if (errors) {
        std::ifstream in(errorFile);
        errors->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(errorFile);
    return status;
}

// Runs `vexfold <args>` on the game data in dataDir and returns its exit status; its standard error
// goes to `errors`, its standard output is dropped.
inline int RunGameOnData(const std::string& dataDir, const std::string& args, std::string* errors) {
    return detail::Run(detail::Command(dataDir, args) + " 2>&1 >/dev/null", errors);
}

} // namespace vf::e2e
