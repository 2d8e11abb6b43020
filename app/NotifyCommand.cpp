/*
 * Runs one command from start to end: read the options, work out where the schedule lies, look the
 * reminder up by its id and pass its notification to the desktop. Each step that fails returns at
 * once with a status, and the schedule file is only read.
 */
#include "app/NotifyCommand.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotificationSchedule.h"
#include "platform/store/DataPaths.h"

namespace vf::NotifyCommand {
namespace {

// Prints and returns 1 in one go, so a failing step can simply return this.
int Fail(const std::string& why) {
    std::fprintf(stderr, "vexfold notify: %s\n", why.c_str());
    return 1;
}

} // namespace

int Run(const std::vector<std::string>& args) {
    Command command;
    command.program = "vexfold notify";
    command.summary = "Shows one planned reminder now through the desktop's notification service (the game's\n"
                      "desktop timers run this when a reminder is due).";
    command.options = {
        Option::Whole("id", "N", 0, static_cast<uint64_t>(std::numeric_limits<int>::max()),
                      "the reminder's identifier, as in the schedule file"),
        Option::Text("data-dir", "DIR", "the data directory holding the schedule (default: XDG data home/vexfold)"),
    };
    int status = 0;
    std::optional<ParsedOptions> given = CommandLine::Read(command, args, status);
    // No options means there is nothing left to run; Read has already set the status to exit with.
    if (!given) return status;
    if (!given->Has("id")) return CommandLine::Refuse(command, "--id is needed (--id N)");
    // The option's upper limit is the largest int, so the value fits; the 0 is never used, as --id
    // is known to be given.
    const int id = given->Int("id", 0);
    const std::string directory =
        DataPaths::ResolveDirectory(given->Text("data-dir"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const std::string schedule = DataPaths(directory).File(NotificationSchedule::kFileName);

    Result<NotificationSchedule::Entries> entries = NotificationSchedule::Read(schedule);
    if (!entries) return Fail(entries.Error());
    auto it = entries->find(id);
    if (it == entries->end())
        return Fail("no reminder " + std::to_string(id) + " is planned in " + schedule +
                    " (the game plans them at every start)");
    // The entry stays in the schedule, so a second run with the same id finds it again.
    if (std::string error = DesktopNotifier::Show(it->second.notification); !error.empty())
        return Fail("reminder " + std::to_string(id) + " cannot be shown: " + error);
    return 0;
}

} // namespace vf::NotifyCommand
