// Where the game keeps its writable files (settings database, log). The app builds one at start-up
// from the --data-dir option, or from the XDG base directory rules when there is none.
#pragma once

#include <cstdio>
#include <string>

namespace vf {

class DataPaths {
public:
    // The data directory without touching the disk: overrideDir when not empty; else
    // $XDG_DATA_HOME/vexfold when that is set and absolute; else $HOME/.local/share/vexfold; else
    // the home directory of the user's passwd entry; else "vexfold-data" in the working directory.
    // Null or empty arguments count as unset. Relative results are made absolute.
    static std::string ResolveDirectory(const std::string& overrideDir, const char* xdgDataHome, const char* home);

    // Resolves from the process environment and creates the directory. A directory that cannot be
    // created is logged as an error; the paths are still returned and Ready() is false.
    static DataPaths Create(const std::string& overrideDir = "");

    // Creates dir and missing parents (new ones with mode 0700). On failure returns false and puts
    // the reason in *error when error is not null.
    static bool EnsureDirectory(const std::string& dir, std::string* error);

    explicit DataPaths(std::string directory, bool ready = true);

    const std::string& Directory() const { return directory_; }
    bool Ready() const { return ready_; }

    std::string SettingsDatabase() const { return File("settings.db"); }
    std::string LogFile() const { return File("vexfold.log"); }
    std::string File(const std::string& name) const;

private:
    std::string directory_;
    bool ready_;
};

} // namespace vf
