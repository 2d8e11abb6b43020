/*
 * Binds each saved value to its key and default, in one set per thread. Change subscribers belong
 * to that set too, so a SetValue on one thread raises nothing on another thread's objects.
 */
#include "progression/SaveGameData.h"

#include "progression/PrefKey.h"

namespace vf {

// Building the set writes none of these defaults; Value() reports them while a key is absent. The
// -1 of dayID keeps a missing entry apart from a stored 0.
SaveGameData::Values::Values()
    : sound(PrefKey::SOUND, true), isJoyStickLeft(PrefKey::JOY_STICK_LEFT, true),
      isShowHealthBar(PrefKey::SHOW_HELATH_BAR, true), outline(PrefKey::OUTLINE, true), coin(PrefKey::COIN, 0),
      tournamentSaveState(PrefKey::TOURNAMENT_STATE, 0),
      tournamentCharacterList(PrefKey::TOURNAMENT_CHARACTER_LIST, std::make_shared<TournamentCharacterList>()),
      tournamentSaveMode(PrefKey::TOURNAMENT_MODE, 0), tournamentSecondChanged(PrefKey::TournamentSecondChanged, false),
      bestSurvivalScore(PrefKey::BEST_SURVIVAL_SCORE, 0), rateButtonClicked(PrefKey::RateButtonClickKey, false),
      playGameCountPerDay(PrefKey::PlayGameCountPerDay, 0), playGameCount(PrefKey::PlayGameCount, 0),
      dayID(PrefKey::DayID, -1), playDayCount(PrefKey::PlayDayCount, 0),
      calmEffects(PrefKey::CALM_EFFECTS, false), hintsDone(PrefKey::HINTS_DONE, 0),
      showInterstitials(PrefKey::SHOW_INTERSTITIALS, true), coinOwed(PrefKey::COIN_OWED, 0) {}

SaveGameData::Values& SaveGameData::Get() {
    thread_local Values values;
    return values;
}

void SaveGameData::Save() { PlayerPrefs::Save(); }

} // namespace vf
