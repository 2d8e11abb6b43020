// Shows a stick figure inside an interface rect: the pose of a SkeletonAnimation on the same or
// another object, scaled so that `unitsTall` skeleton units fill the rect's height, standing on
// the rect's bottom centre. The skeleton component is kept disabled (so the world pass never draws
// it) and this graphic advances its animation every frame instead.
#pragma once

#include <optional>

#include "platform/ui/Graphic.h"

namespace vf {

class SkeletonAnimation;

class SkeletonGraphic final : public Graphic {
public:
    SkeletonAnimation* skeleton = nullptr;
    float unitsTall = 2.0f;
    // When set, the figure is drawn in this colour instead of the skeleton's own: bones that have
    // their own colour (the far limbs) get a darker shade of it, so the figure keeps its depth.
    std::optional<Color> bodyColor;

    void Awake() override;
    void Update() override;
    void Draw(UiBatch& batch, const UiNode& node) const override;
};

} // namespace vf
