/*
 * Takes the larger of two stored copies as the best score and writes a new record to both.
 */
#include "progression/HighScore.h"

#include <algorithm>

#include "platform/store/PlayerPrefs.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"

namespace vf::HighScore {

int Best() {
    const int saved = SaveGameData::BestSurvivalScore().Value();
    return std::max(saved, static_cast<int>(PlayerPrefs::GetFloat(PrefKey::HighScore, 0)));
}

int Submit(int score) {
    const int best = Best();
    // A tie writes nothing: with 30 and 25 stored, only 31 or more is saved.
    if (score <= best) return best;
    SaveGameData::BestSurvivalScore().SetValue(score);
    PlayerPrefs::SetFloat(PrefKey::HighScore, static_cast<float>(score));
    return score;
}

} // namespace vf::HighScore
