// On each body part of a Survival stickman opponent: a weapon's hit upsets the balance of the
// torso pieces it names and, fast enough, knocks the opponent out (it goes limp, scores for the
// player, and disappears 100 steps later); touching the player's body while it is still
// controlled hurts the player a little, and one touch in four on average also shoves the player
// back with the opponent's knock-back blast and a hit sound; repeated touches of fighters make the
// part pass through them for a while. When the opponent is removed its parts are reset, ready to
// be shown again.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Equilibre;
class GameObject;
class Jambe;
class Pied;
class PlayerDirection;
class barre;

class skinad final : public Component {
public:
    static constexpr float kContactDamage = 0.014f;
    static constexpr int kPassThroughAt = 70;
    static constexpr int kTouchCount = 20;
    static constexpr int kRemoveAfterSteps = 100;
    static constexpr int kBlowDraws = 4;  // a touch lands a blow on one draw in these
    static constexpr int kBlowDraw = 2;
    static constexpr float kKnockBackForce = 1000;

    bool Player1 = false;
    int layer = 0;
    int invincib = 0;
    Ref<Equilibre> equil;
    Ref<GameObject> Corps1;
    Ref<GameObject> Corps2;
    Ref<PlayerDirection> FollowPlayer1;
    bool AiPart = false;
    Ref<GameObject> AIParent;
    Ref<Equilibre> corpsCode1, corpsCode2;
    Ref<Pied> PiedCode1, PiedCode2;
    Ref<Jambe> JambeCode1, JambeCode2;
    int Desactive = -5;
    Ref<GameObject> AIAllBody;
    Ref<GameObject> BoutAi;
    float hauteur = 0;
    Ref<barre> JoueurVIe;
    Ref<barre> JoueurVIe2;
    float ImpactPower = 10;
    const AudioClip* CoupStickman1 = nullptr;
    const AudioClip* CoupStickman2 = nullptr;
    const AudioClip* CoupStickman3 = nullptr;
    int randomFrappe = 0;
    Ref<GameObject> KnockBackBlast; // a pooled blast (Blast::Build) shown where a blow lands
    float BonusScore = 0;

    // The opponent is still steered (not knocked out).
    bool Controlled() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void KnockOut();
    void Blow(Vector2 point);
    void SetControls(bool on);
};

} // namespace vf
