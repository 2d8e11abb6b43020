/*
 * Plays one effect per showing: Awake records the full-strength alphas, OnEnable resets the age,
 * and FixedUpdate advances it until the object hides itself. Apply computes from the recorded
 * alphas and not the current ones, so a reused object comes back at full strength.
 */
#include "weapons/build/FadeAway.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void FadeAway::Awake() {
    sprites_ = gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
    for (SpriteRenderer* s : sprites_) spriteAlphas_.push_back(s->color.a);
    lines_ = gameObject()->GetComponentsInChildren<LineRenderer>(true);
    for (LineRenderer* l : lines_) {
        lineColors_.push_back(l->startColor);
        lineColors_.push_back(l->endColor);
    }
}

void FadeAway::OnEnable() {
    age_ = 0;
    Apply(0);
}

void FadeAway::FixedUpdate() {
    ++age_;
    if (age_ >= lifeSteps) {
        gameObject()->SetActive(false);
        return;
    }
    Apply(static_cast<float>(age_) / static_cast<float>(lifeSteps));
}

void FadeAway::Apply(float t) {
    if (startScale != endScale) {
        float scale = startScale + (endScale - startScale) * t;
        transform()->SetLocalScale({scale, scale, 1});
    }
    // With holdFraction 0.5, t = 0.75 gives a fade of 0.5. A fraction of 1 doesn't divide by zero,
    // because t stays below 1.
    float fade = t <= holdFraction ? 1 : 1 - (t - holdFraction) / (1 - holdFraction);
    for (size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->color.a = spriteAlphas_[i] * fade;
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->startColor.a = lineColors_[2 * i].a * fade;
        lines_[i]->endColor.a = lineColors_[2 * i + 1].a * fade;
    }
}

} // namespace vf
