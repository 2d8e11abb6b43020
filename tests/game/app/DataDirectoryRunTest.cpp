// The real game against odd things in its data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vf {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory, runs the game on it as a child process, and reads back the
// files the game leaves there once it has ended.
class DataDirectoryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directories.
        dir = fs::temp_directory_path() / ("vexfold-data-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a short headless game on the data directory, killed after half a minute: its exit status
    // (124 when it had to be killed).
    int RunGame(const std::string& args = "--frames 20") const {
        std::string command = "timeout 30 " + std::string(VEXFOLD_EXE) + " --headless " + args + " --data-dir " +
                              dir.string() + " >/dev/null 2>&1";
        // std::system returns a wait status, not the exit code, so it has to be unpacked; -1
        // stands for a shell that did not exit normally and matches no expected code.
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A file that cannot be opened reads as an empty string, so a missing log fails the searches
    // below.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
};

TEST_F(DataDirectoryRunTest, AFifoInPlaceOfADataFileNeitherHangsNorStopsTheGame) {
    for (const char* name : {"settings.db", "analytics.jsonl", "remote_config.json"}) {
        SCOPED_TRACE(name);
        // Emptied for each name, so only one FIFO is in the way at a time and the log holds that
        // run alone.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path fifo = dir / name;
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing here does: a plain open would hang the game.
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        EXPECT_EQ(RunGame(), 0) << "124: the game hung and was killed";
        EXPECT_TRUE(fs::is_fifo(fifo)) << "the FIFO is neither moved nor replaced";
        std::string log = Read("vexfold.log");
        EXPECT_NE(log.find(fifo.string()), std::string::npos) << log;
        EXPECT_NE(log.find("not a regular file"), std::string::npos) << log;
    }
}

// Only the status and the FIFO are checked: reading the log back here would itself block on the
// FIFO.
TEST_F(DataDirectoryRunTest, AFifoInPlaceOfTheLogNeitherHangsNorStopsTheGame) {
    const fs::path fifo = dir / "vexfold.log";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(RunGame(), 0) << "124: the game hung and was killed";
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(DataDirectoryRunTest, TheFirstEventOfALaunchIsRecorded) {
    ASSERT_EQ(RunGame("--frames 20 --mode single"), 0);
    std::istringstream lines(Read("analytics.jsonl"));
    std::vector<std::string> recorded;
    for (std::string line; std::getline(lines, line);) recorded.push_back(line);
    // The exact count catches an event that is lost as well as one recorded twice.
    ASSERT_EQ(recorded.size(), 2u) << Read("analytics.jsonl");
    EXPECT_NE(recorded[0].find("\"userProperty\":\"sign_up_method\""), std::string::npos) << recorded[0];
    EXPECT_NE(recorded[1].find("\"event\":\"SINGLE_MODE_AI_LEVEL_3_MATCH\""), std::string::npos)
        << "the fight's announcement, sent before the analytics service answered: " << recorded[1];
}

} // namespace
} // namespace vf
