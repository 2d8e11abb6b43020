#include "weapons/blades/katana.h"

#include "platform/core/GameObject.h"

namespace vf {

void katana::FireSkill() {
    if (fire) fire->SetActive(true);
    FireCooldown = kFlameSteps;
    maniment *= kFlameHandling;
    ShowSign(kBurning);
}

void katana::Timers() {
    if (FireCooldown <= 0) return;
    --FireCooldown;
    // The flame ends on the step the counter goes from 3 to 2.
    if (FireCooldown != 2) return;
    ShowSign(Color::White());
    maniment /= kFlameHandling;
    if (fire) fire->SetActive(false);
}

} // namespace vf
