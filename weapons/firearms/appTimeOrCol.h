// A shot that turns into another object (ObjectApparaitre: a portal) where it is, on its first
// touch or after 30 steps of flight, whichever comes first.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class appTimeOrCol final : public Component {
public:
    static constexpr int kFlightSteps = 30;

    int time = 0;
    Ref<GameObject> ObjectApparaitre;

    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Become();
};

} // namespace vf
