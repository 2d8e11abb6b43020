// The loading screen itself: a cover with a fade-in and a fade-out clip.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace vf {

class Animation;

class LoadingElement final : public Component {
public:
    Animation* ani = nullptr;
    std::string fadeInClip = "LoadingFadeIn";
    std::string fadeOutClip = "LoadingFadeOut";
};

} // namespace vf
