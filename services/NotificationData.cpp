/*
 * Reads the reminder plan from JSON, checks it and shares one copy among the callers on a thread.
 * Load passes the file's content to FromJson and caches only a success, so a failed load is tried
 * again on the next call. FromJson does not return at a bad field; it reads on to the end and
 * leaves it to Finish to give the data or the error.
 */
#include "services/NotificationData.h"

#include "platform/core/JsonReader.h"
#include "platform/store/DataFolder.h"

namespace vf {

Result<NotificationData> NotificationData::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader r(json, file, JsonErrors::All);
    r.OnlyFields({"comment", "list_NotificationDays"});
    r.StringOr("comment", "");
    NotificationData data;
    JsonReader days = r.Child("list_NotificationDays");
    // A missing or malformed list counts as zero, but the Ok test below keeps it from also being
    // reported as empty.
    const size_t count = days.Ok() ? days.ArraySize() : 0;
    if (days.Ok() && count == 0)
        r.Reject("list_NotificationDays", "expected at least one day: the reminders after the plan repeat its last");
    for (size_t i = 0; i < count; ++i) {
        JsonReader d = days.Index(i);
        d.OnlyFields({"id", "list_Times"});
        NotificationDay day;
        // Identifiers name the desktop's timers, which take no sign.
        day.id = d.Int("id", Limits::AtLeast(0));
        JsonReader times = d.Child("list_Times");
        // A day may have no times; it then yields no reminders but still takes up its place in the
        // plan.
        const size_t timeCount = times.Ok() ? times.ArraySize() : 0;
        for (size_t j = 0; j < timeCount; ++j) {
            JsonReader t = times.Index(j);
            t.OnlyFields({"timePush"});
            // The controller puts this number straight into the hour of a local time, hence 0 to
            // 23.
            day.list_Times.push_back({t.Int("timePush", Limits::Between(0, 23).Because("an hour of the day"))});
        }
        data.list_NotificationDays.push_back(std::move(day));
    }
    return r.Finish(std::move(data));
}

Result<std::shared_ptr<const NotificationData>> NotificationData::Load() {
    thread_local std::shared_ptr<const NotificationData> cached;
    if (cached) return cached;
    Result<nlohmann::json> json = DataFolder::ReadJson(kFile);
    if (!json) return Fail(json.Error());
    Result<NotificationData> parsed = FromJson(*json, DataFolder::DisplayName(kFile));
    if (!parsed) return Fail(parsed.Error());
    // Callers share this one object, and const keeps them from changing the plan for each other.
    cached = std::make_shared<const NotificationData>(std::move(*parsed));
    return cached;
}

} // namespace vf
