// The pause menu and the slow motion in a whole headless fight (the simulator's scene, with the
// services and the dialogs as the game builds them): what pauses and resumes the game, home, the
// back key, the quick settings acting on the running fight, and how game speed follows the sticks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/appearance/CharacterGameSkin.h"
#include "core/match/FightImpact.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/pause/GamePlayMenu.h"
#include "core/pause/PauseDialog.h"
#include "core/pause/SlowmotionController.h"
#include "core/rig/Character.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/SaveGameData.h"
#include "services/GameSceneManager.h"
#include "services/SceneMusic.h"
#include "services/SmoothDamp.h"
#include "ui/dialogs/ActiveDialogEffector.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// At 0.02 s a frame this is 3 s of real time, spent in SetUp before any test body runs.
constexpr int kReadyFrames = 150; // the ready beat is over and the fighters are free

// A dialog of the game's kind opened over the pause dialog (a confirmation, say).
struct OverPause : DialogOf<OverPause> {};

// Builds a new match for each test and keeps borrowed pointers to the dialog singletons. The
// helpers drive the game as a player would, through taps, keys and sticks, and read back the clock
// and the dialog state.
class Fight : public ::testing::Test {
protected:
    // Runs once per test suite, so once for PauseMenu and again for SlowMotion, which inherits it.
    // The runtime used for loading dies at the end of this function, so what it loads has to
    // outlive it.
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }
    void SetUp() override {
        // The input feed is static and shared by all tests, so it is cleared before the match can
        // read a key or stick left over from another one.
        InputFeed::Reset();
        SimulatedMatchSettings settings;
        settings.weapon1 = 1;
        settings.weapon2 = 2;
        settings.map = 0;
        match = std::make_unique<SimulatedMatch>(settings, 5);
        ASSERT_TRUE(match->Ready());
        Frames(kReadyFrames);
        manager = DialogManager::Instance();
        dialog = PauseDialog::Instance();
        ASSERT_TRUE(manager && dialog && GamePlayMenu::Instance);
    }
    void TearDown() override {
        match.reset();
        // Some tests end with the stick still held; without this reset the next user of the feed
        // would start with it pushed.
        InputFeed::Reset();
    }
    // Frames of 0.02 s of real time; each runs a physics step only when game time has moved on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The step comes first so that input fed by the test is seen by it; only then do the
            // touch phases move on to the next frame.
            match->Step();
            InputFeed::BeginFrame();
        }
    }
    // Finds the target by name and gives the game three frames to react. A failed ASSERT here
    // leaves only this helper, not the calling test, so the test's own checks still run
    // afterwards.
    void Tap(const std::string& name) {
        GameObject* target = GameObject::Find(name);
        ASSERT_TRUE(target) << name;
        ASSERT_TRUE(EventSystem::Of(match->runtime()).SimulateTap(target));
        Frames(3);
    }
    // Pauses with the button and waits for the panel to finish sliding in.
    void OpenPause() {
        Tap("pauseButton");
        // With the three frames in Tap this makes 18 frames, or 0.36 s of real time.
        Frames(15);
    }
    void Press(Key key) {
        // The key is down for one frame and up for the next, so two calls in a row count as two
        // separate presses and not as one long hold.
        InputFeed::SetKey(key, true);
        Frames(1);
        InputFeed::SetKey(key, false);
        Frames(1);
    }
    // Counts physics steps, which advance with game time and not with frames; an unchanged count
    // over several frames therefore proves a freeze.
    int64_t Steps() const { return match->runtime().fixedStepCount(); }
    float TimeScale() const { return match->runtime().timeScale(); }
    // Tells whether the dialog object is active, which is not the same as being on the stack:
    // after a resume the stack empties first and the object is switched off some frames later.
    bool Shown() const { return dialog->gameObject()->activeSelf(); }

    std::unique_ptr<SimulatedMatch> match;
    DialogManager* manager = nullptr;
    PauseDialog* dialog = nullptr;
};

using PauseMenu = Fight;

