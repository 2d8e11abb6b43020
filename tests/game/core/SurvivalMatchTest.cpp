// Survival in a whole headless fight scene, as the simulator plays it: the ready beat, the camera,
// the course and its opponents, the health bar that keeps the score, the continue and the end.
#include <gtest/gtest.h>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/camera/cameraDualJoystick.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"

namespace vf {
namespace {

constexpr int kReadySteps = 150; // the ready beat is over and the fighters are free

class SurvivalMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }

    void Start(GameMode mode, bool twoPlayers = false) {
        SimulatedMatchSettings settings;
        settings.mode = mode;
        settings.level1 = 3;
        settings.weapon1 = 1;
        settings.weapon2 = 2;
        settings.map = 0;
        settings.twoPlayers = twoPlayers;
        match = std::make_unique<SimulatedMatch>(settings, 7);
        ASSERT_TRUE(match->Ready());
        controller = GameBegin::Instance;
    }
    void TearDown() override { match.reset(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) match->Step();
    }

    std::unique_ptr<SimulatedMatch> match;
    GameBegin* controller = nullptr;
};

// The beat runs unseen and silent in Survival; its clock must still run, or the fighters stay
// pinned and the weapons paused for ever.
TEST_F(SurvivalMatch, TheReadyBeatReleasesTheFightersInEveryMode) {
    struct Case {
        const char* name;
        GameMode mode;
        bool twoPlayers;
    };
    for (const Case& row : {Case{"single", GameMode::Single, false}, Case{"survival", GameMode::Survival, false},
                            Case{"survival, two players", GameMode::Survival, true}}) {
        SCOPED_TRACE(row.name);
        Start(row.mode, row.twoPlayers);
        Step(10);
        EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::FreezeAll);
        Step(kReadySteps);
        EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::None);
        EXPECT_FALSE(controller->fightingAnimation->activeSelf());
        match.reset();
    }
}

TEST_F(SurvivalMatch, TheLoneRunnerKeepsTheWideViewAndTwoPlayersWidenIt) {
    Start(GameMode::Survival);
    Step(kReadySteps + 50);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float lone = cam->GetComponent<cameraDualJoystick>()->cameraSurvialSize;
    EXPECT_FLOAT_EQ(cam->orthographicSize, lone);
    match.reset();

    Start(GameMode::Survival, true);
    Step(kReadySteps + 50);
    cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_GE(cam->orthographicSize, cam->GetComponent<cameraDualJoystick>()->TwoPlayerFocusValue);
}

} // namespace
} // namespace vf
