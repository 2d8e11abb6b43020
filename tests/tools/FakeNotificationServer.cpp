// A stand-in for the desktop's notification service, for the tests of the notify command: it owns
// org.freedesktop.Notifications on the session bus it is started on (a private one the test makes),
// writes "ready" to the file given once it does, and then one line per Notify call with the call's
// arguments as GVariant text. It answers the calls libnotify makes before one.
#include <gio/gio.h>

#include <cstdio>

namespace {

const char* kInterface =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
    "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
    "<method name='Notify'><arg type='s'/><arg type='u'/><arg type='s'/><arg type='s'/><arg type='s'/>"
    "<arg type='as'/><arg type='a{sv}'/><arg type='i'/><arg type='u' direction='out'/></method>"
    "<method name='CloseNotification'><arg type='u'/></method>"
    "</interface></node>";

const char* g_output = nullptr;

void Append(const char* line) {
    if (std::FILE* out = std::fopen(g_output, "a")) {
        std::fprintf(out, "%s\n", line);
        std::fclose(out);
    }
}

void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* args,
          GDBusMethodInvocation* call, gpointer) {
    if (g_strcmp0(method, "GetServerInformation") == 0) {
        g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "stand-in", "tests", "1", "1.2"));
    } else if (g_strcmp0(method, "GetCapabilities") == 0) {
        const gchar* capabilities[] = {"body", "sound", nullptr};
        g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", capabilities));
    } else if (g_strcmp0(method, "Notify") == 0) {
        gchar* text = g_variant_print(args, TRUE);
        Append(text);
        g_free(text);
        g_dbus_method_invocation_return_value(call, g_variant_new("(u)", 1u));
    } else {
        g_dbus_method_invocation_return_value(call, nullptr);
    }
}

const GDBusInterfaceVTable kTable = {Call, nullptr, nullptr, {}};

void Acquired(GDBusConnection* connection, const gchar*, gpointer) {
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", info->interfaces[0], &kTable,
                                      nullptr, nullptr, nullptr);
    Append("ready");
}

void Lost(GDBusConnection*, const gchar*, gpointer) { Append("no bus"); }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FILE\n", argv[0]);
        return 2;
    }
    g_output = argv[1];
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, Acquired, nullptr,
                   Lost, nullptr, nullptr);
    g_main_loop_run(g_main_loop_new(nullptr, FALSE));
    return 0;
}
