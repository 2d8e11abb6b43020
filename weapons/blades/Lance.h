// The spear: steered toward the stick by a force (speed), its skill drives the head in and out of
// the shaft for 70 steps, pushing the spear along the stored aim on every stroke out, each stroke
// out with its sound; the spear's turning is held meanwhile. The aim is stored only once the
// reload is below 150 (YoyoPower). The ready sign (ImageIsReady) shows the side colour while ready,
// white while it reloads. The runtime drives it once per physics step.
#pragma once

#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class Transform;

class Lance final : public ReloadWeapon {
public:
    static constexpr int kReload = 200;
    static constexpr int kStoresAimBelow = 150;
    static constexpr int kStrokesUntil = 130; // Cooldown at which the strokes end
    static constexpr int kSkillCounter = 30;
    static constexpr float kRestAnchor = -0.1f, kOutAnchor = 0.65f;
    static constexpr float kStrokePush = 5; // x speed, along the aim, on a stroke out

    float speed = 900; // handling: direction x speed x the fixed step (18 N)
    // The head's seat on the shaft: the head sits (anchor - kRestAnchor) along the shaft from rest.
    Ref<Transform> JointManche;
    float headFacing = 1;       // the shaft's outward direction along the weapon's x (-1 when mirrored)
    float NewAnchorSpeed = 0.15f; // anchor travel per step out (back: two thirds of it)
    bool AvantArriere = false;  // the head is going back in
    bool avant = false;         // this stroke out has sounded
    Vector2 YoyoPower;          // the stored aim
    int yoyoPower = 0;

    Lance() : ReloadWeapon(kReload) {}

    void Start() override;
    void FixedUpdate() override;

    float anchor() const { return anchor_; }

protected:
    void FireSkill() override;

private:
    void SetAnchor(float y);
    void Stroke();

    float anchor_ = kRestAnchor;
};

} // namespace vf
