// Where the running tournament stands, stored as its number under "TOURNAMENT_STATE". Lose is
// left again at once (the bracket screen moves on to None); Claimed is declared but never entered.
#pragma once

namespace vf {

enum class TournamentState { None = 0, Processing = 1, Win = 2, Lose = 3, Claimed = 4 };

} // namespace vf
