// `vexfold notify --id N`: shows planned reminder N now through the desktop's notification
// service. The desktop timers the game plans run it when a reminder is due; it reads the reminder
// from the schedule in the data directory, so it works while the game is closed.
#pragma once

#include <string>
#include <vector>

namespace vf::NotifyCommand {

// Returns the process exit status: 0 shown, 1 not (the reason printed), 2 a mistake on the line.
int Run(const std::vector<std::string>& args);

} // namespace vf::NotifyCommand
