// Sets up a practice fight when the fight scene starts (after every object of the scene and the
// services have woken): the session's choices from the command line, the arena, the fighters'
// looks and weapons, the sticks. There is no match: nobody wins and nothing is paid.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Character;
class DualJoystickTouchContoller;
class Transform;

class PracticeRun final : public Component {
public:
    Character* fighter1 = nullptr;
    Character* fighter2 = nullptr;
    Transform* backgrounds = nullptr;
    DualJoystickTouchContoller* sticks = nullptr;

    // The session's choices are in place before anything of the scene starts (the camera and the
    // sticks read the mode when they start).
    void Awake() override;
    void Start() override;
};

} // namespace vf
