/*
 * Checks the saved counts of days and games that the controller updates each time the game starts.
 * The fixture supplies the date from its own today field, so a test changes the day by assigning
 * to it. StartGame() stands for one launch and does its counting without running a frame, and
 * Saved() then reads the stored values and not the controller's.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "progression/SaveGameData.h"
#include "services/LocalAnalyticController.h"

namespace vf {
namespace {

// The saved counters: days played, games today, games in all.
struct Counts {
    int day, gamesToday, games;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counts. Failures then print the counters instead of raw bytes.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{days " << c.day << ", today " << c.gamesToday << ", games " << c.games << "}";
}

class LocalAnalyticsTest : public GameTest {
protected:
    LocalAnalyticsTest() {
        // The lambda reads today at each call, so later assignments take effect. It holds this, so
        // the destructor has to remove it before the fixture is gone.
        LocalAnalyticController::SetTodaySource([this] { return today; });
    }
    ~LocalAnalyticsTest() override { LocalAnalyticController::SetTodaySource({}); }

    // One start of the game on the current test date.
    LocalAnalyticController* StartGame() {
        // The old controller is destroyed at once, so it is gone before the new one is made.
        if (LocalAnalyticController* old = LocalAnalyticController::Instance()) rt.DestroyImmediate(old->gameObject());
        return GameObject::Create("LocalAnalytics")->AddComponent<LocalAnalyticController>();
    }

    static Counts Saved() {
        return {SaveGameData::PlayDayCount().Value(), SaveGameData::PlayGameCountPerDay().Value(),
                SaveGameData::PlayGameCount().Value()};
    }

    LocalDate today{2025, 1, 11};
};

TEST_F(LocalAnalyticsTest, FirstStartOfADayOpensItAndCountsTheGame) {
    SaveGameData::PlayDayCount().SetValue(4);
    SaveGameData::PlayGameCountPerDay().SetValue(7);
    SaveGameData::PlayGameCount().SetValue(30);
    LogCapture log;
    LocalAnalyticController* controller = StartGame();
    EXPECT_TRUE(log.Contains("LOCAL ANALYTIC LOGIN NEW DAY"));
    // The day's number is year * 10000 + month * 100 + day, here 20250000 + 100 + 11.
    EXPECT_EQ(SaveGameData::DayID().Value(), 20250111);
    // From 4, 7 and 30: the day count rises by one, today's games restart and count this one, and
    // the total goes on.
    EXPECT_EQ(Saved(), (Counts{5, 1, 31}));
    EXPECT_EQ(controller->CurrentDay(), 5);
    EXPECT_EQ(controller->PlayGAmeCountPerDay(), 1);
    EXPECT_EQ(controller->PlayGameCount(), 31);
    controller->SetCurrentDay(99);
    EXPECT_EQ(controller->CurrentDay(), 5) << "the day count is only ever raised by a new day";
}

TEST_F(LocalAnalyticsTest, LaterStartsTheSameDayCountGamesOnly) {
    StartGame();
    LogCapture log;
    StartGame();
    StartGame();
    EXPECT_FALSE(log.Contains("LOCAL ANALYTIC LOGIN NEW DAY"));
    EXPECT_EQ(Saved(), (Counts{1, 3, 3}));
}

TEST_F(LocalAnalyticsTest, EveryCalendarDayHasItsOwnNumber) {
    today = {2025, 1, 11};
    int january11 = LocalAnalyticController::NowDayToIn();
    today = {2025, 2, 1};
    // A month weight of 10 would make these dates equal, since 1 * 10 + 11 and 2 * 10 + 1 are both
    // 21. With 100 they are 111 and 201.
    EXPECT_NE(LocalAnalyticController::NowDayToIn(), january11);
    EXPECT_EQ(LocalAnalyticController::NowDayToIn(), 20250201);
    today = {2024, 12, 31};
    EXPECT_EQ(LocalAnalyticController::NowDayToIn(), 20241231);

    today = {2025, 1, 11};
    StartGame();
    StartGame();
    today = {2025, 2, 1};
    StartGame();
    EXPECT_EQ(Saved(), (Counts{2, 1, 3})) << "1 February is a new day after 11 January";
}

TEST_F(LocalAnalyticsTest, CountersAtTheTopOfTheirRangeStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    SaveGameData::PlayDayCount().SetValue(kTop);
    SaveGameData::PlayGameCount().SetValue(kTop);
    StartGame();
    // One more than the largest int would overflow, which is undefined for signed values, so a
    // full counter keeps its value. Today's count still restarts at 1.
    EXPECT_EQ(Saved(), (Counts{kTop, 1, kTop})) << "a new day";
    SaveGameData::PlayGameCountPerDay().SetValue(kTop);
    StartGame();
    EXPECT_EQ(Saved(), (Counts{kTop, kTop, kTop})) << "the same day";
}

} // namespace
} // namespace vf
