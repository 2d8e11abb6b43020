// The little runner of the loading screen: each time the screen comes up it plays the next of its
// animations, looped, so successive loading screens cycle through them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class SkeletonAnimation;

class LoadingStickmanAnimation final : public Component {
public:
    Ref<SkeletonAnimation> ske;
    std::vector<std::string> animations;

    void Awake() override;
    void OnEnable() override;
};

} // namespace vf
