// A bomb's fuse. The bomb carries a DestroyInTime (its fuse length); a touch of anything but a
// floor of the arena (layer 10 tagged "sol") triples the time burnt, so a bomb that meets a
// fighter, a weapon or a wall goes off sooner. When the bomb goes away it goes off: the sound,
// and its blast (Explosion) shown where it was.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class DestroyInTime;
class GameObject;

class BombExplosion final : public Component {
public:
    Ref<GameObject> Explosion;
    const AudioClip* PowerAbilityEXPLOSE = nullptr;

    void Awake() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    Ref<DestroyInTime> fuse_;
};

} // namespace vf
