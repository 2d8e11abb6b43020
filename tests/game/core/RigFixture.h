// A fighter (or two) on flat ground in a fresh headless game, steered through the same virtual
// sticks a keyboard feeds: the sticks, the session and the rig are the real ones.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/control/PlayerDirection.h"
#include "core/rig/Character.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/RigTuning.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/StickCanvas.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"

namespace vf::test {

class RigTest : public GameTest {
protected:
    void SetUp() override {
        InputFeed::Reset();
        auto loaded = RigTuning::Load();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        rig = loaded.Value();
        session = GameObject::Create("GameManager")->AddComponent<GameManager>();
        session->GameMode = GameMode::Versus; // both fighters steered by sticks
        Physics2D::SetGravity({0, rig->gravityUnitsPerSecond2});
        FighterPrefab::ConfigureLayers();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(FighterPrefab::kSceneryLayer);
        ground->SetTag("sol");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider2D>()->SetSize({400, 1});
        sticks = StickCanvas::Build();
    }
    void TearDown() override { InputFeed::Reset(); }

    Character* AddFighter(bool playerTwo, float x) {
        FighterOptions options;
        options.playerTwo = playerTwo;
        options.spawn = {x, 0};
        return FighterPrefab::Build(*rig, options);
    }

    void Hold(StickSide side, Vector2 direction) { InputFeed::SetStick(side, direction, direction.SqrMagnitude() > 0); }
    // Input fed before a step is seen by it; then the frame's touch phases move on, as the
    // window's event pump does at the start of each frame.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            rt.Tick(0.02);
            InputFeed::BeginFrame();
        }
    }
    static Vector2 Chest(Character* c) { return c->Corps1->transform()->position().xy(); }
    // Tilt of the upper torso from upright, degrees.
    static float Tilt(Character* c) {
        float a = std::fmod(c->Corps1->transform()->eulerZ(), 360.0f);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        return std::fabs(a);
    }

    std::shared_ptr<const RigTuning> rig;
    GameManager* session = nullptr;
    DualJoystickTouchContoller* sticks = nullptr;
};

} // namespace vf::test
