// The white-hot flash of a blast: its sprites fade out over `seconds` each time it is shown, and
// its bang (if any) plays. The runtime fades it once per frame.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

struct AudioClip;
class SpriteRenderer;

class BlastFlash final : public Component {
public:
    float seconds = 0.25f;
    const AudioClip* sound = nullptr;

    // Fades this sprite from its present alpha too.
    void Add(SpriteRenderer* sprite);
    void OnEnable() override;
    void Update() override;

private:
    struct Faded {
        Ref<SpriteRenderer> sprite;
        float alpha = 1;
    };
    std::vector<Faded> sprites_;
    float age_ = 0;
};

} // namespace vf
