// The game's analytics events: fixed names for ads and mode starts, wins and losses, plus names
// composed from the computer level or an opened face. Called by the menus and the fight; events go
// out only while the analytics component (HandleFireBase) exists.
#pragma once

#include <string>

namespace vf {

class FireBaseController {
public:
    FireBaseController() = delete;

    static constexpr const char* INTERSTITIAL_ADS = "INTERSTITIAL_ADS";
    static constexpr const char* SINGLE_MODE_PLAY = "SINGLE_MODE_PLAY";
    static constexpr const char* SINGLE_MODE_WIN = "SINGLE_MODE_WIN";
    static constexpr const char* SINGLE_MODE_FAIL = "SINGLE_MODE_FAIL";
    static constexpr const char* VERSUS_MODE_PLAY = "VERSUS_MODE_PLAY";
    static constexpr const char* SURVIVAL_MODE_PLAY = "SURVIVAL_MODE_PLAY";
    static constexpr const char* SURVIVAL_MODE_FAIL = "SURVIVAL_MODE_FAIL";
    static constexpr const char* TOURNAMENT_EASY_PLAY = "TOURNAMENT_EASY_PLAY";
    static constexpr const char* TOURNAMENT_NORMAL_PLAY = "TOURNAMENT_NORMAL_PLAY";
    static constexpr const char* TOURNAMENT_HARD_PLAY = "TOURNAMENT_HARD_PLAY";
    static constexpr const char* TOURNAMENT_EASY_WIN = "TOURNAMENT_EASY_WIN";
    static constexpr const char* TOURNAMENT_NORMAL_WIN = "TOURNAMENT_NORMAL_WIN";
    static constexpr const char* TOURNAMENT_HARD_WIN = "TOURNAMENT_HARD_WIN";
    static constexpr const char* TOURNAMENT_EASY_FAIL = "TOURNAMENT_EASY_FAIL";
    static constexpr const char* TOURNAMENT_NORMAL_FAIL = "TOURNAMENT_NORMAL_FAIL";
    static constexpr const char* TOURNAMENT_HARD_FAIL = "TOURNAMENT_HARD_FAIL";

    // Logs "LOG: <name>" and sends the event without parameters; nothing without HandleFireBase.
    static void PushEvent(const std::string& name);

    // "SINGLE_MODE_AI_LEVEL_<level>_PLAY" and its _WIN, _FAIL and _MATCH siblings.
    static void PushEventLevelAI_SingleMode_Play(int level);
    static void PushEventLevelAI_SingleMode_Win(int level);
    static void PushEventLevelAI_SingleMode_Fail(int level);
    static void PushEventLevelAI_SingleMode_MATCH(int level);
    // "SKIN_<face name>_UNLOCKED".
    static void PushEventUnlockSkinSuccess(const std::string& skinName);
};

} // namespace vf
