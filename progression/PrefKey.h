// The names of the keys of the saved settings. Each value equals its name, except
// RateButtonClickKey.
#pragma once

namespace vf::PrefKey {

inline constexpr const char* SOUND = "SOUND";
inline constexpr const char* JOY_STICK_LEFT = "JOY_STICK_LEFT";
inline constexpr const char* SHOW_HELATH_BAR = "SHOW_HELATH_BAR";
inline constexpr const char* OUTLINE = "OUTLINE";
inline constexpr const char* COIN = "COIN";
inline constexpr const char* TOURNAMENT_STATE = "TOURNAMENT_STATE";
inline constexpr const char* TOURNAMENT_CHARACTER_LIST = "TOURNAMENT_CHARACTER_LIST";
inline constexpr const char* TOURNAMENT_MODE = "TOURNAMENT_MODE";
inline constexpr const char* TournamentSecondChanged = "TournamentSecondChanged";
inline constexpr const char* BEST_SURVIVAL_SCORE = "BEST_SURVIVAL_SCORE";
inline constexpr const char* RateButtonClickKey = "RateButtonClicked";
inline constexpr const char* PlayGameCountPerDay = "PlayGameCountPerDay";
inline constexpr const char* PlayGameCount = "PlayGameCount";
inline constexpr const char* DayID = "DayID";
inline constexpr const char* PlayDayCount = "PlayDayCount";
// Screen shake and flashes turned down, for players who get motion-sick.
inline constexpr const char* CALM_EFFECTS = "CALM_EFFECTS";
// The first-match hints the player has acted on, one bit each (FirstMatchHints::Hint).
inline constexpr const char* HINTS_DONE = "HINTS_DONE";
// Whether interstitials show between matches (rewarded videos, which the player asks for, always do).
inline constexpr const char* SHOW_INTERSTITIALS = "SHOW_INTERSTITIALS";
// Coins a reward still owes while they fly to a counter (CoinsOwed).
inline constexpr const char* COIN_OWED = "COIN_OWED";
inline constexpr const char* HighScore = "HighScore";

} // namespace vf::PrefKey
