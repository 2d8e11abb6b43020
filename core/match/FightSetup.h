// How the fight scene is to be set up from the command line: the match the game opens on (until
// the menus choose it) and the practice run's choices. A
// practice run has no match: fighter 1 is steered by the player (left stick, WASD, mouse on the left
// half), fighter 2 stands unless someone steers it (right stick, arrow keys).
#pragma once

#include <optional>

#include "progression/CharacterPicker.h"
#include "progression/GameMode.h"

namespace vf {

struct FightSetup {
    GameMode mode = GameMode::Single;
    int aiLevel = 3;
    std::optional<int> matchMapUIIndex; // the match's arena when one was asked for
    // Set: the computer steers fighter 1 at this level in every match (scripted runs that must
    // finish matches without a hand on the stick).
    std::optional<int> autopilotLevel;

    bool practice = false;
    int mapUIIndex = 1; // catalogue arena entry: 0 random, k >= 1 arena k - 1
    CharacterPicker fighter1{0, 1, 1};
    CharacterPicker fighter2{1, 2, 2};

    // The setup of this game thread's next fight scene.
    static FightSetup& Current();
};

} // namespace vf
