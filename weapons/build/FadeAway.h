// On a shown-and-gone skill effect (a blast's flash, a shock wave, a bolt): from each time its
// object is shown it scales the object from startScale to endScale and fades its sprites and lines
// to nothing over lifeSteps physics steps, then hides the object, which frees it for its pool.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

class LineRenderer;
class SpriteRenderer;

class FadeAway final : public Component {
public:
    int lifeSteps = 20;
    float startScale = 1, endScale = 1;
    // Fraction of the life spent at full strength before the fade starts.
    float holdFraction = 0;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Apply(float t);

    std::vector<SpriteRenderer*> sprites_;
    std::vector<float> spriteAlphas_;
    std::vector<LineRenderer*> lines_;
    std::vector<Color> lineColors_; // start, end per line
    int age_ = 0;
};

} // namespace vf
