// A fighter with one reloading weapon shown, its fight started and its warm-up over, steered by its
// own stick (fighter 1's left, fighter 2's right), and an optional opponent armed for real hits.
#pragma once

#include <string>

#include "SkillFixture.h"
#include "core/hits/CombatSetup.h"
#include "core/hits/CombatTuning.h"
#include "core/match/barre.h"
#include "weapons/skill/WeaponInput.h"

namespace vf::test {

class ReloadTest : public SkillTest {
protected:
    // Steps the first push can arm after (WeaponInput's warm-up).
    static constexpr int kWarmUp = WeaponInput::kWarmUpSteps + 1;

    // The weapon `id` in the hand of fighter 1 (or 2) at x (mirrored for fighter 2), ready to arm;
    // with an opponent holding `opponentId`, the two arming their hits at each other.
    GameObject* Ready(const std::string& id, bool two = false, const char* opponentId = nullptr, float x = -3,
                      float opponentX = 1.5f) {
        playerTwo = two;
        fighter = AddSkilledFighter(two, two ? -x : x);
        weapon = Arm(fighter, id);
        if (opponentId) AddOpponent(opponentId, opponentX);
        Step(5);
        StartFight(weapon);
        Step(kWarmUp);
        return weapon;
    }
    // The other fighter, with the chosen weapon, and both fighters' weapons arming their hits
    // against each other's health bars, as a match does.
    Character* AddOpponent(const std::string& id, float x) {
        opponent = AddSkilledFighter(!playerTwo, playerTwo ? -x : x);
        Arm(opponent, id);
        auto tuning = CombatTuning::Load();
        EXPECT_TRUE(tuning.Ok());
        ownBar = HiddenBar();
        opponentBar = HiddenBar();
        CombatSetup::ArmWeapons(fighter, opponent, opponentBar, *tuning.Value());
        CombatSetup::ArmWeapons(opponent, fighter, ownBar, *tuning.Value());
        return opponent;
    }

    // A health bar that only hits change.
    static barre* HiddenBar() {
        GameObject* holder = GameObject::Create("Bar");
        barre* bar = holder->AddComponent<barre>();
        holder->SetActive(false);
        return bar;
    }

    StickSide Side() const { return playerTwo ? StickSide::Right : StickSide::Left; }
    void Push(Vector2 direction = {1, 0}) { Stick(Side(), direction); }
    void Let() { Stick(Side(), {}); }
    // A push for one step, then the stick let go for one step: the release fires on the second.
    void Release(Vector2 direction = {1, 0}) {
        Push(direction);
        Step();
        Let();
        Step();
    }
    int Skills() const { return MatchStats::Current().skills[playerTwo ? 1 : 0]; }

    bool playerTwo = false;
    Character* fighter = nullptr;
    Character* opponent = nullptr;
    GameObject* weapon = nullptr;
    barre* ownBar = nullptr;
    barre* opponentBar = nullptr;
};

} // namespace vf::test
