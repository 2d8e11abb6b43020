// A fighter's arm controller, on its weapon hand: the only code that steers a fighter. Every
// physics step it works out a steering direction (the fighter's stick, or the computer's aim) and
// moves the hand along it at a fixed speed; the rest of the ragdoll follows through its joints.
// Holding the stick straight up or down while grounded fills a charge bar; a full bar jumps (up)
// or raises the shield bubble (down).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class GameManager;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;

class PlayerDirection final : public Component {
public:
    Vector2 direction;
    float speed = 14;
    Ref<Rigidbody2D> rb;
    bool PlayerOneOrTwo = false;
    bool AI = false;
    float Devx = 0;
    float Devy = 0;
    int PowerWeapon = 0;
    int Charge = 0;
    float stunBras = 0;
    Ref<Rigidbody2D> RelativeCorpsPoint;
    int Level = 0;
    float DirectionHaut = 1;
    int ColTime = 0;
    bool AiMaster = false;
    int AiSuivrePlayer = 0;
    int AbilityControl = 0;
    int timeShield = 0;
    Ref<GameObject> Shield;
    Ref<SpriteRenderer> AbilityBarre;
    float lol = 0;
    int ShieldIntensity = 40;
    const AudioClip* PowerJump = nullptr;
    const AudioClip* PowerBlock = nullptr;
    Ref<GameManager> gManag;
    Ref<GameObject> Manager;
    Ref<GameObject> Camera;
    bool IsHuman = true;
    float PauseCherche = 1;
    float ability = 1;
    int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0, R_Rienfaire = 0;
    int JumpTick = 20;

    // The headless simulator's autopilot for fighter 1: when set, this controller is steered by
    // the computer's rules at autopilotLevel, aiming at this object instead of fighter 1.
    Ref<GameObject> autopilotTarget;
    int autopilotLevel = 3;

    void Start() override;
    void FixedUpdate() override;

    void Jump();
    void CancleJump() { JumpTick = 0; }
    // The computer's decision, twice a second.
    void lul();
    // The computer's weights for a level.
    static void Weights(int level, int& cherche, int& random, int& shield, int& jump, int& abilityPercent, int& rienfaire);

private:
    void SetupComputer();
    Vector2 ComputerAim();
    Vector2 RawDirection();
    void ShowBar(float fraction);
    void HideBar();
    void RaiseShield();
};

} // namespace vf
