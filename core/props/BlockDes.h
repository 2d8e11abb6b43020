// A breakable block: each touch of a weapon part ("arme") takes 0.06 of its strength, greying its
// sprite and knocking (at a volume that falls with its strength), and the 17th breaks it. Disabled,
// it is whole again.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class SpriteRenderer;

class BlockDes final : public Component {
public:
    float Hp = 1;
    Ref<SpriteRenderer> AppBlock; // its sprite
    const AudioClip* CoupArme1 = nullptr;
    const AudioClip* CoupArme2 = nullptr;
    const AudioClip* CoupArme3 = nullptr;
    bool Block = false; // play the hit sounds

    void Start() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

} // namespace vf
