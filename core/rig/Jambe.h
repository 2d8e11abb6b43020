// A leg's walking motor: every physics step it swings the thigh one way or the other (phase 1 or
// 2), alternating with the other leg, and sets the knee's bend limits toward the side the fighter
// steers to (or a weapon's dash drives it to).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class HingeJoint2D;
class PlayerDirection;
class Rigidbody2D;

struct HingeMotorSettings {
    float motorSpeed = 0;
    float maxMotorTorque = 0;
};

class Jambe final : public Component {
public:
    HingeMotorSettings jambe1;
    Ref<GameObject> jambe2;
    Ref<Rigidbody2D> rb;
    Ref<Jambe> autrejambe;
    float anglejambe = 0;
    float MaxSpeed = 0;
    float direction = 0;
    static inline thread_local bool moove1 = false;
    float POWER = 0;
    int state = 1;
    int time = 0;
    Ref<GameObject> DirectionBras;
    Ref<PlayerDirection> BrasMove;
    float revSpeed = 300;
    bool droitier = true;
    Ref<GameObject> pied;
    Vector2 WeaponMoove;

    void Awake() override;
    void FixedUpdate() override;

private:
    float OwnAngle() const;
    Ref<HingeJoint2D> hinge_;
    Ref<HingeJoint2D> knee_;
};

} // namespace vf
