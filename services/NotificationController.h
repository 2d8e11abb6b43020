// Plans the reminder notifications each time the game starts, on the services object. The first
// launch posts the whole plan (data/Data/Notifications.json) and fifteen days of its last day after
// it. A start later on the first launch day leaves that plan pending; any other start cancels
// everything pending and posts what is left of the plan from the saved day count, then the fifteen
// days. Reminders go to the device's facility (LocalNotifications); the bookkeeping lives in two
// settings written directly to the store.
//
// Times are local: a reminder for 19:00 or 19:30 comes at that hour on its day, summer time or not.
// The plan's draws come from a source of its own, seeded by one draw of the game's, so whether a
// start plans or not leaves a seeded run's later draws as they were.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "services/NotificationData.h"

namespace vf {

class NotificationController final : public Component {
public:
    // The first launch's local date and time ("2025-01-11 14:03:27").
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST";
    // How many launch days have been planned: 1 after the first launch.
    static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY";

    // The plan; loaded from the data folder at start when none is given.
    std::shared_ptr<const NotificationData> notificationData;
    // The messages, one drawn at random per reminder.
    std::vector<std::string> list_StrInfor = DefaultMessages();
    std::string Title_Notif = "Vexfold";
    // The clock the plan is made from; the system's when empty.
    std::function<std::time_t()> clock;

    static std::vector<std::string> DefaultMessages();

    void Start() override;

    // Posts one reminder, due timeDelay seconds from now, and logs it.
    void ScheduleCustom(int id, int64_t timeDelay, const std::string& message);
    void CancelAll();
    void Cancel_ID(int id);

    // A local moment as the first-launch setting and the log write it, and back; nothing for text
    // that is not one.
    static std::string DateTimeText(std::time_t moment);
    static std::optional<std::time_t> ParseDateTime(const std::string& text);

private:
    std::time_t Now() const;
    void PlanFirstLaunch(std::time_t now, int r);
    void Replan(std::time_t now, int r, int dayCur);
    // The last day's times for fifteen days, from dayOffset days after today.
    void PostTail(std::time_t now, int dayOffset, int idBase);
    // Today at the hour, minute 0 or 30, plus some days.
    std::time_t Slot(std::time_t now, int hour, int days);
    void Post(std::time_t now, std::time_t fireAt, int id);

    RandomSource random_;
};

} // namespace vf
