// Builds the fight scene: camera, backgrounds, the arena, outer boundaries, both fighters dressed
// from the session, and the sticks. In a practice run the fighters are free at once.
#pragma once

#include "platform/core/Ref.h"

namespace vf {

class Character;

namespace FightScene {

struct Built {
    Ref<Character> fighter1;
    Ref<Character> fighter2;
};

Built Build();

} // namespace FightScene
} // namespace vf