TEST_F(PauseMenu, ThePauseButtonFreezesTheFightAndEachWayOutRunsItAgain) {
    const struct {
        const char* way;
        std::function<void()> resume;
    } ways[] = {
        {"the resume button", [this] { Tap("resumeButton"); }},
        {"the back key", [this] { Press(Key::Back); }},
        {"the pause key", [this] { Press(Key::Pause); }},
    };
    // Every round starts by tapping the pause button in a running fight, so each way out must have
    // fully restored the game for the next round to work.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Tap("pauseButton");
        EXPECT_EQ(TimeScale(), 0);
        ASSERT_EQ(manager->GetTopDialog(), dialog);
        const int64_t steps = Steps();
        // Half a second of real time, longer than the slide of the panel needs.
        Frames(25);
        EXPECT_EQ(Steps(), steps) << "no physics step while paused";
        // Child 0 is the sliding panel and (0, 0) its resting place. With the time scale at 0, an
        // animation driven by game time would never get there.
        EXPECT_EQ(dialog->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->anchoredPosition(),
                  Vector2(0, 0))
            << "the panel slid in on unscaled time";

        way.resume();
        // Time runs again and the stack is empty as soon as the input is handled; only hiding the
        // panel takes the further 20 frames.
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_TRUE(manager->dialogStack.empty());
        Frames(20);
        EXPECT_FALSE(Shown());
        // The 20 frames plus the two or three inside the way out could give a little over 20
        // steps; asking for more than 15 leaves room for the frames before time restarts.
        EXPECT_GT(Steps(), steps + 15);
    }
    Press(Key::Pause);
    EXPECT_EQ(TimeScale(), 0) << "the pause key pauses too";
    EXPECT_EQ(manager->GetTopDialog(), dialog);
}

TEST_F(PauseMenu, TheBackKeyPausesARunningFightAndDoesNothingOnceItIsOver) {
    Press(Key::Back);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(manager->GetTopDialog(), dialog);
    // The same key toggles: with the pause dialog on top it resumes instead of pausing.
    Press(Key::Back);
    EXPECT_EQ(TimeScale(), 1);
    // Lets the dialog finish hiding, so that the final Shown() check is about the next press and
    // not about this one.
    Frames(20);

    // Marks the fight as over; from here the back key must leave both the time scale and the
    // dialog stack alone.
    GameBegin::Instance->STOP = true;
    Press(Key::Back);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(manager->dialogStack.empty());
    Frames(20);
    EXPECT_FALSE(Shown());
}

TEST_F(PauseMenu, HomeEmptiesTheDialogStackAndLoadsTheHomeScene) {
    Dialog* below = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("Below", manager->dialogParent);
        go->AddComponent<ActiveDialogEffector>();
        below = go->AddComponent<OverPause>();
        // Lets the pause dialog open above this one without the two excluding each other, in
        // contrast to the dialog in the next test, which hides what lies beneath it.
        below->showAlone = false;
    }
    manager->OpenDialog(below);
    OpenPause();
    // Two entries are needed for the test to mean anything: with only the pause dialog on the
    // stack, closing that one dialog would look the same as emptying the stack.
    ASSERT_EQ(manager->dialogStack.size(), 2u);
    Tap("homeButton");
    EXPECT_TRUE(manager->dialogStack.empty());
    EXPECT_EQ(TimeScale(), 1);
    Frames(20);
    EXPECT_EQ(GameSceneManager::GetCurrentSceneIndex(), GameSceneManager::HOME_SCENE);
    EXPECT_EQ(GamePlayMenu::Instance, nullptr) << "the fight is gone";
    // The dialog is still read here after the fight's menu has gone, so it has to outlive the
    // change of scene.
    EXPECT_FALSE(Shown());
}

