/*
 * Checks where the game keeps its own files and that the folder is created when needed.
 * ResolveDirectory is tested as a function of its arguments, an override and the values of two
 * environment variables, so those cases leave the real environment alone. Create reads the
 * environment and touches the disk, so its tests work in a temporary directory, and the one that
 * depends on XDG_DATA_HOME sets it through ScopedEnv, which restores it afterwards.
 */
#include "platform/store/DataPaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempDirectory.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;

TEST(DataPaths, DirectoryFollowsTheXdgRules) {
    struct Case {
        const char* name;
        std::string overrideDir;
        // Null stands for an unset variable, which is a different input from one set to an empty
        // text.
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    // The override is used as the final folder, whereas the XDG and home paths get "vexfold"
    // added. Normalizing "/games/./saves/../saves2/" drops the dot, cancels saves against the two
    // dots and removes the last slash, which leaves "/games/saves2".
    const Case cases[] = {
        {"XDG set and absolute", "", "/srv/xdg", "/home/ana", "/srv/xdg/vexfold"},
        {"XDG with trailing slash", "", "/srv/xdg/", "/home/ana", "/srv/xdg/vexfold"},
        {"XDG set but relative is ignored", "", "relative/xdg", "/home/ana", "/home/ana/.local/share/vexfold"},
        {"XDG set but empty counts as unset", "", "", "/home/ana", "/home/ana/.local/share/vexfold"},
        {"XDG unset", "", nullptr, "/home/ana", "/home/ana/.local/share/vexfold"},
        {"override beats XDG", "/games/saves", "/srv/xdg", "/home/ana", "/games/saves"},
        {"override is normalized", "/games/./saves/../saves2/", nullptr, "/home/ana", "/games/saves2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataPaths::ResolveDirectory(c.overrideDir, c.xdgDataHome, c.home), c.expected);
    }
}

TEST(DataPaths, RelativeOverrideIsMadeAbsolute) {
    // A relative override is resolved against the working directory, unlike a relative XDG value,
    // which is ignored.
    std::string resolved = DataPaths::ResolveDirectory("my-data", nullptr, "/home/ana");
    EXPECT_EQ(resolved, (fs::current_path() / "my-data").string());
}

TEST(DataPaths, WithoutHomeTheUsersPasswdEntryIsUsed) {
    std::string resolved = DataPaths::ResolveDirectory("", nullptr, nullptr);
    // The home folder depends on the account that runs the test, so only the shape of the path can
    // be checked.
    EXPECT_TRUE(fs::path(resolved).is_absolute()) << resolved;
    EXPECT_EQ(fs::path(resolved).filename(), "vexfold");
}

TEST(DataPaths, FileNamesLiveInTheDirectory) {
    DataPaths paths("/data/vexfold");
    EXPECT_EQ(paths.SettingsDatabase(), "/data/vexfold/settings.db");
    EXPECT_EQ(paths.LogFile(), "/data/vexfold/vexfold.log");
    EXPECT_EQ(paths.File("replay.json"), "/data/vexfold/replay.json");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the setenv or unsetenv below may
        // invalidate the pointer from getenv. old_ stays empty if the variable was unset, so the
        // destructor can tell that from an empty value.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would put the old value back a second time, possibly after someone else had changed
    // the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataPaths, CreateMakesMissingFoldersPrivate) {
    TempDirectory dir;
    // The share folder does not exist yet, so Create has two levels to make, and both must come
    // out private.
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "share").c_str());
    DataPaths paths = DataPaths::Create();
    EXPECT_TRUE(paths.Ready());
    EXPECT_EQ(paths.Directory(), dir / "share/vexfold");
    for (const std::string& created : {dir / "share", dir / "share/vexfold"}) {
        struct stat info{};
        ASSERT_EQ(stat(created.c_str(), &info), 0) << created;
        // The mask drops the file type bits: a folder's 040700 becomes 0700.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
    }
    EXPECT_TRUE(DataPaths::Create().Ready()) << "an existing directory is fine";
}

TEST(DataPaths, CreateReportsADirectoryThatCannotBeMade) {
    TempDirectory dir;
    // A regular file where a parent folder should be stops the creation even for root, whom
    // permission bits would not hold back.
    std::string blocker = dir.Write("blocker", "a file, not a folder");
    LogCapture log;
    DataPaths paths = DataPaths::Create(blocker + "/vexfold");
    EXPECT_FALSE(paths.Ready());
    EXPECT_EQ(paths.Directory(), blocker + "/vexfold");
    // Exactly one line is expected, so the failure is reported once and not at every level of the
    // path.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogLevel::Error);
    EXPECT_TRUE(log.Contains(blocker + " is not a directory"));
}

} // namespace
} // namespace vf
