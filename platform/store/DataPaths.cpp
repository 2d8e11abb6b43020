/*
 * Picks the directory for the game's writable files and creates it. Create passes the environment
 * to ResolveDirectory, which computes a path without creating anything, and then has
 * EnsureDirectory make the missing levels. A failure still yields an object with its paths, marked
 * as not ready.
 */
#include "platform/store/DataPaths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

bool IsSet(const char* value) { return value && value[0] != '\0'; }

std::string PasswdHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 and leaves found null when the user has no entry, so the return value
    // alone does not prove success.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !IsSet(found->pw_dir))
        return {};
    // pw_dir points into buffer, and the returned std::string copies it before the buffer goes
    // away.
    return found->pw_dir;
}

std::string Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    fs::path clean = (ec ? path : absolute).lexically_normal();
    if (clean.has_parent_path() && clean.filename().empty()) clean = clean.parent_path();
    return clean.string();
}

} // namespace

// With no override, an XDG value of "share" and a home of "/home/player", the relative value is
// skipped and the result is "/home/player/.local/share/vexfold".
std::string DataPaths::ResolveDirectory(const std::string& overrideDir, const char* xdgDataHome, const char* home) {
    if (!overrideDir.empty()) return Absolute(overrideDir);
    // Relative XDG values are invalid by the base directory rules and must be ignored.
    if (IsSet(xdgDataHome) && xdgDataHome[0] == '/') return Absolute(fs::path(xdgDataHome) / "vexfold");
    std::string homeDir = IsSet(home) ? std::string(home) : PasswdHome();
    if (!homeDir.empty()) return Absolute(fs::path(homeDir) / ".local" / "share" / "vexfold");
    return Absolute("vexfold-data");
}

DataPaths DataPaths::Create(const std::string& overrideDir) {
    std::string directory = ResolveDirectory(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::string error;
    if (!EnsureDirectory(directory, &error)) {
        Log::Error("Data directory " + directory + " cannot be created (" + error +
                   "); settings and the log file will not be saved");
        return DataPaths(std::move(directory), false);
    }
    return DataPaths(std::move(directory), true);
}

bool DataPaths::EnsureDirectory(const std::string& dir, std::string* error) {
    // Walk down from the root so each missing level gets mode 0700 (std::filesystem uses 0777).
    fs::path current;
    for (const auto& part : fs::path(dir).lexically_normal()) {
        // A trailing separator gives an empty last part, which names no level of its own.
        if (part.empty()) continue;
        current /= part;
        struct stat info{};
        // stat follows symbolic links, so a link to a directory is accepted as a level.
        if (stat(current.c_str(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) continue;
            if (error) *error = current.string() + " is not a directory";
            return false;
        }
        // EEXIST is no failure, since another process may have made this level after the stat. The
        // process's umask can narrow 0700 but not widen it.
        if (mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error) *error = current.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}


DataPaths::DataPaths(std::string directory, bool ready) : directory_(std::move(directory)), ready_(ready) {}

std::string DataPaths::File(const std::string& name) const { return (fs::path(directory_) / name).string(); }

} // namespace vf
