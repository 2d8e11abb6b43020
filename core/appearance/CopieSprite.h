// Draws its own sprite exactly while another sprite is drawn.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class SpriteRenderer;

class CopieSprite final : public Component {
public:
    Ref<SpriteRenderer> SpriteCopie;
    void Update() override;
};

} // namespace vf
