// The reminder plan shipped with the game (data/Data/Notifications.json): for each of the first
// days after the first launch, a base identifier for that day's reminders and the hours they come
// at. Day 0's hours count from the launch itself; the other days' are hours of the day. Read and
// checked at start-up (a missing or broken file stops it, naming the field).
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace vf {

struct NotificationTime {
    int timePush = 0; // hour, 0 to 23
};

struct NotificationDay {
    int id = 0; // identifiers of the day's reminders count from it
    std::vector<NotificationTime> list_Times;
};

struct NotificationData {
    static constexpr const char* kFile = "Data/Notifications.json";

    std::vector<NotificationDay> list_NotificationDays; // at least one

    // `file` names the source in messages.
    static Result<NotificationData> FromJson(const nlohmann::json& json, const std::string& file);
    // The plan of this game thread, read from the data folder on first use.
    static Result<std::shared_ptr<const NotificationData>> Load();
};

} // namespace vf
