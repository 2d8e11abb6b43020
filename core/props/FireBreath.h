// The flame of a fire statue: a trigger along its object's right axis. For lifeSteps after its
// object is activated it burns each fighter it reaches once (damage off that fighter's health) and
// throws the touched parts along the jet; then it puts itself out. Its look is a particle jet on the
// same object, which replays whenever the object is activated.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vf {

class FireBreath final : public Component {
public:
    float damage = 0.06f;
    float pushUnitsPerSecond = 7; // speed given to each touched part, along the jet
    int lifeSteps = 40;
    const AudioClip* sound = nullptr; // the roar, when it is lit

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    int age_ = 0;
    bool burnt_[2] = {false, false};
};

} // namespace vf
