// A meteor of the arena's shower: enabled, it falls at fallVelocity with its rock showing; on the
// first thing it meets it stops, hides its rock and sets off its blast (a child), and once the
// blast is over it deactivates, free for the next drop. One that meets nothing (down a chasm) is
// free as soon as it falls below lowestY.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Collider2D;
class Rigidbody2D;

class Meteorite final : public Component {
public:
    Vector2 fallVelocity{0, -24};
    float lowestY = -40; // the arena's deep kill line
    Ref<Rigidbody2D> rb;
    Ref<Collider2D> rockCollider;
    Ref<GameObject> rock;  // the rock's look and trail
    Ref<GameObject> blast; // a blast that hides itself when it has run its course (Blast.h)

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    bool bursting_ = false;
};

} // namespace vf
