// The shield: a reloading weapon whose next skill is rolled at random and shown by its ready sign
// (ImageIsReady) in the boss: the side colour for a bash, red for a shock wave, grey while it
// reloads. A bash charges the shield along the stored aim for 50 steps with the arm and torso held
// upright, the shield grown 1.7 times and heavy for 80 steps; a shock wave flies off the shield's
// face. The aim is stored only once the counter is below 150 (YoyoPower). The runtime drives it
// once per physics step.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class GameObject;

class Bouclier final : public ReloadWeapon {
public:
    static constexpr int kReload = 200;
    static constexpr int kBash = 0, kShockWave = 1;
    static constexpr int kStoresAimBelow = 150;
    static constexpr int kChargeUntil = 150; // the bash drives the shield while Cooldown is above this
    static constexpr int kShrinkAt = 120;
    static constexpr int kSkillCounter = 30;
    static constexpr float kBashScale = 1.7f, kBashDrag = 10000;
    static constexpr float kChargeSpeed = 40; // units a second along the aim
    static constexpr float kWaveImpulse = 60;
    static constexpr Color kRed{1, 0, 0}, kGrey{0.7f, 0.7f, 0.7f};

    Ref<Rigidbody2D> Bras, avantBras, Corps; // upper arm, forearm, torso
    int Power = kBash;          // the next skill
    Ref<GameObject> Shockwave;
    float facing = 1;           // the shield's face along its x (-1 when mirrored)
    const AudioClip* ShockWave = nullptr;
    Vector2 YoyoPower;          // the stored aim
    int yoyoPower = 0;

    Bouclier() : ReloadWeapon(kReload) { maniment = 500; }

    void Start() override;
    void FixedUpdate() override;

protected:
    Color ReadyColor() const override { return Power == kShockWave ? kRed : SideColor(); }
    void FireSkill() override;

private:
    void Bash();
    void Wave();
    void HoldUpright(bool hold);

    float ownDrag_ = 0;
    bool holding_ = false; // the shield holds the four bodies' turning
};

} // namespace vf
