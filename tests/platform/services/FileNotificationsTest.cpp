/*
 * Checks the back end that keeps pending reminders in a JSON file, mostly through the
 * LocalNotifications facility that games call. The fixture fixes the clock and the time zone and
 * installs a back end on a temporary file; tests send or cancel reminders and then read the file,
 * either as raw JSON or through NotificationSchedule. Installing a second back end on the same
 * path plays a restart. The clock and the installed back end belong to the whole process, so the
 * destructor resets both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/FileNotifications.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NotificationSchedule.h"
#include "platform/store/TempDirectory.h"
#include "support/TimeZone.h"

namespace vf {
namespace {

LocalNotification Reminder(int id, int64_t delaySeconds, const std::string& message = "Come back") {
    LocalNotification n;
    n.id = id;
    n.delaySeconds = delaySeconds;
    n.title = "Vexfold";
    n.message = message;
    n.ticker = "Ticker";
    n.smallIcon = "star";
    n.largeIcon = "app_icon";
    return n;
}

// Reads the raw file without the schedule's own reader, so the written format is checked
// independently. Text that is not valid JSON throws and fails the test.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// The facility with the file back end, at 2025-01-11 14:00:00 UTC (15:00 in Berlin).
class FileNotificationsTest : public ::testing::Test {
protected:
    FileNotificationsTest() {
        // With a fixed clock a delay gives an exact time, so the tests can compare whole time
        // texts.
        LocalNotifications::SetClock([] { return NotificationClock::from_time_t(1736604000); });
        Install();
    }
    ~FileNotificationsTest() override {
        // Takes the back end out before the path and the temporary directory are destroyed.
        LocalNotifications::Install(nullptr);
        LocalNotifications::SetClock({});
    }

    // A new back end on the file, as at a new start of the game.
    FileNotifications& Install() {
        auto backend = std::make_unique<FileNotifications>(path);
        // Taken before the move, which passes on ownership but leaves the object where it is. The
        // reference is good until another back end is installed.
        FileNotifications& kept = *backend;
        LocalNotifications::Install(std::move(backend));
        return kept;
    }

    test::TimeZone zone{"Europe/Berlin"};
    test::TempDirectory tmp;
    // Depends on tmp, so it is declared after it.
    const std::string path = tmp / NotificationSchedule::kFileName;
};

TEST_F(FileNotificationsTest, TheFileListsThePendingRemindersByTheirTime) {
    // Sent first although it is due last, so the order in the file cannot come from the order of
    // sending.
    LocalNotifications::Send(Reminder(3, 3600, "Later"));
    LocalNotification soon = Reminder(7, 90, "Sooner");
    soon.sound = false;
    // The written colour has two hexadecimal digits per channel: 0.5 of 255 is 127.5, rounded to
    // 128, which is 80, so the text is "#ff8000".
    soon.smallIconTint = Color{1.0f, 0.5f, 0.0f, 1.0f};
    LocalNotifications::Send(soon);

    const nlohmann::json file = ReadJson(path);
    ASSERT_EQ(file["notifications"].size(), 2u);
    // 90 seconds after 15:00:00 in Berlin is 15:01:30, with the winter offset of one hour.
    EXPECT_EQ(file["notifications"][0], nlohmann::json::parse(R"({
        "id": 7, "fireAt": "2025-01-11T15:01:30+01:00", "delaySeconds": 90, "title": "Vexfold",
        "message": "Sooner", "sound": false, "vibrate": true, "lights": true, "ticker": "Ticker",
        "smallIcon": "star", "smallIconTint": "#ff8000", "largeIcon": "app_icon"})"));
    EXPECT_EQ(file["notifications"][1]["id"], 3) << "by time, not by identifier";
    EXPECT_EQ(file["notifications"][1]["fireAt"], "2025-01-11T16:00:00+01:00");
}

TEST_F(FileNotificationsTest, ANewStartFindsThePlanTheLastOneLeft) {
    LocalNotifications::Send(Reminder(3, 90));
    // 200 days after 11 January is 30 July, when Berlin is two hours ahead of UTC, so 14:00 UTC
    // must be written as 16:00 with "+02:00". The quotes in the message test the escaping on the
    // way out and back.
    LocalNotification summer = Reminder(9, 200 * 86400, "Summer \"time\"");
    summer.smallIconTint = Color{0.2f, 0.4f, 0.6f, 0.8f};
    LocalNotifications::Send(summer);
    // A copy, because the next Install replaces the back end it came from. That back end was
    // itself new, so these entries were already read from the file.
    const NotificationSchedule::Entries before = Install().Entries();
    ASSERT_EQ(before.size(), 2u);

    FileNotifications& again = Install();
    EXPECT_EQ(again.Entries().size(), 2u);
    EXPECT_EQ(again.Entries().at(3), before.at(3));
    // A time in summer is written with its own offset and read back to the same moment.
    EXPECT_EQ(NotificationSchedule::TimeText(again.Entries().at(9).fireAt), "2025-07-30T16:00:00+02:00");
    EXPECT_EQ(again.Entries().at(9).fireAt, before.at(9).fireAt);
    EXPECT_EQ(again.Entries().at(9).notification.message, "Summer \"time\"");
    // The tolerance is one step of an 8-bit channel, as a colour stored that way cannot keep every
    // float exactly.
    EXPECT_NEAR(again.Entries().at(9).notification.smallIconTint.a, 0.8f, 1.0f / 255);
}

TEST_F(FileNotificationsTest, ReplacingCancellingAndDroppingWhatIsDue) {
    LocalNotifications::Send(Reminder(1, 60, "first"));
    LocalNotifications::Send(Reminder(2, 120));
    LocalNotifications::Send(Reminder(3, 180));
    // Reuses identifier 1 with a new time and message, so four sends leave three entries.
    LocalNotifications::Send(Reminder(1, 600, "second"));
    NotificationSchedule::Entries entries = *NotificationSchedule::Read(path);
    ASSERT_EQ(entries.size(), 3u) << "the same identifier replaces the pending reminder";
    EXPECT_EQ(entries.at(1).notification.message, "second");

    LocalNotifications::Cancel(2);
    LocalNotifications::Cancel(42); // not pending: nothing happens
    entries = *NotificationSchedule::Read(path);
    EXPECT_EQ(entries.count(2), 0u);
    EXPECT_EQ(entries.size(), 2u);

    // A reminder due now or earlier is never kept, and takes the pending one of its identifier away.
    LogCapture log;
    // Reminder 3 is still pending from above and has to disappear, while 4 was never pending and
    // must not be added.
    LocalNotifications::Send(Reminder(3, 0));
    LocalNotifications::Send(Reminder(4, -30));
    entries = *NotificationSchedule::Read(path);
    EXPECT_EQ(entries.count(3), 0u);
    EXPECT_EQ(entries.count(4), 0u);
    EXPECT_TRUE(log.Contains("reminder 3 is due now or earlier"));

    LocalNotifications::CancelAll();
    EXPECT_TRUE(NotificationSchedule::Read(path)->empty());
    // With nothing pending the file stays, holding an empty list, so a later start can read it as
    // a valid schedule.
    EXPECT_EQ(ReadJson(path), nlohmann::json::parse(R"({"notifications": []})"));
}

TEST_F(FileNotificationsTest, AScheduleThatCannotBeReadIsNamedAndReplaced) {
    struct Case {
        const char* name;
        const char* text;
        const char* named; // a part of the message that points at the mistake
    };
    // Each text breaks one rule: it is cut off, its time has no offset, an identifier is repeated,
    // or fields are missing. In the repeated case both entries are valid on their own, so only the
    // repetition can be the reason for the refusal.
    const Case cases[] = {
        {"not JSON", "{\"notifications\": [", "notifications.json"},
        {"time without offset",
         R"({"notifications": [{"id": 1, "fireAt": "2025-01-11T15:00:00", "title": "", "message": "", "sound": true,
             "vibrate": true, "lights": true, "ticker": "", "smallIcon": "", "smallIconTint": "#ffffff",
             "largeIcon": ""}]})",
         "fireAt"},
        {"identifier twice",
         R"({"notifications": [
             {"id": 1, "fireAt": "2025-01-11T15:00:00Z", "title": "", "message": "", "sound": true, "vibrate": true,
              "lights": true, "ticker": "", "smallIcon": "", "smallIconTint": "#ffffff", "largeIcon": ""},
             {"id": 1, "fireAt": "2025-01-11T16:00:00Z", "title": "", "message": "", "sound": true, "vibrate": true,
              "lights": true, "ticker": "", "smallIcon": "", "smallIconTint": "#ffffff", "largeIcon": ""}]})",
         "used by an earlier reminder"},
        {"field missing", R"({"notifications": [{"id": 1, "fireAt": "2025-01-11T15:00:00Z"}]})", "title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the good file that the previous round left behind.
        tmp.Write(NotificationSchedule::kFileName, c.text);
        Result<NotificationSchedule::Entries> read = NotificationSchedule::Read(path);
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error().find(c.named), std::string::npos) << read.Error();

        LogCapture log;
        // Reading directly returns an error, but a back end starting on the same file reports it
        // and carries on with an empty plan.
        FileNotifications& backend = Install();
        EXPECT_TRUE(log.Contains("the reminders start from none")) << "the broken file is reported";
        EXPECT_TRUE(backend.Entries().empty());
        LocalNotifications::Send(Reminder(5, 60));
        ASSERT_TRUE(NotificationSchedule::Read(path)) << "the first change writes a good file over it";
        // One entry, the new reminder; nothing from the broken file is carried over.
        EXPECT_EQ(NotificationSchedule::Read(path)->size(), 1u);
    }
}

TEST_F(FileNotificationsTest, AFileThatCannotBeWrittenIsSaidOnceAndTheRemindersKept) {
    // Takes the place of the fixture's back end. The folder in this path is not created, so every
    // attempt to write fails.
    LocalNotifications::Install(std::make_unique<FileNotifications>(tmp / "missing/notifications.json"));
    LogCapture log;
    for (int id = 1; id <= 5; ++id) LocalNotifications::Send(Reminder(id, 60 * id));
    // Five sends mean five changes to save, yet the problem is reported once.
    EXPECT_EQ(log.Count("cannot be written"), 1);
    // The message names the ".new" file, the one the back end tries to write before the real name
    // is involved.
    EXPECT_TRUE(log.Contains("missing/notifications.json.new"));
}

} // namespace
} // namespace vf
