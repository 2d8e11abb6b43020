// The pending reminders as a JSON file ("notifications.json" in the data directory): what the file
// back end keeps, what a desktop timer reads when its reminder is due, and what a tester reads to
// see the plan. One object {"notifications": [...]}, the reminders by the time they are due, each
// with its identifier, "fireAt" as local time with its offset ("2025-01-12T09:30:00+01:00") and
// the notification's fields.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Result.h"
#include "platform/services/LocalNotifications.h"

namespace vf {

class NotificationSchedule {
public:
    static constexpr const char* kFileName = "notifications.json";

    using Entries = std::map<int, ScheduledNotification>;

    static nlohmann::ordered_json ToJson(const Entries& entries);
    // `file` names the source in messages.
    static Result<Entries> FromJson(const nlohmann::json& json, const std::string& file);

    // The schedule in the file: empty when there is no file; an error naming the file (and the
    // field) when it cannot be read or is not a schedule.
    static Result<Entries> Read(const std::string& path);
    // Writes the whole schedule through a temporary file renamed over the old one, so a reader
    // never sees half a file. Empty on success, else what went wrong with which file.
    static std::string Write(const std::string& path, const Entries& entries);

    // A moment as the file writes it, in the local time zone.
    static std::string TimeText(NotificationClock::time_point moment);
};

} // namespace vf
