// The knife: no handling force of its own. A skill is a series of three slashes 20 steps apart,
// each with its sound, a short shove around the blade (KnockBack) and a white trace that stretches
// from where the slash began to the knife for 30 steps and then thins away; a slash also throws
// the knife's double (SliceKnife) along the stored aim when the last one thrown is gone. After the
// third slash the knife reloads for 250 steps. The aim is stored only once the counter is below
// 150 (YoyoPower). The ready sign (ImageIsReady) shows the side colour while ready, white while
// it reloads. The runtime drives it once per physics step.
#pragma once

#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class CircleCollider2D;
class GameObject;
class LineRenderer;

class Knife final : public ReloadWeapon {
public:
    static constexpr int kSlashGap = 20;
    static constexpr int kReload = 250; // after the third slash
    static constexpr int kSlashes = 3;
    static constexpr int kStoresAimBelow = 150;
    static constexpr int kTraceFollows = 30;
    static constexpr float kThrowImpulse = 50;
    static constexpr float kKnockBackForce = 1006; // newtons, away from the blade
    static constexpr float kKnockBackRadius = 1.2f;

    int numberOfUlt = 0;          // slashes in the current series
    Ref<LineRenderer> TraceKnife; // local to an object that stays put, widths in its units
    int timeSlach = 0;            // steps the trace still follows the knife
    Ref<GameObject> SliceKnife;   // the thrown knife
    Ref<GameObject> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    Vector2 YoyoPower;            // the stored aim

    Knife() : ReloadWeapon(kReload) {}

    void Start() override;
    void FixedUpdate() override;

protected:
    void FireSkill() override;

private:
    void Throw();
    void FollowTrace();
    Vector3 TracePoint() const;
};

} // namespace vf
