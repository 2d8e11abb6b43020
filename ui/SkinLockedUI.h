// The short notice that the chosen face is still closed, shown when Play refuses to start: it pops
// up over the screen and fades away by itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Animation;
class RectTransform;

class SkinLockedUI final : public Component {
public:
    Ref<Animation> animator;

    static SkinLockedUI* Build(RectTransform* parent);

    // Fires the animation's trigger "Show".
    void Show();
};

} // namespace vf
