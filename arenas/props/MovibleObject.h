// A shuttle: moves along a first leg, then a second, then pauses, and again; each leg and the pause
// last a number of physics steps, the legs' velocities are in the object's own frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

enum class MoveState { Move1 = 0, Move2 = 1, Pause = 2 };

class MovibleObject final : public Component {
public:
    Vector2 Moove1; // units per second
    Vector2 Moove2;
    int time1Max = 0; // steps
    int time2Max = 0;
    int timePauseMax = 0;
    int time1Actual = 0;
    int time2Actual = 0;
    int timePauseActual = 0;
    MoveState state = MoveState::Pause;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void ResetCounters();
};

} // namespace vf
