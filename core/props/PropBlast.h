// The blast of an arena hazard (a mine, the time bomb, a meteor). Built inactive; each time its
// object is activated it flashes, throws sparks and smoke and plays its sound, and in its first
// kHarmSteps its circle (a trigger on the same object) hurts each fighter it reaches once and throws
// the touched parts away from its centre. It deactivates itself when its flash has faded, ready to
// go off again.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Collider2D;
class SpriteRenderer;

class PropBlast final : public Component {
public:
    static constexpr int kHarmSteps = 3;

    float damage = 0.1f;
    float pushUnitsPerSecond = 10; // speed given to each touched part, away from the centre
    int lifeSteps = 30;
    float radius = 2.5f;
    Ref<Collider2D> area;         // the trigger circle
    Ref<SpriteRenderer> flash;    // a disc that fades out
    Ref<SpriteRenderer> shock;    // a ring that grows to the radius and fades
    const AudioClip* sound = nullptr;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Draw();

    int age_ = 0;
    bool hurt_[2] = {false, false};
};

} // namespace vf
