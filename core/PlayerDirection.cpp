/*
 * Turns a stick or the computer's aim into a direction, drives the fighter's hand along it each
 * physics step, and turns the same direction, held up or down, into a jump or a shield. Start
 * settles who steers, and RawDirection then reads that source. FixedUpdate does the rest in a
 * fixed order, with the grounded state worked out at the end of one step limiting the direction in
 * the next.
 */
#include "core/PlayerDirection.h"

#include "core/BouclierAbility.h"
#include "core/DestroyInTime.h"
#include "core/FighterStick.h"
#include "core/JoystickBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"
#include "services/SoundManager.h"

namespace vf {

void PlayerDirection::Start() {
    PauseCherche = 1;
    ability = 1;
    ShieldIntensity = 40;
    GameManager* session = GameManager::Instance();
    // With no session it counts as a one-player game, where the side with PlayerOneOrTwo set is
    // the computer's. AiMaster makes either side one. The hook runs last, so it sees the final AI
    // and may change the values set above.
    AI = (session ? session->OnePlayer() : true) && PlayerOneOrTwo;
    if (AiMaster) AI = true;
    if (AI && OnComputerStart) OnComputerStart(*this);
}

Vector2 PlayerDirection::RawDirection() {
    if (AI) return ComputerAim ? ComputerAim(*this) : Vector2{};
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

// The push follows the direction held: at ability 1, a y of 0.8 gives an upward impulse of 140.
void PlayerDirection::Jump() {
    if (JumpTick <= 20) return;
    if (RelativeCorpsPoint) RelativeCorpsPoint->AddForce(direction * 175, ForceMode2D::Impulse);
    SoundManager::PlayOneShot(PowerJump, 1);
}

// The caller makes sure Shield exists. Each raise divides life and size by 1.4: from 140 and 6 to
// 100 and about 4.3, then 71 and about 3.1, until the recharge in FixedUpdate restores them.
void PlayerDirection::RaiseShield() {
    auto* life = Shield->GetComponent<DestroyInTime>();
    auto* bubble = Shield->GetComponent<BouclierAbility>();
    if (RelativeCorpsPoint) {
        Vector3 at = RelativeCorpsPoint->transform()->position();
        Shield->transform()->SetPosition({at.x, at.y, Shield->transform()->position().z});
    }
    if (life) life->timeToDesactive = static_cast<int>(static_cast<float>(life->timeToDesactive) / 1.4f);
    if (bubble) bubble->sizeMax /= 1.4f;
    // Off and on again, so that a shield already up also starts afresh.
    Shield->SetActive(false);
    Shield->SetActive(true);
    timeShield = 10;
    ShieldIntensity = 0;
    // Silent once the size limit is 1.2 or less: starting from 6, the fifth raise in a row leaves
    // about 1.1.
    if (bubble && bubble->sizeMax / 6 > 0.2f) SoundManager::PlayOneShot(PowerBlock, 1);
}

void PlayerDirection::FixedUpdate() {
    // 1. Counters.
    ++JumpTick;
    --PowerWeapon;
    --Charge;
    stunBras /= 1.4f;

    // 2-3. Steering: only the angle of the raw direction counts; upward only while grounded.
    Vector2 raw = RawDirection();
    direction = Vector2{raw.x + Devx, raw.y + Devy}.Normalized() * ability;
    if (direction.y > 0) direction.y *= DirectionHaut;

    // 4. Charge bar, shield recharge, jump and shield, torso hold.
    if (IsHuman) {
        if (ColTime > 30) {
            if (direction.y > 0.7f || direction.y < -0.8f) {
                // The charge fires at 45 held steps, when a downward bar shows 45/61, about 0.74;
                // an upward one is at 1 after 41.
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
            // Counts only while the shield is down. From the 40 set in Start this takes 60 steps,
            // after a raise 100; the exact match restores the values once.
            if (ShieldIntensity == 100) {
                if (auto* life = Shield->GetComponent<DestroyInTime>()) life->timeToDesactive = 140;
                if (auto* bubble = Shield->GetComponent<BouclierAbility>()) bubble->sizeMax = 6;
            }
        }

        if (AbilityControl == 45) {
            AbilityControl = 0;
            HideBar();
            if (direction.y > 0.7f) Jump();
            if (direction.y < -0.8f && Shield) RaiseShield();
        }

        if (timeShield > 0) {
            --timeShield;
            if (timeShield != 1 && RelativeCorpsPoint) RelativeCorpsPoint->SetVelocity({});
        }
    }

    // 5. Grounded countdown, used by the next step.
    if (ColTime >= 1) {
        DirectionHaut = 1;
        --ColTime;
    } else {
        DirectionHaut = 0;
    }

    // 6. Drive the hand.
    if (stunBras <= 1 && rb) {
        // Stun above 1 holds the hand: a stunBras of 10 shrinks below 1 on the seventh step.
        // ability returns to 1 only after a move, so a boost outlasts the stun.
        rb->MovePosition(rb->position() + direction * speed * PauseCherche * Time::fixedDeltaTime());
        ability = 1;
    }
}

} // namespace vf