TEST_F(PauseMenu, ADialogOpenedOverThePauseDialogKeepsTheFightPaused) {
    Dialog* over = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("Over", manager->dialogParent);
        go->AddComponent<ActiveDialogEffector>();
        over = go->AddComponent<OverPause>();
    }
    Tap("pauseButton");
    // Opened after only the three frames of Tap, while the pause panel may still be sliding in.
    manager->OpenDialog(over);
    Frames(20);
    EXPECT_FALSE(Shown()) << "hidden under the one that shows alone";
    // Hidden is not closed: the pause dialog stays on the stack beneath, and the pause must last
    // as long as it does.
    EXPECT_EQ(TimeScale(), 0);
    manager->CloseDialog(over);
    Frames(20);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(PauseMenu, QuickSettingsActOnTheRunningFightAndTwoPressesRestoreThem) {
    GameBegin* fight = GameBegin::Instance;
    // Despite its name, TexteVert is an Image, the fill of the bar, and its alpha of 1 is what
    // counts as a visible health bar below.
    Image* leftFill = fight->LeftHealthBar->GetComponentInChildren<barre>(true)->TexteVert;
    SpriteRenderer* outline = fight->Character1->characterColor->outlines.at(0);
    AudioSource* music = SceneMusic::Instance->source;
    // The knock-out's flash as the fight would show it now.
    auto knockOutFlash = [] {
        // Sets off a real knock-out flash on every call, so asking whether calm effects are on
        // also changes the flash's state.
        FightImpact::Instance->KnockOut();
        return FightImpact::Instance->flash->color.a;
    };
    const struct {
        const char* button;
        // A reference to the live setting, so Value() read after a tap gives the new state and not
        // a copy taken when the table was built.
        MBool& saved;
        bool fresh; // a new install's value
        std::function<bool()> inEffect; // what the fight shows for the setting being on
    } toggles[] = {
        {"showHealthButton", SaveGameData::IsShowHealthBar(), true, [&] { return leftFill->color.a == 1; }},
        {"characterOutlineButton", SaveGameData::Outline(), true, [&] { return outline->gameObject()->activeSelf(); }},
        {"musicButton", SaveGameData::Sound(), true, [&] { return !music->mute(); }},
        {"calmEffectsButton", SaveGameData::CalmEffects(), false,
         [&] { return knockOutFlash() < FightImpact::FlashAlpha(true, false) / 2; }},
    };
    OpenPause();
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.button);
        auto* face = dynamic_cast<Image*>(GameObject::Find(toggle.button)->GetComponent<Button>()->targetGraphic());
        auto faceOf = [&](bool on) { return on ? dialog->onSprite : dialog->offSprite; };
        // Everything below is stated relative to the fresh value, so a setting that starts out
        // changed would turn each later check upside down; hence the hard stop.
        ASSERT_EQ(toggle.saved.Value(), toggle.fresh);
        EXPECT_EQ(face->drawing, faceOf(toggle.fresh));
        Tap(toggle.button);
        EXPECT_EQ(toggle.saved.Value(), !toggle.fresh);
        // The game is still paused here, so the setting has to reach the fight without any game
        // time passing. For calm effects fresh is false: the first tap must bring the flash below
        // half its normal alpha, the second must bring it back.
        EXPECT_EQ(toggle.inEffect(), !toggle.fresh);
        EXPECT_EQ(face->drawing, faceOf(!toggle.fresh));
        Tap(toggle.button);
        EXPECT_EQ(toggle.saved.Value(), toggle.fresh);
        EXPECT_EQ(toggle.inEffect(), toggle.fresh);
        EXPECT_EQ(face->drawing, faceOf(toggle.fresh));
    }

    // The stick moves to the side chosen at once, in this one-player fight.
    DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
    // The stick side is a choice between two buttons, marked by colour, unlike the toggles above,
    // which swap a sprite.
    Graphic* leftFace = dialog->joystickControlLeftButton->targetGraphic();
    Graphic* rightFace = dialog->joystickControlRightButton->targetGraphic();
    EXPECT_EQ(leftFace->color, dialog->activeColor);
    Tap("joystickControlRightButton");
    EXPECT_FALSE(SaveGameData::IsJoyStickLeft().Value());
    EXPECT_TRUE(sticks->rightJoystick->gameObject()->activeSelf());
    EXPECT_FALSE(sticks->leftJoystick->gameObject()->activeSelf());
    EXPECT_EQ(rightFace->color, dialog->activeColor);
    EXPECT_EQ(leftFace->color, dialog->disableColor);
    EXPECT_EQ(TimeScale(), 0) << "still paused";

    // Opened again, it shows what is saved now.
    Tap("resumeButton");
    // Changed directly and not by a tap, so the button's face can only be right if opening the
    // dialog reads the saved value again.
    SaveGameData::Outline().SetValue(false);
    Frames(20);
    OpenPause();
    auto* outlineFace = dynamic_cast<Image*>(dialog->characterOutlineButton->targetGraphic());
    EXPECT_EQ(outlineFace->drawing, dialog->offSprite);
    EXPECT_EQ(rightFace->color, dialog->activeColor);
}

// Uses a bare runtime with nothing but the menu in it, so there is no dialog to open. The menu has
// to notice this before it stops the clock, and log it.
TEST(PauseMenuAlone, WithoutAPauseDialogThePauseButtonLeavesTheGameRunning) {
    Runtime rt(1);
    auto* menu = GameObject::Create("GamePlayMenu")->AddComponent<GamePlayMenu>();
    LogCapture log;
    menu->OnPauseButtonClicked();
    EXPECT_EQ(rt.timeScale(), 1) << "frozen with no way to resume otherwise";
    EXPECT_TRUE(log.Contains("no pause dialog"));
}

