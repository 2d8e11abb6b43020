// Shows one notification now through the desktop's notification service (freedesktop
// notifications over the session bus, by libnotify). The desktop timers' notify command uses it
// when a reminder is due; the game itself never calls it.
#pragma once

#include <string>

#include "platform/services/LocalNotifications.h"

namespace vf::DesktopNotifier {

// Empty when the notification service took it, else why not ("no session bus", the service's
// error).
std::string Show(const LocalNotification& notification);

} // namespace vf::DesktopNotifier
