// A mine: a fighter's body or weapon touching it arms it (a click, its cap in the armed colour), and
// on the third step after that it is gone and its explosion goes off where it lay; the explosion does
// the harm. Scenery does not set it off, and touching an armed mine changes nothing. Started,
// enabled or disabled, it is disarmed.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class SpriteRenderer;

class Trap final : public Component {
public:
    Ref<SpriteRenderer> piege; // the visible cap
    bool Etat = false;         // armed
    int timeDisapear = 0;
    Color ColorGrenade{1, 0.2f, 0.1f, 1}; // armed colour
    Ref<GameObject> Explose;              // kept outside the mine, which deactivates
    const AudioClip* PowerAbility = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Disarm();
};

} // namespace vf
