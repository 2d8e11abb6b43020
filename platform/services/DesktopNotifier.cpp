#include "platform/services/DesktopNotifier.h"

#include <libnotify/notify.h>

namespace vf::DesktopNotifier {

std::string Show(const LocalNotification& notification) {
    if (!notify_is_initted() && !notify_init(notification.title.c_str()))
        return "the notification library cannot start (no session bus?)";
    // The large icon is the one a desktop shows beside the text; the phone's small status-bar icon,
    // ticker, vibration and light have no desktop counterpart.
    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.message.c_str(),
                                                        notification.largeIcon.c_str());
    if (notification.sound)
        notify_notification_set_hint(shown, "sound-name", g_variant_new_string("message-new-instant"));
    else notify_notification_set_hint(shown, "suppress-sound", g_variant_new_boolean(TRUE));
    notify_notification_set_category(shown, "x-vexfold.reminder");
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    std::string why;
    if (!ok) why = error ? error->message : "the notification service refused it";
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
    notify_uninit();
    return why;
}

} // namespace vf::DesktopNotifier
