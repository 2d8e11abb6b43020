// The play session: the choices the next match or tournament starts with (mode, both fighters'
// looks, arena, computer level, two-player Survival), the coin amounts paid for wins, and the game
// time played in this run. Filled in by the menus, read by the fight; nothing here is saved.
#pragma once

#include "progression/CharacterPicker.h"
#include "progression/GameMode.h"
#include "progression/Singleton.h"

namespace vf {

class GameManager final : public Singleton<GameManager> {
public:
    vf::GameMode GameMode = vf::GameMode::Single;
    CharacterPicker character1Picker;
    CharacterPicker character2Picker;
    int MapUIIndex = 21;
    int AiLevel = 0;
    int WinMatchCoin = 100;
    int LoadingCount = 0;
    int priceFlyCoin = 10;
    int tournamentFlycoinPrice = 50;
    int WinSurvivalCoinPerKill = 10;
    static inline thread_local float InGameTime = 0;
    static inline thread_local bool isRateShowed = false;
    bool TwoPlayerSurvival = false;
    bool RandomSameWeapon = false;

    bool Survival() const { return GameMode == vf::GameMode::Survival; }
    // Writing Survival changes nothing: the mode alone decides it.
    void SetSurvival(bool) {}
    // One person plays (the second fighter is the computer's): Single, Tournament, and Survival
    // without a second player.
    bool OnePlayer() const {
        switch (GameMode) {
        case vf::GameMode::Single:
        case vf::GameMode::Tournament: return true;
        case vf::GameMode::Survival: return !TwoPlayerSurvival;
        case vf::GameMode::Versus: return false;
        }
        return true;
    }
    static bool HasInternet();

    // The arena of the next match: MapUIIndex - 1, or a random arena when the random entry (0) is
    // chosen.
    int GetMapIndex() const;
    // A random open face other than the random entry 0; 1 (with a warning) when none is open.
    int GetPlayerRandomFaceIndex() const;
    // Counts one more loading screen and returns LoadingCount as it was before; the count stays at
    // the top of the int range instead of overflowing.
    int CountLoadingScreen();

    void Update() override;
};

} // namespace vf
