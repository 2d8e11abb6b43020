/*
 * Turns the plan's days and hours into delays from the moment of the start. Start loads the plan,
 * reads the two settings and chooses between PlanFirstLaunch, Replan and leaving everything as it
 * is. Both planners save their settings, cancel what is pending and only then post, since
 * cancelling later would remove the new reminders too. Start reads the time once and passes it
 * down, so the planned delays share one origin.
 */
#include "services/NotificationController.h"

#include <cstdio>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/PlayerPrefs.h"

namespace vf {
namespace {

constexpr int kTailDays = 15;

std::tm Local(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace

std::vector<std::string> NotificationController::DefaultMessages() {
    return {
        "Tournament for winner, fighting now?",
        "Have some perfect skill for you,try it?",
        "Best time to practice combat skills!",
        "Best time to practice combat skills!",
        "Let login to unlock new Skin!",
        "survival mode : are you spartan ? beat survival mode to prove it",
        "Death match has begun, login to be the strogest stickman alive!",
        "Start a new tournament to become the champion of stickmans!",
        "Can you stay alive for 10 mins in survival mode? Prove it now!",
        "Challenge your friend in Versus mode, which one is more skillful in combat?",
        "Login and practice daily to master yourself",
        "Its training time. Don't be so lazy, trainee!!",
    };
}

std::time_t NotificationController::Now() const { return clock ? clock() : std::time(nullptr); }

std::string NotificationController::DateTimeText(std::time_t moment) {
    const std::tm local = Local(moment);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<std::time_t> NotificationController::ParseDateTime(const std::string& text) {
    std::tm local{};
    int used = 0;
    // %n stores how many characters were read and does not add to the 6 matches; comparing it with
    // the length turns down text with anything after the seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &used) != 6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    // Checked while the month is still 1 to 12, before the shift to std::tm's numbering; 60
    // seconds is let through as a leap second.
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value makes mktime work out for itself whether summer time applied.
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
    return moment;
}

void NotificationController::Start() {
    // Comes before every early return, so each start takes exactly one draw from the game's
    // source.
    random_.Seed(Random::Current().NextUInt());
    if (!notificationData) {
        Result<std::shared_ptr<const NotificationData>> loaded = NotificationData::Load();
        // Returns before CancelAll, so reminders posted by earlier runs stay pending; the same
        // holds for the check below.
        if (!loaded) {
            Log::Warning("NotificationController: " + loaded.Error() + "; no reminders are planned this run");
            return;
        }
        notificationData = *loaded;
    }
    // PostTail takes the last day and Post the first message without checking, so neither list may
    // be empty from here on.
    if (notificationData->list_NotificationDays.empty() || list_StrInfor.empty()) {
        Log::Warning("NotificationController: the plan has no day or there is no message; no reminders are planned");
        return;
    }
    const std::time_t now = Now();
    // The upper bound is excluded, as the message draw in Post relies on too, so r is 1 or 2.
    const int r = random_.Range(1, 3);

    if (!PlayerPrefs::HasKey(KEY_NOTIFICATION_DAY_FIRST)) {
        PlanFirstLaunch(now, r);
        return;
    }
    const std::string firstText = PlayerPrefs::GetString(KEY_NOTIFICATION_DAY_FIRST);
    std::optional<std::time_t> first = ParseDateTime(firstText);
    if (!first) {
        Log::Warning(std::string("NotificationController: ") + KEY_NOTIFICATION_DAY_FIRST + " holds \"" + firstText +
                     "\", which is not a date and time like \"2025-01-11 14:03:27\"; the reminders are planned "
                     "as on a first launch");
        // Overwrites the unreadable text with the current time, so the next start finds a date it
        // can parse.
        PlanFirstLaunch(now, r);
        return;
    }
    const int dayCur = PlayerPrefs::GetInt(KEY_NOTIFICATION_DAY, 0);
    // Whole days, cut toward zero: a clock set back counts as no time at all.
    const auto wholeDays = static_cast<long long>(std::difftime(now, *first) / 86400.0);
    const std::tm firstDay = Local(*first);
    const std::tm today = Local(now);
    // The calendar fields matter as well as the elapsed time: after a first launch on 31 January,
    // a start on 1 February fails the month test and replans, though fewer than two whole days
    // have passed.
    if (wholeDays < 2 && firstDay.tm_year >= today.tm_year && firstDay.tm_mon >= today.tm_mon &&
        firstDay.tm_mday >= today.tm_mday) {
        Log::Info("NotificationController: still the first launch day; the planned reminders stand");
        return;
    }
    Replan(now, r, dayCur);
}

void NotificationController::PlanFirstLaunch(std::time_t now, int r) {
    PlayerPrefs::SetString(KEY_NOTIFICATION_DAY_FIRST, DateTimeText(now));
    PlayerPrefs::SetInt(KEY_NOTIFICATION_DAY, 1);
    PlayerPrefs::Save();
    CancelAll();
    const std::vector<NotificationDay>& days = notificationData->list_NotificationDays;
    // Adds up the days and their times to give the tail's identifiers their base: two days with
    // two times each make 2 + 2 + 2 = 6, so the tail gets a base of 7.
    int c = static_cast<int>(days.size());
    for (size_t i = 0; i < days.size(); ++i) {
        const NotificationDay& day = days[i];
        c += static_cast<int>(day.list_Times.size());
        for (size_t j = 0; j < day.list_Times.size(); ++j) {
            // On day 0 the number is a delay, not a time of day: 19 after a launch at 14:03 falls
            // due at 09:03 the next morning. Later days use it as the local hour.
            const int hour = day.list_Times[j].timePush;
            // The launch day's hours count from the launch.
            if (i == 0) Post(now, now + static_cast<std::time_t>(hour) * 3600, static_cast<int>(j) + day.id);
            else Post(now, Slot(now, hour, static_cast<int>(i)), static_cast<int>(i + j) + day.id);
        }
    }
    // Starts 9 or 10 days after the launch, depending on r and not on the length of the plan.
    PostTail(now, r + 8, c + 1);
}

void NotificationController::Replan(std::time_t now, int r, int dayCur) {
    // Saves the count for the next start, stopping at the top of the int range; the planning below
    // still uses the old dayCur.
    PlayerPrefs::SetInt(KEY_NOTIFICATION_DAY, dayCur < std::numeric_limits<int>::max() ? dayCur + 1 : dayCur);
    PlayerPrefs::Save();
    CancelAll();
    const std::vector<NotificationDay>& days = notificationData->list_NotificationDays;
    const int count = static_cast<int>(days.size());
    // The plan is used up: only the last day's times are repeated, from tomorrow or the day after,
    // with an identifier base of 0.
    if (dayCur >= count) {
        PostTail(now, r, 0);
        return;
    }
    int c = count;
    for (int i = 0; i < count; ++i) {
        // Skips the days already behind: at the second planned start dayCur is 1, so days 0 and 1
        // are left out and day 2 is posted for tomorrow, 2 - 1 = 1 day ahead.
        if (i <= dayCur) continue;
        const NotificationDay& day = days[static_cast<size_t>(i)];
        c += static_cast<int>(day.list_Times.size());
        for (size_t j = 0; j < day.list_Times.size(); ++j)
            Post(now, Slot(now, day.list_Times[j].timePush, i - dayCur), i + static_cast<int>(j) + day.id);
    }
    // The tail draws a day nearer with each planned start: with dayCur 3 and r 2 it begins 2 - 3 +
    // 8 = 7 days ahead.
    PostTail(now, r - dayCur + 8, c + 1);
}

void NotificationController::PostTail(std::time_t now, int dayOffset, int idBase) {
    // A last day without times yields no tail at all.
    const NotificationDay& last = notificationData->list_NotificationDays.back();
    for (int i = 0; i < kTailDays; ++i)
        for (size_t j = 0; j < last.list_Times.size(); ++j)
            Post(now, Slot(now, last.list_Times[j].timePush, i + dayOffset), i + idBase + static_cast<int>(j) + last.id);
}

std::time_t NotificationController::Slot(std::time_t now, int hour, int days) {
    std::tm slot = Local(now);
    slot.tm_hour = hour;
    // Of the ten values 0 to 9, six give the full hour and four the half hour.
    slot.tm_min = random_.Range(0, 10) < 6 ? 0 : 30;
    slot.tm_sec = 0;
    // May run past the end of the month; mktime carries it over, so 30 January plus 3 days, the
    // 33rd, becomes 2 February.
    slot.tm_mday += days;
    // The local clock decides whether that day is in summer time.
    slot.tm_isdst = -1;
    return std::mktime(&slot);
}

void NotificationController::Post(std::time_t now, std::time_t fireAt, int id) {
    const size_t count = list_StrInfor.size();
    // A single message is taken without a draw, so the number of draws per reminder depends on the
    // list's size.
    const std::string& message = count < 2 ? list_StrInfor[0] : list_StrInfor[static_cast<size_t>(random_.Range(0, static_cast<int>(count)))];
    ScheduleCustom(id, static_cast<int64_t>(fireAt - now), message);
}

void NotificationController::ScheduleCustom(int id, int64_t timeDelay, const std::string& message) {
    LocalNotification notification;
    notification.id = id;
    notification.delaySeconds = timeDelay;
    notification.title = Title_Notif;
    notification.message = message;
    notification.sound = true;
    notification.vibrate = true;
    notification.lights = true;
    notification.ticker = "Ticker";
    notification.smallIcon = "star";
    notification.smallIconTint = Color::White();
    notification.largeIcon = "app_icon";
    // The logged time is worked out from a fresh reading of the clock, so it can lie slightly
    // after the planned slot.
    Log::Info("ASSIGN_KEY_NOTIFICATION_DAY " + std::to_string(id) + "\nINFOR: " + message +
              "=> Time: " + DateTimeText(Now() + static_cast<std::time_t>(timeDelay)));
    LocalNotifications::Send(notification);
}

void NotificationController::CancelAll() { LocalNotifications::CancelAll(); }

void NotificationController::Cancel_ID(int id) { LocalNotifications::Cancel(id); }

} // namespace vf
