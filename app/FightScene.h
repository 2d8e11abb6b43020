// Builds the fight scene: camera, backgrounds, the arena, outer boundaries, both fighters dressed
// from the session, and the sticks. In a practice run the fighters are free at once.
#pragma once

namespace vf {

class Character;

namespace FightScene {

struct Built {
    Character* fighter1 = nullptr;
    Character* fighter2 = nullptr;
};

Built Build();

} // namespace FightScene
} // namespace vf
