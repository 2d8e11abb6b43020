/*
 * Turns the map of pending reminders into JSON text and back. Write sends the map through ToJson
 * into a temporary file that then takes the place of the real one; Read checks the path, parses
 * the file and lets FromJson rebuild the map. Times travel as local time with an offset, written
 * by TimeText and read by ParseTime, so both must keep to the same format.
 */
#include "platform/services/NotificationSchedule.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/JsonReader.h"

namespace vf {
namespace {

// Channels are clamped to 0..1 and scaled to a byte, so 0.5 gives 127.5, rounded to 128 and
// written as 80. Alpha is written only when below 1. The longest form, nine characters and the
// terminator, exactly fills the buffer.
std::string Hex(Color color) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[10];
    if (color.a >= 1.0f) std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    else std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

// "2025-01-12T09:30:00+01:00" (or "...Z") back to the moment it names; nothing when it is not one.
bool ParseTime(const std::string& text, NotificationClock::time_point& out) {
    std::tm fields{};
    char sign = 0;
    int offsetHours = 0, offsetMinutes = 0, used = 0;
    const char* s = text.c_str();
    // The %n conversion stores how many characters were read but is not counted in the result,
    // hence six for seven targets. It marks where the zone begins.
    if (std::sscanf(s, "%4d-%2d-%2dT%2d:%2d:%2d%n", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                    &fields.tm_hour, &fields.tm_min, &fields.tm_sec, &used) != 6)
        return false;
    const char* rest = s + used;
    if (std::strcmp(rest, "Z") == 0) {
        sign = '+';
    } else {
        int more = 0;
        // The test on the character after the minutes rejects trailing text, such as "+01:00x".
        if (std::sscanf(rest, "%c%2d:%2d%n", &sign, &offsetHours, &offsetMinutes, &more) != 3 || rest[more] != '\0' ||
            (sign != '+' && sign != '-'))
            return false;
    }
    if (fields.tm_mon < 1 || fields.tm_mon > 12 || fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_hour > 23 ||
        fields.tm_min > 59 || fields.tm_sec > 60 || offsetHours > 23 || offsetMinutes > 59)
        return false;
    // A tm counts years from 1900 and months from 0, so 2025-01 becomes 125 and 0. The range
    // checks above work on the numbers as written and must come before this.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    const std::time_t utc = timegm(&fields);
    // timegm reads the fields as UTC whatever the machine's zone, so the offset still has to come
    // off: 09:30 at +01:00 is 09:30 less 3600 seconds, which is 08:30 UTC.
    const long offset = (sign == '-' ? -1L : 1L) * (offsetHours * 3600L + offsetMinutes * 60L);
    out = NotificationClock::from_time_t(utc - offset);
    return true;
}

} // namespace

std::string NotificationSchedule::TimeText(NotificationClock::time_point moment) {
    const std::time_t seconds = NotificationClock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    // The sign is printed apart from the digits, so hours and minutes must both come from the
    // magnitude. An offset of -12600 gives 3 hours and 210 % 60 = 30 minutes, written "-03:30".
    const long magnitude = offset < 0 ? -offset : offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
    return std::string(text) + zone;
}

nlohmann::ordered_json NotificationSchedule::ToJson(const Entries& entries) {
    // Pointers into the caller's map avoid copying the reminders; they stay valid because the map
    // is not changed during the call.
    std::vector<const ScheduledNotification*> byTime;
    for (const auto& [id, entry] : entries) byTime.push_back(&entry);
    // The map is walked in its key order and the sort is stable, so reminders due at the same
    // moment keep that order and equal maps give equal text.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const ScheduledNotification* a, const ScheduledNotification* b) { return a->fireAt < b->fireAt; });
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ScheduledNotification* entry : byTime) {
        const LocalNotification& n = entry->notification;
        list.push_back({{"id", n.id},
                        {"fireAt", TimeText(entry->fireAt)},
                        {"delaySeconds", n.delaySeconds},
                        {"title", n.title},
                        {"message", n.message},
                        {"sound", n.sound},
                        {"vibrate", n.vibrate},
                        {"lights", n.lights},
                        {"ticker", n.ticker},
                        {"smallIcon", n.smallIcon},
                        {"smallIconTint", Hex(n.smallIconTint)},
                        {"largeIcon", n.largeIcon}});
    }
    return {{"notifications", std::move(list)}};
}

