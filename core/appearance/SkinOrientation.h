// Turns a sprite (a face) to look the way its fighter last steered, checked a few times a second.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class PlayerDirection;
class SpriteRenderer;

class SkinOrientation final : public Component {
public:
    Ref<PlayerDirection> dir;
    Ref<SpriteRenderer> skin;
    float orientation = 1; // +1 when the sprite is drawn looking right, -1 when looking left
    Vector2 direction;

    void Start() override;
    void inclineTime();
};

} // namespace vf
