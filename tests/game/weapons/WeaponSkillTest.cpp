/*
 * Drives the skill cycle with a probe that counts activations: the normal state reloads, the
 * waiting state holds the ready skill until it is triggered, and the active state runs for the
 * skill's duration before the cycle returns to normal. A person triggers by touching and releasing
 * the stick, the computer by a random count. The tests advance the fight step by step and read
 * currentState and the states' counters, so their numbers depend on exact step counts. The last
 * test covers the separate skill button.
 */
#include <gtest/gtest.h>

#include <set>

#include "SkillFixture.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "weapons/skill/ColorActiveEffect.h"
#include "weapons/skill/WeaponActive.h"
#include "weapons/skill/WeaponNormal.h"
#include "weapons/skill/WeaponSkill.h"
#include "weapons/skill/WeaponTriggerController.h"
#include "weapons/skill/WeaponWaitActive.h"

namespace vf::test {
namespace {

// A skill that only counts what the cycle asks of it.
class ProbeSkill final : public WeaponSkill {
public:
    int activations = 0, deactivations = 0;
    void ActiveSkill() override { ++activations; }
    void DeActiveSkill() override { ++deactivations; }
};

constexpr int kReload = 20;

// A skill cycle on its own object, with the fight screen's sticks from the rig fixture.
class SkillCycleTest : public SkillTest {
protected:
    // The mode goes into the session before the probe is built, so that it is already in place
    // when the probe wakes. The lamp is a child of the probe's object and goes away with it.
    ProbeSkill* AddProbe(bool leftPlayer, GameMode mode) {
        session->GameMode = mode;
        // The scope lasts until the function returns, so the side, times and cue assigned below
        // are in place when the probe wakes.
        BuildScope scope; // woken with its side set, as the factory builds weapons
        GameObject* go = GameObject::Create(leftPlayer ? "Probe 1" : "Probe 2");
        auto* probe = go->AddComponent<ProbeSkill>();
        probe->IsLeftPlayer = leftPlayer;
        probe->CoolDownTick = kReload;
        probe->SkillDurationTick = 10;
        GameObject* lamp = GameObject::Create("Lamp", go->transform());
        auto* cue = lamp->AddComponent<ColorActiveEffect>();
        cue->activeRender = lamp->AddComponent<SpriteRenderer>();
        cue->normalColor = Color::White();
        cue->activeColor = {1, 0.5f, 0, 1};
        probe->activeEffect = cue;
        return probe;
    }
    // Steps until the skill is ready (the step that enters the waiting state).
    static void StepToReady(SkillCycleTest& t, ProbeSkill* probe) {
        while (probe->currentState != probe->waitState.get()) t.Step();
    }
};

TEST_F(SkillCycleTest, OnlyTheComputersSkillFiresByItself) {
    struct Case {
        bool leftPlayer;
        GameMode mode;
        bool firesAlone;
    };
    for (Case c : {Case{true, GameMode::Single, false}, Case{true, GameMode::Versus, false},
                   Case{true, GameMode::Tournament, false}, Case{false, GameMode::Single, true},
                   Case{false, GameMode::Tournament, true}, Case{false, GameMode::Survival, true},
                   Case{false, GameMode::Versus, false}}) {
        SCOPED_TRACE(std::string(c.leftPlayer ? "fighter 1, " : "fighter 2, ") + GameModeName(c.mode));
        ProbeSkill* probe = AddProbe(c.leftPlayer, c.mode);
        // The probe is ready at step 20 and the computer fires 6 to 10 steps later, so by step 31
        // it has fired. A second shot needs another 10 steps of activity and 20 of reload, so the
        // count is still 1.
        Step(kReload + 11); // ready, plus the computer's longest wait
        EXPECT_EQ(probe->activations, c.firesAlone ? 1 : 0);
        EXPECT_EQ(probe->IsAI, c.firesAlone);
        rt.Destroy(probe->gameObject());
    }
}

TEST_F(SkillCycleTest, APersonFiresByLettingGoOfTheStickNotByHoldingIt) {
    struct Case {
        bool leftPlayer;
        GameMode mode;
        StickSide stick;
    };
    for (Case c : {Case{true, GameMode::Single, StickSide::Left}, Case{true, GameMode::Versus, StickSide::Left},
                   Case{false, GameMode::Versus, StickSide::Right}}) {
        SCOPED_TRACE(std::string(c.leftPlayer ? "fighter 1, " : "fighter 2, ") + GameModeName(c.mode));
        ProbeSkill* probe = AddProbe(c.leftPlayer, c.mode);
        // The stick is pushed before the skill is ready and kept there, so a trigger that took a
        // held stick for a release would show up below.
        Stick(c.stick, {1, 0});
        StepToReady(*this, probe);
        Step(30);
        EXPECT_EQ(probe->activations, 0) << "held through the moment it became ready";
        Stick(c.stick, {});
        Step();
        EXPECT_EQ(probe->activations, 1) << "the first step with the stick let go";
        EXPECT_EQ(probe->currentState, probe->activeState.get());
        rt.Destroy(probe->gameObject());
        Step();
    }
}

TEST_F(SkillCycleTest, ASkillReadyWhileTheStickIsFreeWaitsForATouchAndItsRelease) {
    ProbeSkill* probe = AddProbe(true, GameMode::Versus);
    StepToReady(*this, probe);
    // A free stick reads the same as a released one. The waiting state therefore has to see a
    // touch first, which firstTouched records, before zero input counts as letting go.
    Step(100);
    EXPECT_EQ(probe->activations, 0);
    Stick(StickSide::Left, {0, 0.5f});
    Step(3);
    EXPECT_TRUE(probe->waitState->firstTouched);
    // The stick's 0.5 is scaled by a quarter, giving 0.125.
    EXPECT_NEAR(probe->waitState->direction.y, 0.125f, 1e-6);
    Stick(StickSide::Left, {});
    Step();
    EXPECT_EQ(probe->activations, 1);
}

TEST_F(SkillCycleTest, TheComputerFiresOnTheStepItsCountPassesItsRandomWait) {
    ProbeSkill* probe = AddProbe(false, GameMode::Single);
    std::set<int> delays;
    for (int cycle = 0; cycle < 25; ++cycle) {
        StepToReady(*this, probe);
        // Read right after the state is entered, because the wait is drawn anew for each cycle.
        const int wait = probe->waitState->AiRandomActiveTick;
        ASSERT_GE(wait, 5);
        ASSERT_LE(wait, 9);
        int steps = 0;
        while (probe->currentState == probe->waitState.get()) {
            Step();
            ++steps;
        }
        // The count has to pass the wait, not just reach it: with a wait of 5, steps 1 to 5 hold
        // and step 6 fires. Waits of 5 to 9 thus give the 6 to 10 steps checked at the end.
        EXPECT_EQ(steps, wait + 1);
        EXPECT_EQ(probe->waitState->Tick, 0);
        delays.insert(steps);
    }
    EXPECT_GE(*delays.begin(), 6);
    EXPECT_LE(*delays.rbegin(), 10);
    EXPECT_GT(delays.size(), 2u) << "the wait is drawn anew each time";
}

TEST_F(SkillCycleTest, TheCycleShowsItsCueLogsItsStatesAndCountsTheFiredSkill) {
    // Capturing starts before the probe is built, since its first state is entered and logged
    // during the build.
    LogCapture log;
    ProbeSkill* probe = AddProbe(false, GameMode::Single);
    // The cast holds because AddProbe puts a ColorActiveEffect there.
    auto* cue = static_cast<ColorActiveEffect*>(probe->activeEffect.Get());
    EXPECT_TRUE(log.Contains("Chang State : WeaponNormal"));
    // Stops one step short of the reload: after 19 steps the cue still has its normal colour, and
    // the 20th enters the waiting state and lights it.
    Step(kReload - 1);
    EXPECT_EQ(probe->normalState->TimeLifeTick, kReload - 1);
    EXPECT_EQ(cue->activeRender->color, Color::White());
    Step();
    EXPECT_TRUE(log.Contains("Chang State : WeaponWaitActive"));
    EXPECT_EQ(cue->activeRender->color, cue->activeColor);
    while (probe->activations == 0) Step();
    EXPECT_TRUE(log.Contains("Chang State : WeaponActive"));
    EXPECT_EQ(cue->activeRender->color, Color::White());
    EXPECT_EQ(MatchStats::Current().skills[1], 1);
    EXPECT_EQ(MatchStats::Current().skills[0], 0);
    // The duration is 10 steps counted from the activation: nine pass without an end, the tenth
    // calls DeActiveSkill and returns to the normal state.
    Step(probe->SkillDurationTick - 1);
    EXPECT_EQ(probe->deactivations, 0);
    Step();
    EXPECT_EQ(probe->deactivations, 1);
    EXPECT_EQ(probe->currentState, probe->normalState.get());
    // Once when the probe was built and once after the skill ended.
    EXPECT_EQ(log.Count("Chang State : WeaponNormal"), 2);
}

TEST_F(SkillCycleTest, ADisabledSkillHoldsItsCycle) {
    ProbeSkill* probe = AddProbe(false, GameMode::Single);
    Step(5);
    probe->SetEnabled(false);
    Step(200);
    // The counter keeps its value while disabled and goes on from there, neither restarting nor
    // catching up: 5 before, 5 after 200 steps, then 8 after three more.
    EXPECT_EQ(probe->normalState->TimeLifeTick, 5);
    EXPECT_EQ(probe->activations, 0);
    probe->SetEnabled(true);
    Step(3);
    EXPECT_EQ(probe->normalState->TimeLifeTick, 8);
}

TEST_F(SkillCycleTest, FighterOnesSkillFiresByItselfOnTheSimulatorsAutopilot) {
    ProbeSkill* probe = AddProbe(true, GameMode::Versus);
    GameObject* pilot = GameObject::Create("Pilot");
    // Attached after the probe has woken, so the cycle has to look at the direction while it runs.
    // Without it, fighter 1 in this mode would wait for a person. The component is disabled and
    // serves as a record of the AI flag.
    probe->fighterDirection = pilot->AddComponent<PlayerDirection>();
    probe->fighterDirection->SetEnabled(false);
    probe->fighterDirection->AI = true;
    Step(kReload + 11);
    EXPECT_EQ(probe->activations, 1);
}

TEST_F(SkillCycleTest, TheSkillButtonHidesItselfAndRaisesItsEventWhenPressed) {
    GameObject* buttonObject = GameObject::Create("SkillButton");
    auto* button = buttonObject->AddComponent<Button>();
    WeaponTriggerController* controller = nullptr;
    {
        // The button is assigned inside the scope because the controller hides it on waking.
        BuildScope scope;
        controller = GameObject::Create("SkillTrigger")->AddComponent<WeaponTriggerController>();
        controller->activeSkillButton = button;
    }
    EXPECT_EQ(WeaponTriggerController::Instance, controller);
    EXPECT_FALSE(buttonObject->activeSelf());
    int raised = 0;
    int id = WeaponTriggerController::OnWeaponTriggerButtonClick.Subscribe([&] { ++raised; });
    controller->Active();
    EXPECT_TRUE(buttonObject->activeSelf());
    LogCapture log;
    button->onClick.Raise();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains("ONCLICK WeaponTriggerController "));
    EXPECT_FALSE(buttonObject->activeSelf());
    // The event is static and outlives this test, while the handler refers to the local counter,
    // so it has to be removed before the test returns.
    WeaponTriggerController::OnWeaponTriggerButtonClick.Unsubscribe(id);
    rt.Destroy(controller->gameObject());
    // Instance is checked after a step, once the destruction has been carried out.
    Step();
    EXPECT_EQ(WeaponTriggerController::Instance, nullptr);
}

} // namespace
} // namespace vf::test
