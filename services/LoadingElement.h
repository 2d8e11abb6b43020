// The loading screen itself: a cover with a fade-in and a fade-out clip.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Animation;

class LoadingElement final : public Component {
public:
    Ref<Animation> ani;
    std::string fadeInClip = "LoadingFadeIn";
    std::string fadeOutClip = "LoadingFadeOut";
};

} // namespace vf
