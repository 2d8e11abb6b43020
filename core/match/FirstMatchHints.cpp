/*
 * Polls the fight each frame and folds what the player has done into a bit set, whose lowest
 * missing bit picks the line shown. Start loads the saved set, Update adds to it, and Show changes
 * the text. Bits are gathered whatever hint is up, so a move made early has its hint skipped.
 */
#include "core/match/FirstMatchHints.h"

#include "core/control/PlayerDirection.h"
#include "core/match/GameBegin.h"
#include "core/match/MatchStats.h"
#include "core/rig/Character.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

// The charge bar fires a jump or a shield at 45 steps; this close to it the player has held long enough.
constexpr int kChargeDone = 40;

bool Steering(const JoystickBase* stick) { return stick && stick->IsTouching && stick->inputVector.Magnitude() > 0.05f; }

} // namespace

int FirstMatchHints::Next(int done) {
    // With done = 5 (Swing and Shield) the first clear bit is Jump, so 2 is returned.
    for (int hint : {Swing, Jump, Shield, Skill})
        if (!(done & hint)) return hint;
    return 0;
}

std::string FirstMatchHints::Wording(int hint) {
    switch (hint) {
    case Swing: return "DRAG ON THE LEFT HALF (OR W A S D) TO SWING";
    case Jump: return "HOLD UP TO JUMP";
    case Shield: return "HOLD DOWN TO SHIELD";
    case Skill: return "PUSH THE STICK, THEN RELEASE TO FIRE THE SKILL";
    default: return "";
    }
}

void FirstMatchHints::Start() {
    GameManager* session = GameManager::Instance();
    // Survival runs its own course; the hints belong to the duels.
    if (session && session->Survival()) {
        if (panel) panel->SetActive(false);
        // Stops Update, which would otherwise turn the panel on again.
        SetEnabled(false);
        return;
    }
    done_ = SaveGameData::HintsDone().Value();
    Show(Next(done_));
}

void FirstMatchHints::Update() {
    GameBegin* match = GameBegin::Instance;
    if (!match || match->STOP) {
        if (panel && panel->activeSelf()) panel->SetActive(false);
        return;
    }
    Character* fighter = match->Character1;
    // Pinned for the ready beat: nothing to do yet, and nothing shown over the beat's words.
    const bool fighting = fighter && fighter->rib && fighter->rib->constraints() == RigidbodyConstraints2D::None;
    if (panel) panel->SetActive(fighting && shown_ != 0);
    if (!fighting || shown_ == 0) return;

    int done = done_;
    const DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
    // Counts frames over the whole match: letting go does not reset it, and two sticks in one
    // frame count once.
    if (sticks && (Steering(sticks->leftJoystick) || Steering(sticks->rightJoystick))) ++swingFrames_;
    if (swingFrames_ >= kSwingFrames) done |= Swing;
    if (const PlayerDirection* arm = fighter->playerDirection) {
        if (arm->AbilityControl >= kChargeDone && arm->direction.y > 0.7f) done |= Jump;
        // A raised shield counts by itself, whatever the charge bar shows by then.
        if ((arm->AbilityControl >= kChargeDone && arm->direction.y < -0.8f) || (arm->Shield && arm->Shield->activeSelf()))
            done |= Shield;
    }
    if (MatchStats::Current().skills[0] > 0) done |= Skill;
    // Saved on a change only, not on each frame.
    if (done != done_) {
        done_ = done;
        SaveGameData::HintsDone().SetValue(done);
    }
    Show(Next(done));
}

void FirstMatchHints::Show(int hint) {
    // shown_ starts at -1, so the first call gets through even with hint 0 and hides the panel
    // when everything was done before.
    if (hint == shown_) return;
    shown_ = hint;
    if (line) line->text = Wording(hint);
    if (panel && hint == 0) panel->SetActive(false);
}

} // namespace vf
