// Sets up a practice fight when the fight scene starts (after every object of the scene and the
// services have woken): the session's choices from the command line, the arena, the fighters'
// looks and weapons, the sticks. There is no match: nobody wins and nothing is paid.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Character;
class DualJoystickTouchContoller;
class Transform;

class PracticeRun final : public Component {
public:
    Ref<Character> fighter1;
    Ref<Character> fighter2;
    Ref<Transform> backgrounds;
    Ref<DualJoystickTouchContoller> sticks;

    // The session's choices are in place before anything of the scene starts (the camera and the
    // sticks read the mode when they start).
    void Awake() override;
    void Start() override;
};

} // namespace vf
