// The notification back end of headless runs and of desktops without a session bus: it keeps the
// pending reminders in the schedule file (see NotificationSchedule) and shows none of them. It
// starts from what the file holds, so a start that plans nothing leaves the earlier plan pending;
// every change rewrites the file at once.
#pragma once

#include <string>

#include "platform/services/LocalNotifications.h"
#include "platform/services/NotificationSchedule.h"

namespace vf {

class FileNotifications final : public LocalNotifications::Backend {
public:
    // A file that cannot be read is reported and replaced at the first change.
    explicit FileNotifications(std::string path);

    void Schedule(const ScheduledNotification& scheduled) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const std::string& Path() const { return path_; }
    const NotificationSchedule::Entries& Entries() const { return entries_; }

private:
    void Save();

    std::string path_;
    NotificationSchedule::Entries entries_;
    bool writeFailed_ = false; // said once, not at every reminder of a plan
};

} // namespace vf
