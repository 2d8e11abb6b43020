// The small behaviours of the arena scenery: shimmer, fades, the backgrounds following the camera
// and the layers drifting against it.
#include <gtest/gtest.h>

#include <vector>

#include "arenas/ArenaCatalog.h"
#include "arenas/BackgroundBuilder.h"
#include "arenas/Parralax.h"
#include "arenas/RandomBackgrounds.h"
#include "arenas/TransisionScene.h"
#include "arenas/transitionInScene.h"
#include "arenas/waveModulation.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {
namespace {

// Drives the scenery components one at a time through a headless runtime: each test builds a few
// objects, sets the public fields, advances time and reads back fields, colours and transforms.
// Fades, shimmer and drift are counted in physics steps, so those tests advance with Step. The
// camera follower and the colour pick-up are checked over frames with Tick and RunFor instead.
// Components that look for the main camera need MainCamera called before time advances.
class ArenaComponents : public GameTest {
protected:
    // Exactly one more physics step, whatever the frame length adds up to.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The target is read afresh for each step, so time left over from earlier frames
            // shortens the wait instead of adding a step. Frames of 0.005 s are short so that a
            // single Tick does not carry several steps.
            int64_t target = rt.fixedStepCount() + 1;
            while (rt.fixedStepCount() < target) rt.Tick(0.005);
        }
    }
    Camera* MainCamera(Vector2 at, float size) {
        GameObject* go = GameObject::Create("Main Camera");
        // The tag is what lets components find this camera when none is given to them.
        go->SetTag(Camera::kMainCameraTag);
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

TEST_F(ArenaComponents, WaveModulationWandersBetweenItsBoundsAndTurnsAtBoth) {
    GameObject* go = GameObject::Create("shimmer");
    go->transform()->SetLocalScale({0.04f, 1, 1});
    auto* wave = go->AddComponent<waveModulation>();
    const float step = 0.0001f;
    // Starting at 1 and 0, outside the range on the wrong sides, makes the first sample replace
    // both. The range is 0.04 wide, or 400 full steps of 0.0001, so 20000 steps leave time for
    // many crossings.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        Step();
        // The turn may come only after a bound has been passed, hence one step of slack, plus 1e-6
        // for float rounding.
        ASSERT_GE(wave->Mod, 0.02f - step - 1e-6f) << "step " << i;
        ASSERT_LE(wave->Mod, 0.06f + step + 1e-6f) << "step " << i;
        ASSERT_FLOAT_EQ(go->transform()->localScale().x, wave->Mod);
        lowest = std::min(lowest, wave->Mod);
        highest = std::max(highest, wave->Mod);
    }
    EXPECT_EQ(go->transform()->localScale().y, 1);
    EXPECT_LT(lowest, 0.0205f);
    EXPECT_GT(highest, 0.0595f);
}

TEST_F(ArenaComponents, WaveModulationStartsFromTheObjectsWidth) {
    GameObject* go = GameObject::Create("shimmer");
    go->transform()->SetLocalScale({0.05f, 1, 1});
    auto* wave = go->AddComponent<waveModulation>();
    Step();
    // After one step the width may lie between 0.0499 and 0.05, which rules out both a jump to a
    // bound and a start upwards.
    EXPECT_NEAR(wave->Mod, 0.05f, 0.0001f + 1e-6f);
    EXPECT_LE(wave->Mod, 0.05f) << "not growing until it reaches the low end";
}

// One run of the fade. The alphas are the expected values of Transparent, one per step; for a run
// with reenable they start after the object was switched off and on again.
struct FadeCase {
    const char* what;
    bool oneTime;
    bool reenable;
    std::vector<float> alphas;
};

