// Counts, on the device, the days the game was played and the games per day and in all. Created
// with the services: each start of the controller is one game; the first start on a new local
// calendar day opens that day. A count at the top of the int range stays there.
#pragma once

#include <functional>

#include "progression/Singleton.h"

namespace vf {

struct LocalDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

class LocalAnalyticController final : public Singleton<LocalAnalyticController> {
public:
    int CurrentDay() const;
    // Writing CurrentDay changes nothing: it is the saved day count.
    void SetCurrentDay(int) {}
    int PlayGAmeCountPerDay() const;
    int PlayGameCount() const;

    // Today as year * 10000 + month * 100 + day (20250111), unique per calendar day.
    static int NowDayToIn();
    // Today's local date: the system clock, unless a test replaced it on this thread (empty: clock).
    static LocalDate Today();
    static void SetTodaySource(std::function<LocalDate()> source);

    void InitAwake() override;
};

} // namespace vf
