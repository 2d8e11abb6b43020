// Marks a subtree of the interface as one player's (1: W A S D, Space, the first gamepad; 2: the
// arrow keys, Enter, the second gamepad), for screens where two people choose at once, such as
// each fighter's picker panel. While the subtree is on screen that player has a focus of their own,
// which starts inside it; the other player's focus never enters it. See FocusNavigator. A disabled
// scope marks nothing, so a screen can switch it off in one-player modes.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class PlayerFocusScope final : public Component {
public:
    int player = 1;

    // 1 or 2; a scope of any other number marks nobody's subtree (logged when it wakes).
    bool valid() const { return player == 1 || player == 2; }
    void Awake() override;
};

} // namespace vf