class SlowMotion : public Fight {
protected:
    void SetUp() override {
        Fight::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function; without this check
        // the lookup would go on with a match that may not be ready.
        if (HasFatalFailure()) return;
        controller = GameObject::Find("SlowMotionOverlay")->GetComponent<SlowmotionController>();
        ASSERT_TRUE(controller);
    }
    void Hold(bool held) { InputFeed::SetStick(StickSide::Left, {held ? 1.0f : 0.0f, 0}, held); }
    float Overlay() const { return controller->hubImage->color.a; }
    // The time scale after each of the next physics steps, over `frames` frames.
    std::vector<float> ScalesPerStep(int frames) {
        // Keeps one value per physics step and skips frames without one. At a scale of 0.3 a frame
        // adds 0.006 s of game time, so a 0.02 s step comes only about every third or fourth
        // frame.
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            const int64_t before = Steps();
            Frames(1);
            // Two steps in one frame would leave a single reading for both and put the series out
            // of line with the expected curve.
            EXPECT_LE(Steps() - before, 1);
            if (Steps() > before) scales.push_back(TimeScale());
        }
        return scales;
    }

    SlowmotionController* controller = nullptr;
};

TEST_F(SlowMotion, NothingSlowsBeforeAStickIsFirstTouched) {
    Frames(100);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Overlay(), 0);
    EXPECT_FALSE(controller->firstTouched);
}

TEST_F(SlowMotion, LettingGoEasesDownByTheSmoothingStepAndATouchEasesBackFaster) {
    // Slowing only begins after a first touch, so the stick has to be held once before letting go
    // can have an effect.
    Hold(true);
    Frames(5);
    EXPECT_EQ(TimeScale(), 1);
    Hold(false);
    std::vector<float> down = ScalesPerStep(400);
    ASSERT_FALSE(down.empty());
    // The first eased step starts from full speed at rest; each step follows the smoothing.
    size_t first = 0;
    while (first < down.size() && down[first] == 1) ++first;
    // Fails if the speed never left 1, and also keeps first a valid index for the loop below.
    ASSERT_LT(first, down.size());
    float expected = 1, velocity = 0;
    int stepsDown = 0;
    for (size_t i = first; i < down.size(); ++i) {
        // SmoothDamp updates velocity through the reference, so expected and velocity must advance
        // together, once per recorded step and with none skipped.
        expected = SmoothDamp(expected, 0.3f, velocity, 0.3f, 0.02f);
        ASSERT_NEAR(down[i], expected, 1e-6f) << "step " << i;
        // Records the first step within about 0.01 of the 0.3 target, counted from 1; 0 means not
        // reached yet.
        if (stepsDown == 0 && down[i] < 0.31f) stepsDown = static_cast<int>(i - first + 1);
    }
    EXPECT_NEAR(TimeScale(), 0.3f, 1e-3f);
    EXPECT_NEAR(Overlay(), 0.7f, 1e-3f) << "darkened by 1 - time scale";

    Hold(true);
    std::vector<float> up = ScalesPerStep(60);
    int stepsUp = 0;
    while (stepsUp < static_cast<int>(up.size()) && up[static_cast<size_t>(stepsUp)] <= 0.99f) ++stepsUp;
    ASSERT_LT(stepsUp, static_cast<int>(up.size())) << "back to full speed";
    ASSERT_GT(stepsDown, 0);
    // stepsUp is the index of the first scale above 0.99, so adding 1 makes it a count like
    // stepsDown; both ends use a margin of 0.01.
    EXPECT_LT(stepsUp + 1, stepsDown) << "0.1 s of smoothing back against 0.3 s down";
    EXPECT_NEAR(Overlay(), 1 - TimeScale(), 1e-6f);
    EXPECT_LT(Overlay(), 0.01f);
}

TEST_F(SlowMotion, TheSettingTurnsTheSlowingAndTheDarkeningOff) {
    const struct {
        const char* why;
        bool slow, black;
    } rows[] = {{"slow motion off: full speed all along", false, true},
                {"no black screen: slowed, the overlay left clear", true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // Set on the live controller before the stick is touched. The second row reuses the same
        // match, which the first leaves at full speed with the stick held.
        controller->setting.UsingSlowmtion = row.slow;
        controller->setting.UsingBlackScreen = row.black;
        Hold(true);
        Frames(5);
        Hold(false);
        Frames(60);
        EXPECT_EQ(TimeScale() < 0.5f, row.slow);
        EXPECT_EQ(Overlay(), 0);
        Hold(true);
        // Speeding up sets the overlay whatever the black screen says (1 - time scale, falling to 0).
        const float slowest = TimeScale();
        // Waits for the first step that raises the scale, since slowed frames often run no step.
        // When slowing is off the scale stays at 1, so the loop simply uses up its 20 frames.
        for (int i = 0; i < 20 && TimeScale() <= slowest; ++i) Frames(1);
        if (row.slow) {
            EXPECT_NEAR(Overlay(), 1 - TimeScale(), 1e-6f);
        }
        Frames(60);
        EXPECT_GT(TimeScale(), 0.99f);
        EXPECT_LT(Overlay(), 0.01f);
    }
}

} // namespace
} // namespace vf
