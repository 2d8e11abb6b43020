/*
 * Turns a stick or the computer's choice into a hand movement, once per physics step. Start
 * decides who steers; for the computer it also sets the weights and schedules lul, which every
 * half second leaves offsets and pauses in shared fields. FixedUpdate adds those offsets to the
 * aim, cancels upward steering unless grounded, runs the charge count that triggers Jump or
 * RaiseShield, and finally moves the hand. ColTime marks the fighter as grounded and is only
 * counted down here.
 */
#include "core/control/PlayerDirection.h"

#include <cmath>

#include "core/control/BouclierAbility.h"
#include "core/control/DestroyInTime.h"
#include "core/control/FighterStick.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/sticks/JoystickBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"
#include "progression/TournamentController.h"
#include "services/SoundManager.h"

namespace vf {

void PlayerDirection::Start() {
    PauseCherche = 1;
    ability = 1;
    ShieldIntensity = 40;
    GameManager* session = GameManager::Instance();
    AI = (session ? session->OnePlayer() : true) && PlayerOneOrTwo;
    if (AiMaster || autopilotTarget) AI = true;
    if (AI) SetupComputer();
}

// Chasing gains weight with the level while random moves and idling lose it: level 9 gives 104, 0
// and 0, the highest level that keeps them from going negative.
void PlayerDirection::Weights(int L, int& cherche, int& random, int& shield, int& jump, int& abilityPercent,
                              int& rienfaire) {
    shield = 3 * L + 3;
    jump = 2 * L;
    cherche = 11 * L + 5;
    random = 27 - 3 * L;
    abilityPercent = L * L + 15;
    rienfaire = 4 * (9 - L);
}

void PlayerDirection::SetupComputer() {
    GameManager* session = GameManager::Instance();
    if (autopilotTarget) Level = autopilotLevel;
    else if (session && session->GameMode == GameMode::Tournament) {
        // The bracket's opponent sets the level; level 1 when the bracket has none.
        const TournamentController* bracket = TournamentController::Instance();
        Level = bracket ? bracket->EnemyLevel() : 1;
    }
    else Level = session ? session->AiLevel : 0;
    Weights(Level, R_Cherche, R_Random, R_Shield, R_Jump, R_Ability, R_Rienfaire);
    InvokeRepeating([this] { lul(); }, 0.5f, 0.5f);
}

void PlayerDirection::lul() {
    if (!IsHuman) {
        // A survival opponent: a short pause, or a wobbly chase.
        PowerWeapon = Random::Range(0, 4); // 0 to 3 steps of pause
        if (PowerWeapon != 2) {
            Devx = Random::Range(-0.7f, 0.7f);
            Devy = Random::Range(-0.7f, 0.7f);
        } else {
            Devx = Devy = 0;
            direction = {};
            // ComputerAim reads this in two-player survival: 1 chases fighter 2, 0 chases fighter
            // 1.
            AiSuivrePlayer = Random::Range(0, 2);
        }
        return;
    }
    // The weights are adjusted once by the first decision and kept so.
    if (Level <= 3) {
        R_Ability = 1;
        R_Shield = 1;
    } else if (Level <= 6) {
        R_Shield = 1;
    }
    // At level 3 the weights are 38, 18, 1, 6 and 24, so a runs from 0 to 86: up to 38 chases, up
    // to 56 takes random offsets, 57 steers down, up to 63 steers up, and the rest idles.
    int total = R_Cherche + R_Random + R_Shield + R_Jump + R_Rienfaire;
    int a = Random::Range(0, total);
    PauseCherche = 1;
    ability = 1;
    bool flag;
    if (a <= R_Cherche) {
        Devx = Devy = 0;
        flag = true;
    } else if (a <= R_Cherche + R_Random) {
        Devx = Random::Range(-1.0f, 1.0f);
        Devy = Random::Range(-1.0f, 1.0f);
        PauseCherche = 0;
        flag = false;
    } else if (a <= R_Cherche + R_Random + R_Shield) {
        // An offset of 30 swamps the aim, whose length is at most 1, so the normalised direction
        // is nearly vertical and passes the charge test.
        Devy = -30;
        flag = Random::Range(0, 2) == 0;
    } else if (a <= R_Cherche + R_Random + R_Shield + R_Jump) {
        Devy = 30;
        flag = Random::Range(0, 2) == 0;
    } else {
        // This stops the hand, but direction is still worked out, so the charge count can go on.
        PauseCherche = 0;
        flag = false;
    }
    int b = Random::Range(0, 100);
    // A zero ability blanks the steering until a step that drives the hand sets it back to 1; a
    // vertical offset of 30 is exempt, as a blank step would reset its charge.
    if (flag && b <= R_Ability && std::fabs(Devy) != 30) ability = 0;
}

Vector2 PlayerDirection::ComputerAim() {
    // FixedUpdate has already lowered the counter, so a drawn 3 pauses for three steps (2, 1, 0)
    // and a 0 for none.
    if (PowerWeapon >= 0) return {};
    if (Charge >= 0) return direction;
    GameObject* target = autopilotTarget;
    if (!target) {
        GameBegin* match = GameBegin::Instance;
        GameManager* session = GameManager::Instance();
        bool twoPlayerSurvival = session && session->Survival() && session->TwoPlayerSurvival;
        Character* chased = nullptr;
        if (match) chased = twoPlayerSurvival && AiSuivrePlayer == 1 ? match->Character2 : match->Character1;
        if (chased) target = chased->Corps1;
        if (!target) {
            if (!twoPlayerSurvival) Log::Error("Coprs null");
            return {};
        }
    }
    Vector2 to = target->transform()->position().xy() - transform()->position().xy();
    return to.Normalized();
}

Vector2 PlayerDirection::RawDirection() {
    if (AI) return ComputerAim();
    JoystickBase* stick = FighterStick::For(PlayerOneOrTwo);
    if (!stick) return {};
    return {stick->inputVector.x, stick->inputVector.y};
}

void PlayerDirection::ShowBar(float fraction) {
    lol = fraction;
    if (!AbilityBarre) return;
    AbilityBarre->color = {fraction, fraction, fraction, fraction};
    AbilityBarre->transform()->SetLocalScale({fraction * 3, 0.27f, 1});
}

void PlayerDirection::HideBar() {
    if (!AbilityBarre) return;
    AbilityBarre->color = {0, 0, 0, 0};
    AbilityBarre->transform()->SetLocalScale({0, 0, 0});
}

void PlayerDirection::Jump() {
    // CancleJump zeroes this tick, which blocks jumps for the next 20 steps.
    if (JumpTick <= 20) return;
    if (RelativeCorpsPoint) RelativeCorpsPoint->AddForce(direction * 175, ForceMode2D::Impulse);
    SoundManager::PlayOneShot(PowerJump, 1);
}

void PlayerDirection::RaiseShield() {
    auto* life = Shield->GetComponent<DestroyInTime>();
    auto* bubble = Shield->GetComponent<BouclierAbility>();
    if (RelativeCorpsPoint) {
        Vector3 at = RelativeCorpsPoint->transform()->position();
        Shield->transform()->SetPosition({at.x, at.y, Shield->transform()->position().z});
    }
    // Raises without a full recharge shrink the shield each time: a life of 140 steps becomes 100,
    // then 71.
    if (life) life->timeToDesactive = static_cast<int>(static_cast<float>(life->timeToDesactive) / 1.4f);
    if (bubble) bubble->sizeMax /= 1.4f;
    // Switching off and on makes OnEnable run even if the bubble is still up, restarting its timer
    // and size.
    Shield->SetActive(false);
    Shield->SetActive(true);
    timeShield = 10;
    ShieldIntensity = 0;
    // From 6, sizeMax goes 4.29, 3.06, 2.19, 1.56, 1.12, so the fifth raise without a recharge is
    // silent.
    if (bubble && bubble->sizeMax / 6 > 0.2f) SoundManager::PlayOneShot(PowerBlock, 1);
}

void PlayerDirection::FixedUpdate() {
    // Step counters: jump tick, weapon power, charge, and the arm stun fading away.
    ++JumpTick;
    --PowerWeapon;
    --Charge;
    // A stun of 10 falls below 1 on the seventh step, and until then the hand is not driven.
    stunBras /= 1.4f;

    // Steering: only the angle of the raw direction counts; upward only while grounded.
    Vector2 raw = RawDirection();
    direction = Vector2{raw.x + Devx, raw.y + Devy}.Normalized() * ability;
    // This comes after normalising, so in the air a diagonal aim keeps just its sideways part and
    // the hand moves slower.
    if (direction.y > 0) direction.y *= DirectionHaut;

    // Charge bar, shield recharge, jump and shield, torso hold.
    if (IsHuman) {
        if (ColTime > 30) {
            if (direction.y > 0.7f || direction.y < -0.8f) {
                float fraction = static_cast<float>(AbilityControl + 1) / (direction.y > 0.7f ? 41.0f : 61.0f);
                ShowBar(fraction);
                ++AbilityControl;
            } else {
                HideBar();
                AbilityControl = 0;
            }
        } else {
            AbilityControl = 0;
            HideBar();
        }

        if (Shield && !Shield->activeSelf()) {
            ++ShieldIntensity;
            // Only steps with the shield down count, and the equality test restores full life and
            // size once per raise.
            if (ShieldIntensity == 100) {
                if (auto* life = Shield->GetComponent<DestroyInTime>()) life->timeToDesactive = 140;
                if (auto* bubble = Shield->GetComponent<BouclierAbility>()) bubble->sizeMax = 6;
            }
        }

        // The count survives a switch between up and down, so the direction held on the 45th step
        // decides which ability fires.
        if (AbilityControl == 45) {
            AbilityControl = 0;
            HideBar();
            if (direction.y > 0.7f) Jump();
            if (direction.y < -0.8f && Shield) RaiseShield();
        }

        // RaiseShield runs just above, so the hold begins in the same step.
        if (timeShield > 0) {
            --timeShield;
            if (timeShield != 1 && RelativeCorpsPoint) RelativeCorpsPoint->SetVelocity({});
        }
    }

    // Grounded countdown, used by the next step.
    if (ColTime >= 1) {
        DirectionHaut = 1;
        --ColTime;
    } else {
        DirectionHaut = 0;
    }

    // Drive the hand.
    if (stunBras <= 1 && rb) {
        rb->MovePosition(rb->position() + direction * speed * PauseCherche * Time::fixedDeltaTime());
        ability = 1;
    }
}

} // namespace vf
