// A blast that grows: every step its scale goes up by one (taille) until it first meets a
// fighter (a body or weapon on layer 8 or 11, or a pass-through object on layer 20 for a trigger
// blast); then its collider switches off and the growth pauses for 198 steps, so one blast shoves
// a fighter once. A pooled blast starts small again each time it is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class CircleCollider2D;
class Collider2D;
class GameObject;

class explosion final : public Component {
public:
    static constexpr int kPauseSteps = 200;

    float taille = 1;      // the next scale
    int timeToReset = 1;   // the growth runs while this is below 2
    bool STOP = false;     // it has met a fighter
    Ref<CircleCollider2D> coll;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Met(const GameObject* other, bool trigger);
    float startTaille_ = 1;
    bool awake_ = false;
};

} // namespace vf
