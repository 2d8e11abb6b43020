// The button beside a fighter on the selection screen that opens the closed face the fighter has
// chosen: child 0 shows its coin price, child 1 that a video opens it. The dialog manager owns the
// two of them (one per side), shows the right variant and handles the press.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;
class RectTransform;
class Text;

class UnlockButton final : public Component {
public:
    Ref<Text> coinText;

    // A hidden unlock button named `name`, centred on `position` from the parent's anchor point.
    static Button* Build(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position);

    void SetPrice(int coin);
};

} // namespace vf
