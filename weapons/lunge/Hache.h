// The axe: a reloading weapon pulled toward the stick through the wielder's arm (Bras). Its skill
// leaps: the wielder's torso (Corps, held upright) is thrown up for 20 steps, then driven down with
// the axe for 39 steps, steered sideways by the stick all along; the first time the axe's head
// meets the ground after the start of the leap it raises a rock there (one a skill, from a pool).
// Meanwhile the axe is on its side's skill layer, out of reach of the other side's clashes. Its
// three ready signs along the handle show the side colour while ready and white while it reloads.
// The runtime drives it once per physics step (ReloadWeapon); the head's trigger reports the ground.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class GameObject;

class Hache final : public ReloadWeapon {
public:
    static constexpr int kReload = 270;
    static constexpr int kLeapUntil = 250;    // the leap while Cooldown is above this
    static constexpr int kSmashUntil = 210;   // the smash while Cooldown is between this and kLeapUntil
    static constexpr int kRockFrom = 1, kRockUntil = 244; // Cooldown range in which the ground raises a rock
    static constexpr int kBackAt = 150;       // Cooldown at which the layers and the torso are restored
    // Impulses each step, times the fixed step: the torso's, sideways x the stick, and the axe's.
    static constexpr float kSideways = 150, kLeapUp = 1000, kSmashDown = -300, kAxeDown = -500;

    Ref<Rigidbody2D> Bras;  // the arm that takes the handling force
    Ref<Rigidbody2D> Corps; // the wielder's torso
    Ref<SpriteRenderer> symboleUlt1, symboleUlt2;
    std::vector<Ref<GameObject>> Montagne; // the rocks a smash raises, each free while hidden
    Ref<GameObject> head;                  // where a rock comes out of the ground
    bool Impact = false;                   // this skill has raised its rock

    Hache() : ReloadWeapon(kReload) { maniment = 500; }

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    const AudioClip* ReleaseSound() const override { return nullptr; } // the rock sounds, not the leap
    Rigidbody2D* HandledBody() const override;
    void Timers() override;
    void Phases() override;
    void FireSkill() override;

private:
    void Signs(Color color);
    void ToSkillLayer(bool on);
    void RaiseRock();

    struct Part {
        Ref<GameObject> object;
        int layer = 0;
    };
    std::vector<Part> parts_; // the axe's collider objects with their own layers
};

} // namespace vf
