/*
 * Holds the pending reminders in a map and mirrors it to the schedule file. The constructor loads
 * the map once; after that each change edits the map first and then writes it out whole, so the
 * file is not read again.
 */
#include "platform/services/FileNotifications.h"

#include <utility>

#include "platform/core/Log.h"

namespace vf {

FileNotifications::FileNotifications(std::string path) : path_(std::move(path)) {
    Result<NotificationSchedule::Entries> read = NotificationSchedule::Read(path_);
    if (read) entries_ = std::move(*read);
    else Log::Warning("Notifications: " + read.Error() + "; the reminders start from none and the file is rewritten");
}

void FileNotifications::Schedule(const ScheduledNotification& scheduled) {
    entries_.insert_or_assign(scheduled.notification.id, scheduled);
    Save();
}

void FileNotifications::Cancel(int id) {
    // An unknown identifier changes nothing, so the file is not rewritten.
    if (entries_.erase(id) > 0) Save();
}

void FileNotifications::CancelAll() {
    entries_.clear();
    Save();
}

void FileNotifications::Save() {
    std::string error = NotificationSchedule::Write(path_, entries_);
    if (!error.empty() && !writeFailed_)
        Log::Warning("Notifications: " + error + "; the reminders are kept for this run only");
    // A write that succeeds clears the flag, so a later failure is logged again.
    writeFailed_ = !error.empty();
}

} // namespace vf
