/*
 * Colours a stick through its children, found by position: child 1 is the ring and child 0 the
 * knob.
 */
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace vf {
namespace {

void ApplySkin(JoystickBase& stick, JoystickSkin skin) {
    Transform* t = stick.transform();
    // A stick with one child gets only its knob coloured; a child without an Image is skipped.
    if (t->childCount() > 1)
        if (auto* ring = t->GetChild(1)->gameObject()->GetComponent<Image>()) ring->color = skin.bigColor;
    if (t->childCount() > 0)
        if (auto* knob = t->GetChild(0)->gameObject()->GetComponent<Image>()) knob->color = skin.smallColor;
}

} // namespace

void LeftJoystick::SetSkin(JoystickSkin skin) { ApplySkin(*this, skin); }
void RightJoystick::SetSkin(JoystickSkin skin) { ApplySkin(*this, skin); }

} // namespace vf
