/*
 * Keeps its counters in SaveGameData and holds none itself. InitAwake compares today's number with
 * the saved DayID, opens a new day when they differ, and then counts the start. Today goes through
 * a replaceable source, so the day change can be driven without the system clock.
 */
#include "services/LocalAnalyticController.h"

#include <ctime>
#include <limits>

#include "platform/core/Log.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

thread_local std::function<LocalDate()> t_todaySource;

LocalDate SystemToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Adds one to a saved counter; one at the top of the int range (an edited or very old save) stays
// there instead of overflowing.
void CountOne(MInt& counter) {
    int count = counter.Value();
    counter.SetValue(count < std::numeric_limits<int>::max() ? count + 1 : count);
}

} // namespace

int LocalAnalyticController::CurrentDay() const { return SaveGameData::PlayDayCount().Value(); }
int LocalAnalyticController::PlayGAmeCountPerDay() const { return SaveGameData::PlayGameCountPerDay().Value(); }
int LocalAnalyticController::PlayGameCount() const { return SaveGameData::PlayGameCount().Value(); }

LocalDate LocalAnalyticController::Today() { return t_todaySource ? t_todaySource() : SystemToday(); }

void LocalAnalyticController::SetTodaySource(std::function<LocalDate()> source) { t_todaySource = std::move(source); }

int LocalAnalyticController::NowDayToIn() {
    LocalDate today = Today();
    return today.year * 10000 + today.month * 100 + today.day;
}

void LocalAnalyticController::InitAwake() {
    int today = NowDayToIn();
    // Tests for a different day, not a later one, so a clock set back to an earlier date also
    // opens a new day.
    if (today != SaveGameData::DayID().Value()) {
        Log::Info("LOCAL ANALYTIC LOGIN NEW DAY");
        SaveGameData::DayID().SetValue(today);
        CountOne(SaveGameData::PlayDayCount());
        // Has to come before the count below, so that the first start of a day leaves 1 here.
        SaveGameData::PlayGameCountPerDay().SetValue(0);
    }
    CountOne(SaveGameData::PlayGameCountPerDay());
    CountOne(SaveGameData::PlayGameCount());
}

} // namespace vf
