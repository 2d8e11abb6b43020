// The device's local reminders: the game hands over a notification with a delay, cancels one by
// identifier or all of them, and the back end of this thread keeps them and shows each at its time,
// also while the game is closed. The app installs the back end at start (the desktop's timers, or
// a schedule file); until one is installed (tests) a recording stand-in keeps the pending
// notifications in memory and shows nothing.
//
// A notification replaces the pending one with the same identifier. One whose time has already
// come (a delay of 0 or less) is not kept: a reminder to come back is no use to someone playing.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace vf {

struct LocalNotification {
    int id = 0;
    int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string ticker;         // the line a phone's status bar scrolls
    std::string smallIcon;      // the status bar's icon
    Color smallIconTint = Color::White();
    std::string largeIcon;      // the icon beside the text

    bool operator==(const LocalNotification&) const = default;
};

using NotificationClock = std::chrono::system_clock;

// A notification as a back end keeps it: with the moment it is due instead of its delay.
struct ScheduledNotification {
    LocalNotification notification;
    NotificationClock::time_point fireAt;

    bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        // Keeps the notification, replacing a pending one with the same identifier.
        virtual void Schedule(const ScheduledNotification& scheduled) = 0;
        virtual void Cancel(int id) = 0;
        virtual void CancelAll() = 0;
    };

    // Hands the notification to the back end, due its delay after now (by this thread's clock).
    static void Send(const LocalNotification& notification);
    static void Cancel(int id);
    static void CancelAll();

    // Takes over the back end of this thread; null goes back to a fresh recording stand-in.
    static void Install(std::unique_ptr<Backend> backend);
    // The clock Send reads; an empty one goes back to the system clock.
    static void SetClock(std::function<NotificationClock::time_point()> clock);

    // The recording stand-in's pending notifications by identifier, while it is the back end;
    // empty when a real back end is installed.
    static const std::map<int, ScheduledNotification>& Pending();
};

} // namespace vf
