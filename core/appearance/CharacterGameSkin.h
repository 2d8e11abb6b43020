// Tints a fighter: body sprites and joint sprites take the body colour, outline sprites the
// outline colour, and the outlines show only while the saved Outline setting is on (followed live).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

class SpriteRenderer;

class CharacterGameSkin final : public Component {
public:
    std::vector<SpriteRenderer*> bodys;
    std::vector<SpriteRenderer*> outlines;
    std::vector<SpriteRenderer*> couplings;
    Color outlineColor = Color::Black();

    void SetSkin(Color bodyColor, Color _outlineColor);
    void TurnOnOutline(bool isOutline, Color _outlineColor);
    void Outline_OnValueChange(bool outline);
    // Collects the sprite of every joint-outline marker below the fighter, inactive ones included.
    void LoadOutline();

    void Awake() override;
    void OnDestroy() override;

private:
    int outlineSubscription_ = 0;
};

} // namespace vf
