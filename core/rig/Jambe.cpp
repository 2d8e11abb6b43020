#include "core/rig/Jambe.h"

#include <cmath>

#include "core/control/PlayerDirection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Jambe::Awake() {
    if (jambe2) autrejambe = jambe2->GetComponent<Jambe>();
    if (DirectionBras) BrasMove = DirectionBras->GetComponent<PlayerDirection>();
    hinge_ = GetComponent<HingeJoint2D>();
    if (pied) knee_ = pied->GetComponent<HingeJoint2D>();
}

float Jambe::OwnAngle() const { return hinge_ ? hinge_->jointAngle() : 0; }

void Jambe::FixedUpdate() {
    // The knee's current limits, and this leg's angle for the other leg to read.
    JointAngleLimits2D limits = knee_ ? knee_->limits() : JointAngleLimits2D{};
    anglejambe = OwnAngle();

    // Swing the thigh in the phase's direction.
    if (rb) rb->MoveRotation(rb->rotation() + revSpeed * direction * Time::fixedDeltaTime());

    // Knee limits toward the steering side; narrow limits of the phase at rest.
    float dx = BrasMove ? BrasMove->direction.x : 0;
    float wx = WeaponMoove.x;
    if (dx > 0.1f || wx > 0.1f) limits = {0, 90};
    else if (dx < -0.1f || wx < 0.1f) limits = {-90, 0};
    if (dx == 0 && wx == 0) {
        if (state == 1) limits = {-40, 0};
        else if (state == 2) limits = {0, 40};
    }
    if (knee_) knee_->SetLimits(limits);

    // Switch phases with the other leg once this one has swung far enough.
    bool steered = std::fabs(dx) > 0.4f || std::fabs(wx) > 0.4f;
    if (state == 2) {
        direction = 1;
        ++time;
        if (time >= 3 && autrejambe && autrejambe->state == 2) {
            if (OwnAngle() < anglejambe) {
                state = 1;
                autrejambe->state = 2;
            } else {
                autrejambe->state = 1;
            }
        }
        if (steered && autrejambe && OwnAngle() < -45 && autrejambe->anglejambe > 45) {
            state = 1;
            time = 0;
        }
    } else if (state == 1) {
        direction = -1;
        ++time;
        if (time >= 3 && autrejambe && autrejambe->state == 1) {
            if (OwnAngle() > anglejambe) {
                state = 2;
                autrejambe->state = 1;
            } else {
                autrejambe->state = 2;
            }
        }
        if (steered && autrejambe && OwnAngle() > 45 && autrejambe->anglejambe < -45) {
            state = 2;
            time = 0;
        }
    }
}

} // namespace vf