Result<NotificationSchedule::Entries> NotificationSchedule::FromJson(const nlohmann::json& json,
                                                                    const std::string& file) {
    JsonReader r(json, file, JsonErrors::All);
    r.OnlyFields({"notifications"});
    JsonReader list = r.Child("notifications");
    Entries entries;
    const size_t count = list.Ok() ? list.ArraySize() : 0;
    for (size_t i = 0; i < count; ++i) {
        JsonReader e = list.Index(i);
        e.OnlyFields({"id", "fireAt", "delaySeconds", "title", "message", "sound", "vibrate", "lights", "ticker",
                      "smallIcon", "smallIconTint", "largeIcon"});
        ScheduledNotification entry;
        LocalNotification& n = entry.notification;
        n.id = e.Int("id");
        const std::string fireAt = e.String("fireAt");
        // The time is parsed only while the entry has no error, so a missing field is not reported
        // a second time as a malformed time.
        if (e.Ok() && !ParseTime(fireAt, entry.fireAt))
            e.Reject("fireAt", "expected a local time with its offset, such as \"2025-01-12T09:30:00+01:00\", got \"" +
                                   fireAt + "\"");
        n.delaySeconds = static_cast<int64_t>(e.Uint64Or("delaySeconds", 0));
        n.title = e.String("title");
        n.message = e.String("message");
        n.sound = e.Bool("sound");
        n.vibrate = e.Bool("vibrate");
        n.lights = e.Bool("lights");
        n.ticker = e.String("ticker");
        n.smallIcon = e.String("smallIcon");
        n.smallIconTint = e.Color("smallIconTint");
        n.largeIcon = e.String("largeIcon");
        // A faulty entry is left out, but the loop goes on so that the later ones are checked too.
        if (!e.Ok()) continue;
        // emplace does not overwrite, so a second entry with the same identifier is detected here
        // instead of replacing the first.
        if (!entries.emplace(n.id, entry).second)
            e.Reject("id", std::to_string(n.id) + " is used by an earlier reminder; each identifier is pending once");
    }
    return r.Finish(std::move(entries));
}

Result<NotificationSchedule::Entries> NotificationSchedule::Read(const std::string& path) {
    std::error_code error;
    // No file yet means no reminders, which is a normal start and not an error.
    if (!std::filesystem::exists(path, error)) return Entries{};
    // This comes before the file is opened, since opening a FIFO for reading could block.
    if (!std::filesystem::is_regular_file(path, error))
        return Fail(path + ": is not a regular file; remove it and the game writes a fresh schedule");
    Result<nlohmann::json> json = JsonReader::ReadFile(path);
    if (!json) return Fail(json.Error());
    return FromJson(*json, path);
}

std::string NotificationSchedule::Write(const std::string& path, const Entries& entries) {
    // The new text goes beside the real file, so the rename stays within one directory and a
    // reader finds either the old schedule or the complete new one.
    const std::string temporary = path + ".new";
    std::error_code ignored;
    // A FIFO left in its place would block the write.
    std::filesystem::remove(temporary, ignored);
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << ToJson(entries).dump(2) << '\n';
        // Flushing brings out errors still hidden in the buffer, so the test that follows sees
        // them while the old schedule is untouched.
        out.flush();
        if (!out) return temporary + ": cannot be written (" + std::strerror(errno) + ")";
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, ignored);
        return path + ": cannot be replaced (" + error.message() + ")";
    }
    return "";
}

} // namespace vf