TEST_F(ArenaComponents, TransitionInSceneFlashesOrStays) {
    const FadeCase cases[] = {
        {"a flash is not played on the first enabling", false, false, {0, 0, 0}},
        {"a flash on enabling: up to the turn near full, then down", false, true, {0.25f, 0.5f, 0.75f, 0.5f, 0.25f, 0, 0}},
        {"one time: up to full and stays", true, false, {0.25f, 0.5f, 0.75f, 1, 1, 1}},
    };
    for (const FadeCase& c : cases) {
        GameObject* go = GameObject::Create("flash");
        auto* sprite = go->AddComponent<SpriteRenderer>();
        sprite->color = Color{0.2f, 0.4f, 0.6f, 0};
        // The scope stays open until SpeedTrans and OneTime are set, so the first step already
        // works with this case's values and not the defaults.
        BuildScope* scope = new BuildScope();
        auto* fade = go->AddComponent<transitionInScene>();
        fade->SpeedTrans = 0.25f;
        fade->OneTime = c.oneTime;
        delete scope;
        Step();
        if (c.reenable) {
            EXPECT_EQ(fade->Transparent, 0) << c.what;
            go->SetActive(false);
            go->SetActive(true);
        }
        std::vector<float> seen;
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            // Without a re-enable, the Step above already produced the first value, so it is
            // sampled before stepping again. With one, that Step came before the flash began and
            // the first value needs a new step.
            if (i > 0 || c.reenable) Step();
            seen.push_back(fade->Transparent);
            EXPECT_FLOAT_EQ(sprite->color.a, fade->Transparent) << c.what;
        }
        // Exact comparison works because multiples of 0.25 have no rounding error in a float.
        EXPECT_EQ(seen, c.alphas) << c.what;
        EXPECT_EQ(sprite->color.r, 0.2f) << "the colour stays";
        rt.Destroy(go);
    }
}

TEST_F(ArenaComponents, TransisionSceneCoversInBlackAndUncovers) {
    GameObject* go = GameObject::Create("cover");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color = Color::White();
    auto* cover = go->AddComponent<TransisionScene>();
    cover->SpeedTrans = 0.3f;
    Step();
    EXPECT_FALSE(cover->Transition) << "starting clears what enabling set";
    EXPECT_EQ(sprite->color, (Color{0, 0, 0, 0}));
    // Starting happens once, so on this second enabling nothing clears Transition again and the
    // cover begins to close.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(cover->Transition);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(cover->Transparent);
    }
    // The third value carries the rounding of adding 0.3 three times. The fourth would be 1.2 and
    // is held at 1.
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.6f, 0.90000004f, 1, 1}));
    EXPECT_EQ(sprite->color, (Color{0, 0, 0, 1}));
    cover->Transition = false;
    Step(3);
    // Three steps down from 1 leave about 0.1; the next would give -0.2 and is held at 0.
    EXPECT_NEAR(cover->Transparent, 0.1f, 1e-5f);
    Step();
    EXPECT_EQ(cover->Transparent, 0);
    EXPECT_EQ(sprite->color, (Color{0, 0, 0, 0}));
}

TEST_F(ArenaComponents, RandomBackgroundsFollowTheCameraAfterEverythingMoved) {
    Camera* camera = MainCamera({0, 4}, 11.7f);
    GameObject* holder = GameObject::Create("backgrounds", camera->transform());
    holder->transform()->SetLocalPosition({1, 2, 5});
    holder->transform()->SetLocalScale({2, 2, 1});
    auto* follow = holder->AddComponent<RandomBackgrounds>();
    // No tick has run yet, so all of this has to be set up by AddComponent itself.
    EXPECT_EQ(RandomBackgrounds::Instance, follow);
    EXPECT_EQ(follow->mainCamera, camera) << "the main camera when none is given";
    EXPECT_EQ(follow->startCameraPosition, (Vector3{0, 4, 0}));
    EXPECT_FLOAT_EQ(follow->startScale, 2);

    camera->transform()->SetPosition({10, -6});
    camera->orthographicSize = 23.4f;
    rt.Tick(1.0 / 60);
    // The camera moved by (10, -10) and the local position goes from (1, 2) to (0, 3), a tenth of
    // that move in the opposite direction, with z kept. The view size doubled, so the scale goes
    // from 2 to 2 * 23.4 / 11.7 = 4.
    Vector3 local = holder->transform()->localPosition();
    EXPECT_NEAR(local.x, 0, 1e-5f);
    EXPECT_NEAR(local.y, 3, 1e-5f);
    EXPECT_NEAR(local.z, 5, 1e-5f);
    EXPECT_NEAR(holder->transform()->localScale().x, 4, 1e-5f);
    EXPECT_NEAR(holder->transform()->localScale().y, 4, 1e-5f);

    rt.Destroy(holder);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(RandomBackgrounds::Instance, nullptr);
}

