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

// Runs `vexfold <args>` and returns its exit status; its standard output goes to `output` and its
// standard error to `errors`.
inline int RunGame(const std::string& args, std::string* output = nullptr, std::string* errors = nullptr) {
    char errorFile[] = "/tmp/vexfold-stderr-XXXXXX";
    int fd = ::mkstemp(errorFile);
    if (fd < 0) return -1;
    ::close(fd);
    std::string command = std::string(VEXFOLD_EXE) + " " + args + " 2>" + errorFile;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    std::string text;
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    int status = ::pclose(pipe);
    if (output) *output = text;
    if (errors) {
        std::ifstream in(errorFile);
        errors->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(errorFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vf::e2e
