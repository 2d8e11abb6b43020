/*
 * Checks which reminders a start of the game leaves pending in LocalNotifications and what it
 * saves in PlayerPrefs. The fixture holds one settable moment, `now`, read by both the
 * notification service's clock and the controller's, so a test moves time by assigning it and
 * starting the game again. Each start builds a new controller, fills its fields and runs one tick,
 * in which the planning happens. The pending reminders are then turned into day offsets and local
 * hours and compared with a hand-made plan. Several tests first post a far-off extra reminder,
 * whose survival tells whether the old plan was cancelled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/PlayerPrefs.h"
#include "services/NotificationController.h"
#include "support/TimeZone.h"

namespace vf {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;

// Reads the fields in whatever time zone is in force at the call, so a zone must be set before any
// moment is made. The -1 in tm_isdst leaves it to mktime to find out whether summer time applies
// on that date.
std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

// Days since 1970-01-01 of a local calendar date, so dates compare across month ends and summer time.
long CalendarDay(std::time_t moment) {
    // The local date's fields are read back as if they were UTC midnight, so the division by 86400
    // is exact. 31 January 2025 gives 20119 and 1 February 20120, a difference of one even if the
    // two moments lie only 90 minutes apart.
    std::tm local{};
    localtime_r(&moment, &local);
    std::tm date{};
    date.tm_year = local.tm_year;
    date.tm_mon = local.tm_mon;
    date.tm_mday = local.tm_mday;
    return static_cast<long>(timegm(&date) / 86400);
}

// A reminder of the plan as the player meets it: on which day after the start, at which local hour.
struct Planned {
    int id, day, hour;
    bool operator==(const Planned&) const = default;
    bool operator<(const Planned& other) const { return id < other.id; }
};

// GoogleTest finds this by argument lookup, so a failed comparison of plans prints readable
// reminders instead of raw bytes.
void PrintTo(const Planned& p, std::ostream* os) { *os << "{id " << p.id << ", day +" << p.day << ", " << p.hour << "h}"; }

// The fifteen days after a plan: the last day's one time (19:00), ids and days counting up together.
std::vector<Planned> Tail(int firstId, int firstDay) {
    std::vector<Planned> tail;
    // Tail(309, 9) runs from {309, day 9, 19h} to {323, day 23, 19h}.
    for (int i = 0; i < 15; ++i) tail.push_back({firstId + i, firstDay + i, 19});
    return tail;
}

// The head is taken by value and extended, so a test case's own list stays as it was.
std::vector<Planned> Joined(std::vector<Planned> head, const std::vector<Planned>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Three days: the launch day's reminders an hour and six hours after it, then noon and evening,
// then one evening, whose time comes back for fifteen days.
std::shared_ptr<const NotificationData> ThreeDayPlan() {
    NotificationData plan;
    // Five times over three days plus the fifteen repeats make the 20 reminders that other tests
    // count on.
    plan.list_NotificationDays = {{100, {{1}, {6}}}, {200, {{12}, {19}}}, {300, {{19}}}};
    return std::make_shared<const NotificationData>(plan);
}

// Members are built before the constructor body runs, and `zone` before `now`, because `now` is
// worked out in the local zone. Keep that order when adding members.
class NotificationPlanTest : public GameTest {
protected:
    NotificationPlanTest() {
        LocalNotifications::Install(nullptr);
        // The lambda reads `now` at each call rather than copying it, so later assignments take
        // effect without setting the clock again.
        LocalNotifications::SetClock([this] { return NotificationClock::from_time_t(now); });
    }
    ~NotificationPlanTest() override {
        // The clock is static and captures this fixture, so it has to be taken back before the
        // fixture's members go away.
        LocalNotifications::SetClock({});
        LocalNotifications::Install(nullptr);
    }

    // One start of the game at `now`.
    NotificationController* StartGame(std::shared_ptr<const NotificationData> data = ThreeDayPlan()) {
        // The plan and clock are set between AddComponent and the tick, since the controller plans
        // during the tick and needs both by then. Calling this twice in a test stands for two runs
        // of the game sharing the same saved settings.
        auto* controller = GameObject::Create("Notifications")->AddComponent<NotificationController>();
        controller->notificationData = std::move(data);
        controller->clock = [this] { return now; };
        rt.Tick(0.02);
        return controller;
    }

    // What is pending, by day after today and local hour; every slot is on the hour or half past.
    std::vector<Planned> Pending() const {
        // Minutes are dropped on purpose: a slot drawn at 12:00 and one drawn at 12:30 both read
        // as hour 12, so the random minute does not disturb comparisons. Days are counted from the
        // current `now`, so call this before moving it.
        std::vector<Planned> plan;
        for (const auto& [id, scheduled] : LocalNotifications::Pending()) {
            const std::time_t at = NotificationClock::to_time_t(scheduled.fireAt);
            std::tm local{};
            localtime_r(&at, &local);
            plan.push_back({id, static_cast<int>(CalendarDay(at) - CalendarDay(now)), local.tm_hour});
        }
        return plan;
    }

    // r, the days the tail is pushed by this start, read from the reminder `id` due `base` + r days on.
    int TailShift(int id, int base) const {
        // With id 309 and base 8, a reminder due nine days from now gives 1 and one due ten days
        // from now gives 2.
        auto it = LocalNotifications::Pending().find(id);
        if (it == LocalNotifications::Pending().end()) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded by hand. The 0 returned lies outside the accepted shifts of 1 and 2.
            ADD_FAILURE() << "no reminder " << id << " is pending";
            return 0;
        }
        return static_cast<int>(CalendarDay(NotificationClock::to_time_t(it->second.fireAt)) - CalendarDay(now)) - base;
    }

    // Posts a reminder straight to the service, past the controller. Its id must be one that no
    // plan in the test uses, or it would be replaced instead of cancelled.
    static void Sentinel(int id) {
        LocalNotification left;
        left.id = id;
        // Forty days lie beyond the last reminder of the three-day plan, which comes at most 8 + 2
        // + 14 = 24 days after the launch.
        left.delaySeconds = 40 * 86400;
        LocalNotifications::Send(left);
    }

    test::TimeZone zone{"UTC"};
    std::time_t now = LocalMoment(2025, 1, 11, 14, 3, 27);
};

// The sentinel goes in before the start, so its absence from the exact comparison at the end shows
// that planning cancels what was pending.
TEST_F(NotificationPlanTest, FirstLaunchPlansEveryDayThenFifteenDaysOfTheLast) {
    Sentinel(999);
    StartGame();

    EXPECT_EQ(PlayerPrefs::GetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST), "2025-01-11 14:03:27");
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);
    // The launch day counts hours from the launch itself, to the second.
    const auto& pending = LocalNotifications::Pending();
    // Asserted first because at() throws on a missing id, which would hide the real reason for the
    // failure.
    ASSERT_TRUE(pending.count(100) && pending.count(101));
    EXPECT_EQ(pending.at(100).notification.delaySeconds, 3600);
    EXPECT_EQ(pending.at(101).notification.delaySeconds, 6 * 3600);

    // Later days are numbered day + time + id; the tail from c + 1 = 3 days + 5 times + 1.
    const int r = TailShift(309, 8);
    // The shift is random, so it is read from the first tail reminder and checked for range. The
    // full comparison below then holds the other fourteen to the same shift.
    EXPECT_THAT(r, AnyOf(Eq(1), Eq(2)));
    // Ids follow from counting days and times from 0: the second day's times are 1 + 0 + 200 = 201
    // and 1 + 1 + 200 = 202, the third day's is 2 + 0 + 300 = 302. The first two fall at 15:03 and
    // 20:03, an hour and six hours after 14:03.
    const std::vector<Planned> head = {{100, 0, 15}, {101, 0, 20}, {201, 1, 12}, {202, 1, 19}, {302, 2, 19}};
    EXPECT_EQ(Pending(), Joined(head, Tail(309, 8 + r))) << "the sentinel 999 is cancelled with everything else";
}

// Nine calendar days pass between the two starts in each case, yet what is left of the plan
// follows the saved day count, not the time gone by.
TEST_F(NotificationPlanTest, ALaterLaunchReplacesThePlanWithWhatIsLeftOfIt) {
    struct Case {
        const char* name;
        std::optional<int> dayCur; // the saved day count; none: the key is gone
        std::vector<Planned> head; // the plan's days still to come
        int tailId, tailBase;      // the tail's first id, and its first day without r
    };
    // The tail's ids shrink with the times still to come: three days + three times + 1 gives 307,
    // with one time left 305, with none 304. Once the count has passed the plan's last day, the
    // tail starts at the bare id 300 and its first day is r alone.
    const Case cases[] = {
        {"day count missing reads as 0", std::nullopt, {{201, 1, 12}, {202, 1, 19}, {302, 2, 19}}, 307, 8},
        {"second launch day", 1, {{302, 1, 19}}, 305, 7},
        {"plan's last day already planned", 2, {}, 304, 6},
        {"past the plan", 3, {}, 300, 0},
        {"long past the plan", 7, {}, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings and an empty set of reminders keep one case from seeing the first launch
        // date or the reminders of the case before.
        PlayerPrefs::Install(SettingsStore::OpenInMemory());
        LocalNotifications::Install(nullptr);
        now = LocalMoment(2025, 1, 11, 14, 3, 27);
        StartGame();
        // The first start has saved a count of 1, so each case overwrites or removes it before the
        // second start reads it.
        if (c.dayCur) PlayerPrefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, *c.dayCur);
        else PlayerPrefs::DeleteKey(NotificationController::KEY_NOTIFICATION_DAY);
        Sentinel(999);

        now = LocalMoment(2025, 1, 20, 9, 15);
        StartGame();
        // A missing key counts as 0 and is therefore saved as 1; a saved 7 becomes 8, so the count
        // goes on rising past the end of the plan.
        EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), c.dayCur.value_or(0) + 1);
        EXPECT_EQ(PlayerPrefs::GetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST), "2025-01-11 14:03:27")
            << "the first launch is never moved";
        const int r = TailShift(c.tailId, c.tailBase);
        EXPECT_THAT(r, AnyOf(Eq(1), Eq(2)));
        // Exactly the new plan: none of the first launch's reminders and not the sentinel.
        EXPECT_EQ(Pending(), Joined(c.head, Tail(c.tailId, c.tailBase + r)));
    }
}

// What matters is the calendar date, not the hours gone by: ten minutes past the next midnight
// replans, while almost ten hours within the launch day do not. A date before the first launch
// counts as still being the launch day.
TEST_F(NotificationPlanTest, OnlyTheFirstLaunchDayLeavesThePlanStanding) {
    struct Case {
        const char* name;
        std::time_t first, later;
        bool replans;
    };
    // The month and year rows catch a comparison by day of the month alone, where going from 31 to
    // 1 would look like a step back.
    const Case cases[] = {
        {"same day, late at night", LocalMoment(2025, 1, 11, 14, 3), LocalMoment(2025, 1, 11, 23, 59), false},
        {"clock set back two days", LocalMoment(2025, 1, 11, 14, 3), LocalMoment(2025, 1, 9, 10, 0), false},
        {"just past midnight", LocalMoment(2025, 1, 11, 14, 3), LocalMoment(2025, 1, 12, 0, 10), true},
        {"into the next month", LocalMoment(2025, 1, 31, 23, 0), LocalMoment(2025, 2, 1, 0, 30), true},
        {"into the next year", LocalMoment(2024, 12, 31, 23, 0), LocalMoment(2025, 1, 1, 0, 30), true},
        {"three days on", LocalMoment(2025, 1, 11, 14, 3), LocalMoment(2025, 1, 14, 9, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Install(SettingsStore::OpenInMemory());
        LocalNotifications::Install(nullptr);
        now = c.first;
        StartGame();
        const std::vector<Planned> firstPlan = Pending();
        Sentinel(999);

        now = c.later;
        // Capturing starts after the first launch, whose own posting lines would otherwise break
        // the check that nothing was posted.
        LogCapture log;
        StartGame();
        const bool kept = LocalNotifications::Pending().count(999) == 1;
        EXPECT_EQ(!kept, c.replans) << "the pending reminders are cancelled exactly when the plan is made anew";
        EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), c.replans ? 2 : 1);
        EXPECT_EQ(log.Contains("still the first launch day"), !c.replans);
        if (!c.replans) {
            // The extra one is the sentinel. By 23:59 the reminders due at 15:03 and 20:03 have
            // passed, but moving the clock does not take them out of the pending set, so the sizes
            // still compare.
            EXPECT_EQ(LocalNotifications::Pending().size(), firstPlan.size() + 1) << "nothing new is posted";
            EXPECT_FALSE(log.Contains("ASSIGN_KEY_NOTIFICATION_DAY"));
        }
    }
}

// The count of 5 is deliberately past the plan: had the start been taken for a later launch, it
// would have saved 6 and posted no launch-day reminder 100.
TEST_F(NotificationPlanTest, AFirstLaunchSettingThatIsNoDateStartsTheFirstPlanAgain) {
    PlayerPrefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, "yesterday");
    PlayerPrefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 5);
    LogCapture log;
    StartGame();
    EXPECT_TRUE(log.Contains("KEY_NOTIFICATION_DAY_FIRST holds \"yesterday\"")) << "the warning names the key and value";
    EXPECT_EQ(PlayerPrefs::GetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST), "2025-01-11 14:03:27");
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);
    EXPECT_EQ(LocalNotifications::Pending().count(100), 1u);
}

TEST_F(NotificationPlanTest, SlotsKeepTheirLocalHourAcrossSummerTime) {
    // Summer time begins in Berlin on 30 March 2025; the plan's second and later days lie after it.
    test::TimeZone berlin("Europe/Berlin");
    // `now` is made again because the fixture worked it out in UTC, before the Berlin zone took
    // over.
    now = LocalMoment(2025, 3, 28, 22, 0);
    StartGame();
    const auto& pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 20u);
    EXPECT_EQ(pending.at(101).notification.delaySeconds, 6 * 3600) << "the launch day's hours are plain hours";
    for (const Planned& p : Pending()) {
        // The launch day's reminders follow the launch by plain hours, at 23:00 and 04:00, so they
        // have no fixed local hour to check.
        if (p.id < 200) continue;
        SCOPED_TRACE(p.id);
        // Reminder 302 is due on 30 March, after the clocks went forward. Adding two full days of
        // 24 hours to the launch day's 19:00 would show it at 20:00 instead.
        EXPECT_EQ(p.hour, p.id == 201 ? 12 : 19);
    }
}

TEST_F(NotificationPlanTest, AReminderWithTheIdentifierOfAnEarlierOneReplacesIt) {
    // Day 1 numbers its second time 1 + 1 + 20 = 22, and day 2 its first 2 + 0 + 20 = 22 as well.
    NotificationData plan;
    // The tail stays clear of the clash: three days + four times + 1 + 20 makes its first id 28.
    plan.list_NotificationDays = {{10, {{3}}}, {20, {{5}, {8}}}, {20, {{9}}}};
    StartGame(std::make_shared<const NotificationData>(plan));
    const std::vector<Planned> pending = Pending();
    std::map<int, Planned> byId;
    for (const Planned& p : pending) byId.emplace(p.id, p);
    ASSERT_TRUE(byId.count(22));
    EXPECT_EQ(byId.at(22), (Planned{22, 2, 9})) << "day 1's eight o'clock reminder is replaced by day 2's";
    EXPECT_EQ(byId.at(21), (Planned{21, 1, 5}));
}

// The text is drawn at random, so the expected log line is built from the message found on the
// reminder. Its time is the launch at 14:03:27 plus one hour.
TEST_F(NotificationPlanTest, EveryReminderCarriesTheGamesFieldsAndIsLogged) {
    LogCapture log;
    StartGame();
    const LocalNotification& first = LocalNotifications::Pending().at(100).notification;
    EXPECT_EQ(first.title, "Vexfold");
    EXPECT_TRUE(first.sound && first.vibrate && first.lights);
    EXPECT_EQ(first.ticker, "Ticker");
    EXPECT_EQ(first.smallIcon, "star");
    EXPECT_EQ(first.smallIconTint, Color::White());
    EXPECT_EQ(first.largeIcon, "app_icon");
    EXPECT_TRUE(log.Contains("ASSIGN_KEY_NOTIFICATION_DAY 100\nINFOR: " + first.message + "=> Time: 2025-01-11 15:03:27"));
    // Five reminders of the plan's own days plus fifteen of the tail; the trailing space in the
    // searched text keeps other lines with the same beginning out.
    EXPECT_EQ(log.Count("ASSIGN_KEY_NOTIFICATION_DAY "), 20) << "one line per reminder posted";
}

TEST_F(NotificationPlanTest, TheTwelveTextsInTheirOrder) {
    EXPECT_THAT(NotificationController::DefaultMessages(),
                ::testing::ElementsAre(
                    "Tournament for winner, fighting now?", "Have some perfect skill for you,try it?",
                    "Best time to practice combat skills!", "Best time to practice combat skills!",
                    "Let login to unlock new Skin!",
                    "survival mode : are you spartan ? beat survival mode to prove it",
                    "Death match has begun, login to be the strogest stickman alive!",
                    "Start a new tournament to become the champion of stickmans!",
                    "Can you stay alive for 10 mins in survival mode? Prove it now!",
                    "Challenge your friend in Versus mode, which one is more skillful in combat?",
                    "Login and practice daily to master yourself", "Its training time. Don't be so lazy, trainee!!"));
}

// Many seeded first launches: the draws cover every text, both tail shifts and both minutes, with
// the minute on the hour about six times in ten.
TEST_F(NotificationPlanTest, DrawsCoverEveryTextBothShiftsAndBothMinutes) {
    const std::vector<std::string> texts = NotificationController::DefaultMessages();
    std::map<std::string, int> textCount;
    std::set<int> shifts;
    int onTheHour = 0, halfPast = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Without fresh settings, each start after the first would fall on the launch day and plan
        // nothing.
        PlayerPrefs::Install(SettingsStore::OpenInMemory());
        LocalNotifications::Install(nullptr);
        rt.random().Seed(seed);
        StartGame();
        shifts.insert(TailShift(309, 8));
        for (const auto& [id, scheduled] : LocalNotifications::Pending()) {
            ++textCount[scheduled.notification.message];
            if (id < 200) continue; // the launch day keeps the launch's minute
            const std::time_t at = NotificationClock::to_time_t(scheduled.fireAt);
            std::tm local{};
            localtime_r(&at, &local);
            ASSERT_EQ(local.tm_sec, 0);
            ASSERT_THAT(local.tm_min, AnyOf(Eq(0), Eq(30)));
            (local.tm_min == 0 ? onTheHour : halfPast)++;
        }
    }
    EXPECT_EQ(shifts, (std::set<int>{1, 2}));
    for (const std::string& text : texts) EXPECT_GT(textCount[text], 0) << text;
    // The loop above adds an entry for any text it looks up, so a text never drawn is caught
    // there. This size check catches the opposite, a message outside the list: twelve texts with
    // one repeated leave eleven keys.
    EXPECT_EQ(textCount.size(), texts.size() - 1) << "only the twelve texts (two of them alike)";
    // Forty launches with 18 reminders each past the launch day give 720 minutes to judge by. The
    // seeds are fixed, so the share does not vary from run to run.
    const double share = static_cast<double>(onTheHour) / (onTheHour + halfPast);
    EXPECT_GT(share, 0.54);
    EXPECT_LT(share, 0.66);
}

// A seeded run repeats exactly whatever the saved bookkeeping: planning or not planning takes the
// same from the game's random source.
TEST_F(NotificationPlanTest, PlanningOrNotTakesTheSameFromTheGamesRandomSource) {
    rt.random().Seed(77);
    StartGame(); // plans
    const uint32_t afterPlanning = rt.random().NextUInt();

    // One hour on is 15:03 of the same day, so this start plans nothing but must still draw as
    // many numbers as the first. Otherwise the next number after it would differ.
    now += 3600;
    rt.random().Seed(77);
    StartGame(); // the same day: plans nothing
    EXPECT_EQ(rt.random().NextUInt(), afterPlanning);

    // Different seeds still give different plans.
    std::set<std::vector<std::string>> messages;
    for (uint64_t seed : {1, 2}) {
        PlayerPrefs::Install(SettingsStore::OpenInMemory());
        LocalNotifications::Install(nullptr);
        rt.random().Seed(seed);
        StartGame();
        std::vector<std::string> texts;
        for (const auto& [id, scheduled] : LocalNotifications::Pending()) texts.push_back(scheduled.notification.message);
        // The texts are gathered in the order of the pending set, so two plans count as the same
        // only if each reminder carries the same message.
        messages.insert(texts);
    }
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(NotificationPlanTest, TextListsOfOneOrNone) {
    auto* controller = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    controller->notificationData = ThreeDayPlan();
    controller->clock = [this] { return now; };
    // Set before the tick, because the messages are read when the controller plans. With a single
    // text, each draw has to land on it.
    controller->list_StrInfor = {"Come back"};
    rt.Tick(0.02);
    ASSERT_EQ(LocalNotifications::Pending().size(), 20u);
    for (const auto& [id, scheduled] : LocalNotifications::Pending()) EXPECT_EQ(scheduled.notification.message, "Come back");

    // Clears the 20 reminders of the first half, so the empty set checked below is the second
    // controller's doing.
    PlayerPrefs::Install(SettingsStore::OpenInMemory());
    LocalNotifications::Install(nullptr);
    LogCapture log;
    controller = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    controller->notificationData = ThreeDayPlan();
    controller->list_StrInfor.clear();
    rt.Tick(0.02);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_TRUE(log.Contains("there is no message"));
}

// Removing 201 must leave the other 19 alone before the rest are cancelled together.
TEST_F(NotificationPlanTest, CancellingOneOrAll) {
    NotificationController* controller = StartGame();
    controller->Cancel_ID(201);
    EXPECT_EQ(LocalNotifications::Pending().count(201), 0u);
    EXPECT_EQ(LocalNotifications::Pending().size(), 19u);
    controller->CancelAll();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

} // namespace
} // namespace vf
