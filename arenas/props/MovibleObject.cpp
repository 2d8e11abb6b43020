/*
 * Runs a countdown in physics steps for one state at a time, and each state reloads the counter of
 * the state it hands over to. Enabling the object again restarts the cycle at the pause but leaves
 * its position where it was.
 */
#include "arenas/props/MovibleObject.h"

#include "arenas/props/PropMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vf {

void MovibleObject::ResetCounters() {
    time1Actual = time1Max;
    time2Actual = time2Max;
    timePauseActual = timePauseMax;
}

void MovibleObject::Start() { ResetCounters(); }

void MovibleObject::OnEnable() {
    ResetCounters();
    state = MoveState::Pause;
}

void MovibleObject::FixedUpdate() {
    const float dt = Time::deltaTime();
    switch (state) {
    case MoveState::Move1:
        time1Actual -= 1;
        PropMotion::Translate(transform(), transform()->TransformDirection(Moove1 * dt));
        // With time1Max at 50 the counter reaches 0 on the 50th step, which still moves; a maximum
        // of 0 also gives one step.
        if (time1Actual < 1) {
            time2Actual = time2Max;
            state = MoveState::Move2;
        }
        break;
    case MoveState::Move2:
        time2Actual -= 1;
        PropMotion::Translate(transform(), transform()->TransformDirection(Moove2 * dt));
        if (time2Actual < 1) {
            timePauseActual = timePauseMax;
            state = MoveState::Pause;
        }
        break;
    case MoveState::Pause:
        timePauseActual -= 1;
        if (timePauseActual < 1) {
            time1Actual = time1Max;
            state = MoveState::Move1;
        }
        break;
    }
}

} // namespace vf
