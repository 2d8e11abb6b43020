// Draws its own sprite exactly while another sprite is drawn.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class SpriteRenderer;

class CopieSprite final : public Component {
public:
    SpriteRenderer* SpriteCopie = nullptr;
    void Update() override;
};

} // namespace vf
