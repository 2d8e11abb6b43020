// Frames of the skills at work, for looking at them: a sword thrust, a hammer swing, the fan's gust
// and the magnifier's cue and growth, fighter 1 against fighter 2 at a close zoom, one PNG per
// frame in the folder named by VEXFOLD_SKILL_SHOTS. Without the variable the test is skipped.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "SkillFixture.h"
#include "core/appearance/CharacterGameSkin.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/GraphicsDevice.h"
#include "weapons/ActiveEffectBase.h"
#include "weapons/Hammer.h"
#include "weapons/MagnifyingGlass.h"
#include "weapons/PaperFan.h"
#include "weapons/Sword.h"
#include "weapons/WeaponWaitActive.h"

namespace vf::test {
namespace {

// Both fighters and the main camera are in place before a test starts, and Shot keeps the frames
// worth looking at. Every other step runs with no device set.
class SkillPicturesTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        const char* dir = std::getenv("VEXFOLD_SKILL_SHOTS");
        // An empty value counts as unset. Skipping here returns from SetUp, so the test body never
        // runs with the null camera and fighters.
        if (!dir || !*dir) GTEST_SKIP() << "set VEXFOLD_SKILL_SHOTS to a folder to get the pictures";
        folder = dir;
        std::filesystem::create_directories(folder);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = GraphicsDevice::CreateOffscreen();
        ASSERT_NE(device, nullptr);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 3.6f;
        camera->backgroundColor = {0.62f, 0.74f, 0.86f, 1};
        one = AddSkilledFighter(false, -2.2f);
        two = AddSkilledFighter(true, 2.2f);
        one->skinColor->SetSkin({0.22f, 0.67f, 1.0f, 1}, {0.05f, 0.11f, 0.24f, 1});
        two->skinColor->SetSkin({1.0f, 0.3f, 0.36f, 1}, {0.24f, 0.05f, 0.08f, 1});
    }
    // Renders the next frame, the camera between the two chests.
    void Shot(const std::string& name) {
        Vector2 mid = (Chest(one) + Chest(two)) * 0.5f;
        // Only x follows the fighters; the fixed height keeps the floor at the same level in every
        // picture.
        camera->transform()->SetPosition({mid.x, 2.4f, -10});
        // The device is set for a single step and taken away after it. Shot therefore moves the
        // game on by one step, which callers must count.
        RenderSystem::Of(rt).SetDevice(device.get());
        RenderSystem::Of(rt).RequestScreenshot(folder + "/" + name + ".png");
        Step();
        RenderSystem::Of(rt).SetDevice(nullptr);
    }

    std::string folder;
    std::unique_ptr<GraphicsDevice> device;
    Camera* camera = nullptr;
    Character* one = nullptr;
    Character* two = nullptr;
};

TEST_F(SkillPicturesTest, SwordThrust) {
    GameObject* weapon = Arm(one, "sword");
    Arm(two, "sword");
    auto* sword = weapon->GetComponent<Sword>();
    Step(10);
    StartFight(weapon);
    // The gauge runs downward and is full at or below SWORD_POWER_RANGE. This value lies one
    // step's drain and 0.01 beyond it, so losing that drain still leaves the gauge full.
    const float full = Sword::SWORD_POWER_RANGE - Sword::kDrainPerStep - 0.01f;
    for (int i = 0; i < 140; ++i) {
        sword->Propulsion = full;
        Step();
    }
    sword->Propulsion = full;
    Shot("sword_0_full");
    // The 140 steps above outlast the warm-up, so one step of push arms the thrust and the release
    // fires it. The gauge is topped up before each step because a release on a gauge that is not
    // full would only use up the arm.
    Stick(StickSide::Left, {1, 0.15f});
    sword->Propulsion = full;
    Step();
    Stick(StickSide::Left, {});
    sword->Propulsion = full;
    Step();
    int frame = 1;
    // Both branches advance one step, so the six chosen steps give sword_1_thrust to
    // sword_6_thrust.
    for (int step = 1; step <= 60; ++step) {
        if (step == 3 || step == 10 || step == 20 || step == 32 || step == 45 || step == 58)
            Shot("sword_" + std::to_string(frame++) + "_thrust");
        else
            Step();
    }
}

TEST_F(SkillPicturesTest, HammerSwing) {
    GameObject* weapon = Arm(one, "hammer");
    Arm(two, "sword");
    auto* hammer = weapon->GetComponent<Hammer>();
    Step(10);
    StartFight(weapon);
    Step(120);
    Shot("hammer_0_filling");
    while (hammer->Propulsion > Hammer::kFullGauge) Step();
    Shot("hammer_1_full");
    Stick(StickSide::Left, {1, 0.3f});
    Step(3);
    Stick(StickSide::Left, {});
    Step();
    int frame = 2;
    for (int step = 1; step <= 56; ++step) {
        if (step == 3 || step == 8 || step == 14 || step == 22 || step == 32 || step == 44)
            Shot("hammer_" + std::to_string(frame++) + "_swing");
        else
            Step();
    }
}

TEST_F(SkillPicturesTest, FanGustAndMagnifier) {
    GameObject* fanObject = Arm(one, "paper_fan");
    GameObject* glassObject = Arm(two, "magnifier");
    auto* fan = fanObject->GetComponent<PaperFan>();
    auto* glass = glassObject->GetComponent<MagnifyingGlass>();
    Step(10);
    StartFight(fanObject);
    StartFight(glassObject);
    Step(20);
    // The cues are switched on by hand, without waiting for the weapons' own states to reach them.
    fan->activeEffect->Active();
    glass->activeEffect->Active();
    Shot("fan_0_ready");
    fan->activeEffect->DeActive();
    glass->activeEffect->DeActive();
    fan->ActiveSkill();
    Step(8);
    Shot("fan_1_gust");
    Step(30);
    Shot("fan_2_gust");
    // The gust ends first, so it does not push fighter 2 while the magnifier grows it.
    fan->DeActiveSkill();
    glass->ActiveSkill();
    Step(25);
    Shot("magnifier_grown");
}

} // namespace
} // namespace vf::test
