// The ticking dots after "LOADING", and the tip under it that changes with every loading screen.
// Runs on unscaled time so it keeps ticking whatever the game's time scale was left at.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Text;

class LoadingDots final : public Component {
public:
    Ref<Text> label;
    Ref<Text> tip;
    std::vector<std::string> tips;
    float period = 0.3f;

    void OnEnable() override;
    void Update() override;

private:
    float clock_ = 0;
    int dots_ = 0;
    size_t shown_ = 0;
};

} // namespace vf
