/*
 * Checks how stick input becomes a fired skill. The first tests set the fields of a bare
 * WeaponInput and call ReleaseTrigger directly: one call with a push arms the trigger, a later
 * call with zero input fires it, and PowerhitReady and directionChosen carry that state between
 * calls. The rule test then checks which stick or computer aim ReadInput copies into direction,
 * and the last test checks the sound and statistics of a fired skill.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkillFixture.h"
#include "progression/SaveGameData.h"
#include "weapons/skill/WeaponInput.h"

namespace vf::test {
namespace {

// One push of the given length along x at step `at`, then a release (zero input), touched or not.
struct ReleaseCase {
    const char* what;
    float push;
    // Goes into timeFirsAtt, the step count that the warm-up is measured by: 100 is still too
    // early to arm, 101 is enough.
    int at;
    bool touchedOnRelease;
    bool fires;
};

TEST(WeaponInputTest, ReleaseFiresOnlyAfterARealPushPastTheWarmUp) {
    for (ReleaseCase c : {ReleaseCase{"a push of exactly 0.2", 0.2f, 500, false, false},
                          ReleaseCase{"a push just over 0.2", 0.2001f, 500, false, true},
                          ReleaseCase{"a full push at the last warm-up step", 0.25f, 100, false, false},
                          ReleaseCase{"a full push right after the warm-up", 0.25f, 101, false, true},
                          ReleaseCase{"a release with the stick still touched", 0.25f, 500, true, false}}) {
        SCOPED_TRACE(c.what);
        WeaponInput in;
        in.timeFirsAtt = c.at;
        in.direction = {c.push, 0};
        // Despite its name, true stands for a stick that is being touched, as the ReadInput test
        // further down shows.
        in.JoystickOnZero = true;
        in.ReleaseTrigger();
        in.direction = {};
        in.JoystickOnZero = c.touchedOnRelease;
        in.ReleaseTrigger();
        EXPECT_EQ(in.directionChosen, c.fires);
        // Firing disarms the trigger, and a push that was too short or too early never armed it.
        // That leaves the last case: 0.25 at step 500 arms, but the touched release does not fire,
        // so the trigger stays armed.
        EXPECT_EQ(in.PowerhitReady, !c.fires && c.push > WeaponInput::kArmLength && c.at > 100);
    }
}

TEST(WeaponInputTest, AnArmedTriggerWaitsForExactlyZeroInputAndFiresOnce) {
    WeaponInput in;
    in.timeFirsAtt = 200;
    in.direction = {0, -1};
    in.ReleaseTrigger();
    in.direction = {0.0001f, 0}; // a stick drifting home is not a release
    in.ReleaseTrigger();
    EXPECT_FALSE(in.directionChosen);
    in.direction = {};
    in.ReleaseTrigger();
    EXPECT_TRUE(in.directionChosen);
    EXPECT_FALSE(in.PowerhitReady);
    // Clearing the flag by hand lets the next call show whether it would be raised a second time.
    in.directionChosen = false;
    in.ReleaseTrigger();
    EXPECT_FALSE(in.directionChosen) << "one push fires once";
}

TEST(WeaponInputTest, AReloadCounterHoldsArmingAndFiringUntilItRunsOut) {
    WeaponInput in;
    in.timeFirsAtt = 200;
    // The counter is passed by reference. Each call lowers it by one first, and arming or firing
    // is possible once the result is zero or less, so the values noted beside the calls are those
    // after the call.
    int Cooldown = 3;
    in.direction = {1, 0};
    in.ReleaseTrigger(Cooldown); // 2
    in.ReleaseTrigger(Cooldown); // 1
    EXPECT_FALSE(in.PowerhitReady) << "pushing while the counter is positive does not arm";
    in.direction = {};
    in.ReleaseTrigger(Cooldown); // 0: a release now finds nothing armed
    EXPECT_FALSE(in.directionChosen);
    in.direction = {1, 0};
    in.ReleaseTrigger(Cooldown); // -1
    EXPECT_TRUE(in.PowerhitReady);
    // Armed, then reloading again: the release waits for the counter.
    Cooldown = 2;
    in.direction = {};
    in.ReleaseTrigger(Cooldown);
    EXPECT_FALSE(in.directionChosen);
    in.ReleaseTrigger(Cooldown);
    EXPECT_TRUE(in.directionChosen);
    EXPECT_EQ(Cooldown, 0);
}

// Which source steers a weapon, with both sticks held in different directions.
class WeaponInputRuleTest : public RigTest {};

// The saved left/right setting matters for fighter 1 playing alone. With two people, fighter 1 has
// the left stick and fighter 2 the right one whatever the setting says, and an active computer aim
// goes before either stick.
TEST_F(WeaponInputRuleTest, EachFighterReadsItsStickOrTheComputersAim) {
    enum class Source { Left, Right, Computer };
    struct Case {
        const char* what;
        bool playerTwo;
        GameMode mode;
        bool twoPlayerSurvival;
        bool sticksLeft;
        bool computer;
        Source expected;
    };
    // Three different directions, so a wrong source cannot pass by chance.
    const Vector2 leftInput{0.25f, 0}, rightInput{0, -0.25f}, aim{0.8f, 0.6f};
    GameObject* aimObject = GameObject::Create("Aim");
    auto* steering = aimObject->AddComponent<PlayerDirection>();
    steering->SetEnabled(false); // a plain record of the computer's aim
    const Case cases[] = {
        {"fighter 2 of a two-player fight", true, GameMode::Versus, false, true, false, Source::Right},
        {"fighter 2 steered by the computer", true, GameMode::Single, false, true, true, Source::Computer},
        {"fighter 2, computer off", true, GameMode::Single, false, true, false, Source::Right},
        {"fighter 1 alone, sticks on the left", false, GameMode::Single, false, true, false, Source::Left},
        {"fighter 1 alone, sticks on the right", false, GameMode::Tournament, false, false, false, Source::Right},
        {"fighter 1 of a two-player fight", false, GameMode::Versus, false, false, false, Source::Left},
        {"fighter 1 of two-player survival", false, GameMode::Survival, true, false, false, Source::Left},
        {"fighter 1 on the simulator's autopilot", false, GameMode::Versus, false, true, true, Source::Computer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->GameMode = c.mode;
        session->TwoPlayerSurvival = c.twoPlayerSurvival;
        SaveGameData::IsJoyStickLeft().SetValue(c.sticksLeft);
        // ReadInput scales by a quarter, so the sticks are fed four times the expected input: (1,
        // 0) is read as (0.25, 0). The computer's aim of (0.8, 0.6) likewise comes out as (0.2,
        // 0.15).
        sticks->leftJoystick->FeedVirtual(leftInput * 4, true);
        sticks->rightJoystick->FeedVirtual(rightInput * 4, true);
        steering->AI = c.computer;
        steering->direction = aim;

        WeaponInput in;
        in.DirPlayer = steering;
        // Starts as false so that the last check can tell a flag set by a touched stick from one
        // left alone.
        in.JoystickOnZero = false;
        in.ReadInput(c.playerTwo);
        Vector2 expected = c.expected == Source::Left ? leftInput : c.expected == Source::Right ? rightInput : aim / 4;
        EXPECT_NEAR(in.direction.x, expected.x, 1e-6);
        EXPECT_NEAR(in.direction.y, expected.y, 1e-6);
        EXPECT_EQ(in.JoystickOnZero, c.expected != Source::Computer) << "the computer leaves the touch flag alone";
    }
}

TEST_F(SkillTest, AFiredSkillSoundsOnceAndCountsForItsSide) {
    AudioClip thrust;
    thrust.name = "thrust";
    thrust.samples.assign(100, 1);
    // The flag names fighter 2's side: two calls with true and one with false give skills[1] = 2
    // and skills[0] = 1.
    WeaponInput::SkillFired(&thrust, true);
    WeaponInput::SkillFired(&thrust, true);
    WeaponInput::SkillFired(&thrust, false);
    EXPECT_EQ(Sounds("thrust"), 3);
    EXPECT_FLOAT_EQ(device->Played().back().volume, 1.0f);
    EXPECT_EQ(MatchStats::Current().skills[0], 1);
    EXPECT_EQ(MatchStats::Current().skills[1], 2);
}

} // namespace
} // namespace vf::test
