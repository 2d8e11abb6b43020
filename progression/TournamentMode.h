// A tournament's difficulty, stored as its number under "TOURNAMENT_MODE".
#pragma once

namespace vf {

enum class TournamentMode { Easy = 0, Normal = 1, Hard = 2 };

} // namespace vf
