/*
 * Takes the remote settings service through its cycle of defaults, fetch and activation, reading
 * from a JSON file in a temporary folder. The fixture names the file and the defaults; a test then
 * writes the file, calls the Fetch helper, which blocks until the worker has reported, and calls
 * ActivateFetched to make the new values visible. Reads before that last step still give the
 * earlier values, which is why most checks come in pairs around it. Failures are checked by their
 * exact wording and by the active values staying as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/store/ChildProcess.h"
#include "platform/store/TempDirectory.h"

namespace vf {
namespace {

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigServiceTest() {
        service.SetFile(tmp / "remote_config.json");
        // The defaults also settle the type a key must have in the file: Time_Ads rejects true and
        // ShowAdsWithTime rejects 1, while a key without a default may be either a boolean or a
        // whole number.
        service.SetDefaults({{"ShowAdsWithTime", false}, {"Time_Ads", int64_t{60}}, {"Time_Rate", int64_t{320}}});
    }

    // Fetches, waits for the completion and returns what it reported.
    RemoteConfigService::FetchStatus Fetch(int64_t cacheExpirySeconds = 0) {
        // Both locals are written on the worker through the reference capture, so WaitForFetch
        // must return before they are read or go out of scope.
        RemoteConfigService::FetchStatus reported;
        std::thread::id completionThread;
        service.FetchAsync(cacheExpirySeconds, [&](const RemoteConfigService::FetchStatus& status) {
            reported = status;
            completionThread = std::this_thread::get_id();
        });
        service.WaitForFetch();
        EXPECT_NE(completionThread, std::this_thread::get_id()) << "the completion runs on the fetch's worker";
        return reported;
    }

    // Declared before the service, so the folder exists when the constructor builds the path and
    // is removed only after the service has been destroyed.
    test::TempDirectory tmp;
    RemoteConfigService service;
};

TEST_F(RemoteConfigServiceTest, DefaultsUntilAFetchIsActivatedThenTheFileValues) {
    EXPECT_FALSE(service.GetBool("ShowAdsWithTime"));
    EXPECT_EQ(service.GetInt64("Time_Ads"), 60);
    EXPECT_EQ(service.GetInt64("Time_Rate"), 320);
    // A key with neither a default nor a fetched value reads as 0 instead of failing.
    EXPECT_EQ(service.GetInt64("Unknown"), 0);

    tmp.Write("remote_config.json", R"({"ShowAdsWithTime": true, "Time_Ads": 90, "Extra": 7})");
    RemoteConfigService::FetchStatus status = Fetch();
    EXPECT_TRUE(status.ok) << status.error;
    EXPECT_EQ(service.GetInt64("Time_Ads"), 60) << "fetched values wait for activation";

    EXPECT_TRUE(service.ActivateFetched());
    EXPECT_TRUE(service.GetBool("ShowAdsWithTime"));
    EXPECT_EQ(service.GetInt64("Time_Ads"), 90);
    EXPECT_EQ(service.GetInt64("Time_Rate"), 320) << "a key the file leaves out keeps its default";
    EXPECT_EQ(service.GetInt64("Extra"), 7);
    // The first activation used up the fetched values, so a second one without a new fetch reports
    // false.
    EXPECT_FALSE(service.ActivateFetched()) << "nothing new to activate";
}

TEST_F(RemoteConfigServiceTest, BrokenFilesFailTheFetchNameTheProblemAndChangeNothing) {
    tmp.Write("remote_config.json", R"({"Time_Ads": 90})");
    // Makes 90 the active value. It differs from the default of 60, so the loop can tell values
    // that stayed from a fall back to the defaults.
    ASSERT_TRUE(Fetch().ok);
    ASSERT_TRUE(service.ActivateFetched());

    const std::string file = tmp / "remote_config.json";
    struct Case {
        const char* contents; // null: no file
        std::string error;
    };
    // In the second case the text is 15 characters long, so the parser reports column 16, just
    // past its end.
    for (const Case& c : {
             Case{nullptr, file + ": cannot be read (No such file or directory)"},
             Case{"{\"Time_Ads\": 5,", file + ": parse error at line 1, column 16"},
             Case{"[1, 2]", file + ": expected an object of keys to values, got [1,2]"},
             Case{R"({"Time_Ads": "ninety"})", file + ": Time_Ads: expected a whole number, got \"ninety\""},
             Case{R"({"Time_Rate": 1.5})", file + ": Time_Rate: expected a whole number, got 1.5"},
             Case{R"({"ShowAdsWithTime": 1})", file + ": ShowAdsWithTime: expected true or false, got 1"},
             Case{R"({"Other": "text"})", file + ": Other: expected true, false or a whole number, got \"text\""},
         }) {
        // Removing a file that is not there is no error, which the case after the one without a
        // file relies on.
        std::filesystem::remove(file);
        if (c.contents) tmp.Write("remote_config.json", c.contents);
        RemoteConfigService::FetchStatus status = Fetch();
        EXPECT_FALSE(status.ok) << (c.contents ? c.contents : "no file");
        // rfind with position 0 matches only at the start, so the expected text is a prefix and
        // the parser's own wording may follow it.
        EXPECT_EQ(status.error.rfind(c.error, 0), 0u) << status.error;
        EXPECT_FALSE(service.ActivateFetched());
        EXPECT_EQ(service.GetInt64("Time_Ads"), 90) << "the activated values stay";
    }
}

TEST_F(RemoteConfigServiceTest, AFailedFetchWarnsInTheLogWithTheFile) {
    // The warning is written on the worker thread, which a thread capture cannot see; the log file can.
    const std::string logFile = tmp / "log.txt";
    ASSERT_TRUE(Log::OpenFile(logFile));
    tmp.Write("remote_config.json", R"({"Time_Ads": true})");
    Fetch();
    // Fetch has already waited for the worker, and the log is closed before it is read back, so
    // the search runs on a finished file.
    Log::CloseFile();
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("W Remote settings not fetched: " + (tmp / "remote_config.json") +
                              ": Time_Ads: expected a whole number, got true; the current values stay"),
              std::string::npos)
        << text.str();
}

TEST_F(RemoteConfigServiceTest, ANonRegularFileFailsTheFetchAtOnce) {
    const std::string file = tmp / "remote_config.json";
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        std::filesystem::remove(file);
        // mkfifo returns 0 on success while create_directory returns true, hence the comparison on
        // one side only.
        ASSERT_TRUE(fifo ? mkfifo(file.c_str(), 0600) == 0 : std::filesystem::create_directory(file));
        // Reading a FIFO waits for a writer: before the check the fetch never completed.
        std::optional<std::string> error =
            test::RunInChild(std::chrono::seconds(10), [this] { return Fetch().error; });
        // No value means that the child was killed after ten seconds or ended abnormally; a fetch
        // stuck on the FIFO shows up this way.
        ASSERT_TRUE(error.has_value()) << "the fetch did not complete";
        EXPECT_EQ(*error, file + ": cannot be read (is not a regular file)");
    }
}

TEST_F(RemoteConfigServiceTest, NoFileSetFailsTheFetch) {
    service.SetFile("");
    RemoteConfigService::FetchStatus status = Fetch();
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.error, "no remote settings file is set");
}

TEST_F(RemoteConfigServiceTest, ACacheExpiryKeepsAFreshFetchInsteadOfRereading) {
    tmp.Write("remote_config.json", R"({"Time_Ads": 90})");
    ASSERT_TRUE(Fetch().ok);
    // Uses up the first fetch, so a true from a later activation can only mean that new values
    // were read.
    service.ActivateFetched();
    tmp.Write("remote_config.json", R"({"Time_Ads": 120})");
    EXPECT_TRUE(Fetch(3600).ok);
    EXPECT_FALSE(service.ActivateFetched()) << "the hour-old cache is still fresh: nothing new";
    EXPECT_EQ(service.GetInt64("Time_Ads"), 90);
    // With an expiry of 0 the earlier fetch no longer counts as fresh, so the file is read again
    // and 120 arrives.
    EXPECT_TRUE(Fetch(0).ok);
    EXPECT_TRUE(service.ActivateFetched());
    EXPECT_EQ(service.GetInt64("Time_Ads"), 120);
}

TEST_F(RemoteConfigServiceTest, NewServicesReadTheProcessDefaultFile) {
    RemoteConfigService::SetDefaultFile(tmp / "installed.json");
    RemoteConfigService fresh;
    // The default file is shared by the whole process and is cleared at once for the tests that
    // follow. The service built above took its path on construction and keeps it.
    RemoteConfigService::SetDefaultFile("");
    EXPECT_EQ(fresh.File(), tmp / "installed.json");
}

} // namespace
} // namespace vf
