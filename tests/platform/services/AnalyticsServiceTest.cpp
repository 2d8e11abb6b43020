/*
 * Drives the analytics service through its static interface and checks what reaches the event
 * file. The fixture points the service at a file in a temporary directory and switches collection
 * on; a test then logs events or sets user properties, and Lines parses the file back, one JSON
 * value per line, while the service still has it in use. The service's settings are shared by the
 * whole process, so the fixture's destructor switches collection off and clears the file name
 * again before the next test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/ChildProcess.h"
#include "platform/store/TempDirectory.h"

namespace vf {
namespace {

// "2025-01-11T09:30:05.120Z": digits where the pattern has 9, the other characters as they are.
bool IsUtcStamp(const std::string& text) {
    const std::string pattern = "9999-99-99T99:99:99.999Z";
    // The lengths must agree first, since the loop indexes both strings with one counter. A stamp
    // without milliseconds, such as "2025-01-11T09:30:05Z", has 20 characters against 24 and is
    // turned down here.
    if (text.size() != pattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i]) return false;
    return true;
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    AnalyticsServiceTest() {
        AnalyticsService::SetEventFile(file);
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
    }
    // This body runs before the members are destroyed, so the service is told to drop the path
    // while the temporary directory still exists.
    ~AnalyticsServiceTest() override {
        AnalyticsService::SetAnalyticsCollectionEnabled(false);
        AnalyticsService::SetEventFile("");
    }

    // Read without closing the service's file: what a killed process would have left behind.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // parse throws on text that is not complete JSON, so a torn or blank line fails the test
        // instead of being skipped.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Must stay above file, whose initialiser uses it.
    test::TempDirectory tmp;
    std::string file = tmp / "analytics.jsonl";
};

TEST_F(AnalyticsServiceTest, EveryEventIsOnDiskAsOneJsonLineWithItsTime) {
    AnalyticsService::LogEvent("SINGLE_MODE_PLAY");
    AnalyticsService::LogEvent("level_start", {{"level", 3}});
    AnalyticsService::SetUserProperty("sign_up_method", "Google");
    AnalyticsService::LogEvent("screen_view", {{"screen_name", "Menu"}, {"screen_class", "MenuScene"}});

    std::vector<nlohmann::json> lines = Lines();
    // A fatal check, because the indexing below needs all four lines: three events and one user
    // property.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "SINGLE_MODE_PLAY");
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"level", 3}}));
    EXPECT_EQ(lines[2]["userProperty"], "sign_up_method");
    EXPECT_EQ(lines[2]["value"], "Google");
    EXPECT_EQ(lines[3]["parameters"]["screen_class"], "MenuScene");
    for (const auto& line : lines) EXPECT_TRUE(IsUtcStamp(line["time"].get<std::string>())) << line.dump();
}

TEST_F(AnalyticsServiceTest, NothingIsRecordedWhileCollectionIsOff) {
    AnalyticsService::SetAnalyticsCollectionEnabled(false);
    AnalyticsService::LogEvent("DROPPED");
    AnalyticsService::SetUserProperty("sign_up_method", "Google");
    // Collection resumes before the last event, which shows that the two earlier calls were
    // dropped and not merely held back.
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::LogEvent("KEPT");
    std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "KEPT");
}

TEST_F(AnalyticsServiceTest, EventsFromParallelGamesNeverInterleaveWithinALine) {
    constexpr int kThreads = 4, kEvents = 200;
    std::vector<std::thread> games;
    for (int t = 0; t < kThreads; ++t)
        games.emplace_back([t] {
            for (int i = 0; i < kEvents; ++i) AnalyticsService::LogEvent("GAME_" + std::to_string(t), {{"i", i}});
        });
    for (auto& game : games) game.join();
    std::vector<nlohmann::json> lines = Lines(); // a torn line would not parse
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEvents));
    // Holds for each thread the value of i expected next. Lines of different threads may mix
    // freely, but within one thread i must run 0, 1, 2 and so on, so a lost, repeated or swapped
    // event shows up.
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        // "GAME_" is five characters long, so "GAME_2" leaves "2" and gives index 2.
        int game = std::stoi(line["event"].get<std::string>().substr(5));
        EXPECT_EQ(line["parameters"]["i"], next[game]++) << "each game's events keep their order";
    }
}

TEST_F(AnalyticsServiceTest, AppendsToAnExistingFile) {
    tmp.Write("analytics.jsonl", "{\"event\":\"EARLIER_RUN\"}\n");
    AnalyticsService::LogEvent("THIS_RUN");
    std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "EARLIER_RUN");
    EXPECT_EQ(lines[1]["event"], "THIS_RUN");
}

TEST_F(AnalyticsServiceTest, ANonRegularEventFileIsRefusedWithOneWarning) {
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        // Clears the way for the second round, where the folder takes the name the FIFO had.
        std::filesystem::remove(file);
        ASSERT_TRUE(fifo ? mkfifo(file.c_str(), 0600) == 0 : std::filesystem::create_directory(file));
        AnalyticsService::SetEventFile(file);
        // Opening a FIFO for writing waits for a reader: before the check the first event never returned.
        std::optional<std::string> warnings = test::RunInChild(std::chrono::seconds(10), [] {
            LogCapture log;
            AnalyticsService::LogEvent("FIRST");
            AnalyticsService::LogEvent("SECOND");
            std::string text;
            for (const auto& [level, line] : log.Lines()) text += line + "\n";
            return text;
        });
        ASSERT_TRUE(warnings.has_value()) << "logging an event did not return";
        // The whole text is compared, so a second warning for the second event would fail the
        // test.
        EXPECT_EQ(*warnings, "Analytics events are not recorded: " + file +
                                 " cannot be opened (is not a regular file); remove or rename it to record them\n");
    }
}

} // namespace
} // namespace vf
