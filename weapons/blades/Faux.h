// The scythe: a reloading blade whose skill turns its wielder into a ghost for 50 steps (faint, on
// the pass-through layer, so nothing of the opponent's touches it, while the scythe keeps its look
// and its bite) and sends out a reaping circle (ObjectEnvoi) that follows the blade for 100 steps,
// closing in and drawing the opponent toward the blade. The ready sign shows the side colour
// while ready, black while it reloads. The runtime drives it once per physics step (ReloadWeapon).
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class CircleCollider2D;
class GameObject;
class Transform;

class Faux final : public ReloadWeapon {
public:
    static constexpr int kReload = 370;
    static constexpr int kGhostEndsAt = 320;  // Cooldown on the step the ghost ends
    static constexpr int kCircleUntil = 270;  // the circle closes while Cooldown is above this
    static constexpr float kCircleRadius = 15; // in the circle's own units (its object is scaled)
    static constexpr float kCircleShrink = 0.16f;
    static constexpr float kGhostAlpha = 0.35f;

    Ref<GameObject> ObjectEnvoi;  // the reaping circle
    Ref<GameObject> PlayerParent; // the wielder's root
    Ref<Transform> weaponHolder;  // its weapons keep their look and layer

    Faux() : ReloadWeapon(kReload) { maniment = 600; }

    void Start() override;

    bool ghost() const { return ghost_; }

protected:
    void Phases() override;
    void FireSkill() override;

private:
    struct Faded {
        Ref<SpriteRenderer> sprite;
        float alpha = 1;
    };
    void Collect(Transform* t);
    void Ghost(bool on);
    CircleCollider2D* Circle() const;

    std::vector<Faded> faded_; // the wielder's sprites, with their own alpha
    bool ghost_ = false;
};

} // namespace vf
