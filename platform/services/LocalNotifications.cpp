/*
 * Routes the static calls to one back end per thread and turns a delay into the moment a reminder
 * is due. Each thread starts with a recorder that keeps reminders in a map, until Install replaces
 * it.
 */
#include "platform/services/LocalNotifications.h"

#include <utility>

#include "platform/core/Log.h"

namespace vf {
namespace {

class RecordingNotifications final : public LocalNotifications::Backend {
public:
    void Schedule(const ScheduledNotification& scheduled) override {
        pending.insert_or_assign(scheduled.notification.id, scheduled);
    }
    void Cancel(int id) override { pending.erase(id); }
    void CancelAll() override { pending.clear(); }

    std::map<int, ScheduledNotification> pending;
};

struct ThreadNotifications {
    std::unique_ptr<LocalNotifications::Backend> backend = std::make_unique<RecordingNotifications>();
    std::function<NotificationClock::time_point()> clock;
};

// Being thread_local, a back end or clock set on one thread has no effect on calls made from
// another.
ThreadNotifications& Current() {
    thread_local ThreadNotifications current;
    return current;
}

} // namespace

void LocalNotifications::Send(const LocalNotification& notification) {
    ThreadNotifications& current = Current();
    if (notification.delaySeconds <= 0) {
        Log::Info("Notifications: reminder " + std::to_string(notification.id) +
                  " is due now or earlier, so it is dropped (and any pending one with its identifier)");
        // Cancelling here keeps an older reminder with this identifier from firing after its
        // replacement was dropped.
        current.backend->Cancel(notification.id);
        return;
    }
    // Whole seconds, so a reminder planned for 09:30 is due at 09:30:00 and not a fraction later.
    const auto now = std::chrono::floor<std::chrono::seconds>(current.clock ? current.clock() : NotificationClock::now());
    // With a delay of 90 at 09:28:30.7, the clock is floored to 09:28:30 and the reminder is due
    // at 09:30:00.
    current.backend->Schedule({notification, now + std::chrono::seconds(notification.delaySeconds)});
}

void LocalNotifications::Cancel(int id) { Current().backend->Cancel(id); }

void LocalNotifications::CancelAll() { Current().backend->CancelAll(); }

void LocalNotifications::Install(std::unique_ptr<Backend> backend) {
    Current().backend = backend ? std::move(backend) : std::make_unique<RecordingNotifications>();
}

void LocalNotifications::SetClock(std::function<NotificationClock::time_point()> clock) {
    Current().clock = std::move(clock);
}

// The reference is to the recorder's live map: it follows later Send and Cancel calls, and dangles
// once Install replaces that recorder.
const std::map<int, ScheduledNotification>& LocalNotifications::Pending() {
    static const std::map<int, ScheduledNotification> none;
    auto* recorder = dynamic_cast<RecordingNotifications*>(Current().backend.get());
    return recorder ? recorder->pending : none;
}

} // namespace vf
