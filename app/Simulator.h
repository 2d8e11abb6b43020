// The headless match simulator: `vexfold sim` runs whole matches with no window and no sound, as
// fast as the machine allows, and prints one JSON line per match and a summary. Matches are
// independent (each in its own game, seeded from the run's seed and its number), so a seed gives the
// same lines whatever the number of threads.
#pragma once

#include <string>
#include <vector>

namespace vf::Simulator {

// Returns the process exit status.
int Run(const std::vector<std::string>& args);

} // namespace vf::Simulator
