// The bow. While the stick is held the fighter draws it (forces pull both arms into the pose, the
// string follows the drawing hand) and looses an arrow every 50 steps; its special, once ready
// (the bow lit in its side's colour), is a ghost dash: the fighter turns faint, passes through the
// opponent (the pass-through layer) and is thrown along the aim, for 60 steps. The runtime drives
// it once per physics step; the string is drawn once per frame.
#pragma once

#include "weapons/firearms/Firearm.h"

namespace vf {

class HingeJoint2D;
class LineRenderer;
class SpriteRenderer;

class Arc final : public Firearm {
public:
    static constexpr int kShotEvery = 50;
    static constexpr int kCreakAt = 35;       // CoolDownShoot: the draw's sound
    static constexpr int kSlackSteps = 30;    // Cooldown after a shot: the string rests
    static constexpr int kFreedBelow = 190;   // the bow turns freely again at this Cooldown and below
    static constexpr int kSpecialReload = 200;
    static constexpr int kGhostEndsAt = 140;  // CooldownUlt: the ghost is solid again
    static constexpr int kStraightFrom = 50;  // Cooldown at or above this: the string is left as it is
    static constexpr float kGhostAlpha = 0.35f;
    static constexpr float kNock = 0.5f;      // along the arrow's own up from the nock
    static constexpr float kLoose = 1.23f;
    static constexpr float kArrowDamage = 0.06f;

    std::vector<Ref<GameObject>> SuperBullet; // the arrows
    int CooldownUlt = 0;
    float dash = 0;                   // impulse of the ghost dash on Corps
    Ref<GameObject> PlayerParent;     // the fighter's root
    Ref<Rigidbody2D> Corps;           // the fighter's torso
    Ref<HingeJoint2D> BrasCorrection; // the joint its turning is held by
    Ref<Rigidbody2D> AvantBras2;      // the drawing forearm
    Ref<Transform> Bras;              // the drawing hand: the string's middle while drawn
    Ref<Transform> AttachFil1, AttachFil2; // the string's ends
    Ref<LineRenderer> Fil;
    const AudioClip* PowerAbilityDash = nullptr;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    // The ghost dash has its own reload (CooldownUlt); Cooldown only rests the string.
    bool SpecialReloaded() const override { return CooldownUlt < 0; }

private:
    // A sprite made faint: its alpha and its object's layer before.
    struct Ghosted {
        Ref<SpriteRenderer> sprite;
        float alpha = 1;
        int layer = 0;
    };
    void Ghost(Transform* t);
    void Solid();
    void DrawArms();
    std::vector<Ghosted> ghosted_;
};

} // namespace vf
