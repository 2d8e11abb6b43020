// The reload skeleton most weapons are built on: every physics step a handling force pulls the
// weapon toward the stick, the reload counter (Cooldown) runs down, the ready sign shows the ready
// colour while it is 0 or less, and a release (WeaponInput) then fires the weapon's skill, which
// sets the counter again. The runtime drives it once per physics step, in this order:
//   1. timeFirsAtt and Cooldown count (CountDown)
//   2. the handling force along the previous step's direction (Handle)
//   3. this step's input, normalised; Power keeps the last push (ReadAim)
//   4. while reloaded: the release trigger, and the ready sign in its ready colour (TriggerWhenReloaded)
//   5. the weapon's own timers (Timers)
//   6. on a release: the skill sound, the reload, then the skill (FireWhenReleased)
//   7. the skill's phases, keyed to Cooldown, from the skill's own step on (Phases)
// A weapon gives its reload, its ready colour and its skill; one whose step differs runs the
// pieces in its own order.
#pragma once

#include "core/match/SkillSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class Rigidbody2D;
class SpriteRenderer;
struct WeaponMount;

class ReloadWeapon : public Component, public WeaponInput, public SkillSource {
public:
    static constexpr Color kCyan{0, 1, 1}, kYellow{1, 1, 0};

    bool PlayerOneOrTwo = false; // fighter 2's copy
    Ref<Rigidbody2D> rb;         // the weapon's own body; found on the weapon when it starts if not set
    float maniment = 0;          // handling: the force is direction x maniment x the fixed step
    Vector2 Power;               // the last push: where a skill fired on release aims
    int Cooldown = 0;            // reload steps left; 0 or less is ready, and it keeps counting down
    Ref<SpriteRenderer> symboleUlt; // the ready sign, when the weapon has one
    bool isBlue = true;          // which side colour the sign shows: cyan, or yellow
    const AudioClip* PowerAbility = nullptr;

    void Start() override;
    void FixedUpdate() override;

    // Takes the side of the fighter the weapon is built for: which fighter, which colour, whose
    // steering the computer gives (fighter 1's own autopilot until fighter 2's is taken at start).
    void TakeSide(const WeaponMount& mount);

    // The reload a skill sets.
    int Reload() const { return reload_; }
    // Cyan on the blue side, yellow on the other.
    Color SideColor() const { return isBlue ? kCyan : kYellow; }
    // Ready once reloaded and past the warm-up, as a release would find it; no gauge.
    SkillLook Skill() const override;

protected:
    explicit ReloadWeapon(int reloadSteps) : reload_(reloadSteps) {}

    void CountDown();
    void Handle(Rigidbody2D* body, float factor);
    void ReadAim();
    // The same input, kept in `stored` instead of Power and only once the counter is below
    // `storesBelow` (the weapons whose aim is YoyoPower).
    void ReadAimStoredBelow(Vector2& stored, int storesBelow);
    void TriggerWhenReloaded();
    void FireWhenReleased();
    void ShowSign(Color color);

    // The sound a release plays (the skill's own, unless it sounds later).
    virtual const AudioClip* ReleaseSound() const { return PowerAbility; }
    // The body the handling force pulls (the weapon's own unless the arm holds it).
    virtual Rigidbody2D* HandledBody() const;
    // The sign's colour while the skill is ready.
    virtual Color ReadyColor() const { return SideColor(); }
    virtual void Timers() {}
    virtual void Phases() {}
    // Performs the skill; the sound, the count and the reload are already done.
    virtual void FireSkill() = 0;

private:
    int reload_;
};

} // namespace vf
