// Shows the fight's touch sticks only while a finger or the mouse is in use: a key or a gamepad
// hides them, the next touch brings them back in the frame it lands. It fades the whole stick
// canvas through its CanvasGroup, so the sticks' own rules (which are shown, where a finger brings
// them) go on unchanged underneath and the invisible touch areas still take the touch that shows
// them again.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class TouchOnlyVisibility final : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Apply();
};

} // namespace vf