TEST_F(ArenaComponents, ParralaxDriftsAgainstTheCameraEachStep) {
    Camera* camera = MainCamera({0, 4}, 11.7f);
    GameObject* parent = GameObject::Create("backgrounds");
    parent->transform()->SetLocalScale({3, 3, 1});
    GameObject* go = GameObject::Create("layer", parent->transform());
    auto* drift = go->AddComponent<Parralax>();
    drift->Speed = 5;
    // Matching the camera's place beforehand makes the first step see no movement, so the layer
    // stays at the origin.
    drift->ActualCamPos = {0, 4};
    Step();
    EXPECT_EQ(drift->Camera, camera->transform());
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 0}));

    camera->transform()->SetPosition({1, 4});
    Step();
    // One unit of camera movement at Speed 5 shifts the layer by 0.1 the other way. Applied as a
    // local offset under the parent's scale of 3 it would come out as -0.3.
    EXPECT_NEAR(go->transform()->position().x, -0.1f, 1e-5f) << "world units, whatever the parent's scale";
    camera->transform()->SetPosition({1, 1});
    Step();
    EXPECT_NEAR(go->transform()->position().x, -0.1f, 1e-5f);
    // The camera went down by 3, so the layer rises by 3 * 0.1.
    EXPECT_NEAR(go->transform()->position().y, 0.3f, 1e-5f);
    EXPECT_EQ(drift->PastCamPos, (Vector3{1, 4, 0}));
    EXPECT_EQ(drift->ActualCamPos, (Vector3{1, 1, 0}));
    Step();
    EXPECT_NEAR(go->transform()->position().y, 0.3f, 1e-5f) << "a still camera leaves it still";
}

TEST_F(ArenaComponents, ParralaxTakesTheBackgroundsColourWhenAsked) {
    MainCamera({0, 4}, 11.7f);
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->startColor = Color{1, 0, 0, 1};
    for (bool adapt : {false, true}) {
        GameObject* go = GameObject::Create("layer");
        auto* sprite = go->AddComponent<SpriteRenderer>();
        BuildScope* scope = new BuildScope();
        auto* drift = go->AddComponent<Parralax>();
        drift->Background = line;
        drift->AdaptColor = adapt;
        delete scope;
        // Three frames end at 0.03 s, before the colour is taken; the next three reach 0.06 s,
        // past that moment.
        rt.RunFor(0.03, 0.01);
        EXPECT_EQ(sprite->color, Color::White()) << "not before 0.04 s";
        rt.RunFor(0.03, 0.01);
        EXPECT_EQ(sprite->color, adapt ? line->startColor : Color::White());
    }
}

TEST_F(ArenaComponents, BuildAllMakesOneBackgroundPerArenaShowingTheFirst) {
    MainCamera({0, 4}, 11.7f);
    GameObject* holder = GameObject::Create("backgrounds");
    BackgroundBuilder::BuildAll(holder->transform());
    ASSERT_EQ(holder->transform()->childCount(), ArenaCatalog::kArenaCount);
    for (int i = 0; i < ArenaCatalog::kArenaCount; ++i) {
        GameObject* child = holder->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(child->name(), "background " + ArenaCatalog::Get(i)->id);
        EXPECT_EQ(child->activeSelf(), i == 0);
        // Passing true includes inactive children, which is needed because every background but
        // the first is switched off.
        EXPECT_EQ(child->GetComponentsInChildren<Parralax>(true).size(), ArenaCatalog::Get(i)->background.layers.size());
    }
}

} // namespace
} // namespace vf
