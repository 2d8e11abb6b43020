// How the fight scene is to be set up: the practice run's choices from the command line. A
// practice run has no match: fighter 1 is steered by the player (left stick, WASD, mouse on the left
// half), fighter 2 stands unless someone steers it (right stick, arrow keys).
#pragma once

#include "progression/CharacterPicker.h"

namespace vf {

struct FightSetup {
    bool practice = false;
    int mapUIIndex = 1; // catalogue arena entry: 0 random, k >= 1 arena k - 1
    CharacterPicker fighter1{0, 1, 1};
    CharacterPicker fighter2{1, 2, 2};

    // The setup of this game thread's next fight scene.
    static FightSetup& Current();
};

} // namespace vf
