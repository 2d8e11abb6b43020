// The menus as the game runs them: scenes 0 (home), 1 (selection) and 2 (the tournament bracket)
// built by their real builders on the real services (session, catalogue, tournament, dialog manager
// with the pickers), and a stand-in fight scene 3, so taps, pickers, Play and the scene loads are the game's own. Analytics events are
// recorded to a file the tests read.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/PreviewFigure.h"
#include "app/ServicesPrefab.h"
#include "core/rig/RigTuning.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/TempDirectory.h"
#include "platform/ui/EventSystem.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "services/GameSceneManager.h"
#include "ui/HomeMenu.h"
#include "ui/SelectMenu.h"
#include "ui/TournamentMenu.h"

namespace vf {

class MenuScreens : public GameTest {
protected:
    MenuScreens() { AnalyticsService::SetEventFile(tmp / "analytics.jsonl"); }
    ~MenuScreens() override {
        AnalyticsService::SetAnalyticsCollectionEnabled(false);
        AnalyticsService::SetEventFile("");
    }

    void SetUp() override {
        InputFeed::Reset();
        // The run's play time and rating offer belong to the thread, not to one test.
        GameManager::InGameTime = 0;
        GameManager::isRateShowed = false;
        figure = PreviewFigure::FromRig(**RigTuning::Load());
        rt.scenes().RegisterScene(GameSceneManager::HOME_SCENE, "Home", [this] {
            ServicesPrefab::Build();
            HomeMenu::Build(figure);
        });
        rt.scenes().RegisterScene(GameSceneManager::SELECT_SCENE, "Select", [this] {
            ServicesPrefab::Build();
            SelectMenu::Build(figure);
        });
        rt.scenes().RegisterScene(GameSceneManager::TOURNAMENT_SCENE, "Tournament", [] {
            ServicesPrefab::Build();
            TournamentMenu::Build();
        });
        rt.scenes().RegisterScene(GameSceneManager::GAMEPLAY_SCENE, "Fight", [] {
            ServicesPrefab::Build();
            GameObject::Create("FightStandIn");
        });
        rt.scenes().LoadScene(GameSceneManager::HOME_SCENE);
        Frames(2);
    }
    void TearDown() override { InputFeed::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            InputFeed::BeginFrame();
            rt.Tick(0.02);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }
    // Waits (up to 5 s) until the scene loader has shown `scene` and finished.
    bool ReachScene(int scene) {
        for (int i = 0; i < 250; ++i) {
            if (rt.scenes().activeSceneIndex() == scene && !GameSceneManager::Instance()->IsLoading()) return true;
            Frames(1);
        }
        return false;
    }
    // The selection screen in `mode`, come from the home screen.
    SelectMenu* OpenSelection(GameMode mode) {
        if (rt.scenes().activeSceneIndex() != GameSceneManager::HOME_SCENE) {
            GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
            ReachScene(GameSceneManager::HOME_SCENE);
        }
        Session()->GameMode = mode;
        GameSceneManager::LoadScene(GameSceneManager::SELECT_SCENE);
        EXPECT_TRUE(ReachScene(GameSceneManager::SELECT_SCENE));
        return SelectMenu::Instance;
    }
    // Taps the object through touch routing (pressed in one frame, released in the next) and lets
    // `frames` frames pass.
    void Tap(GameObject* target, int frames = 2) {
        ASSERT_NE(target, nullptr);
        EventSystem::Of(rt).SimulateTap(target);
        Frames(frames);
    }
    void Tap(const std::string& name, int frames = 2) { Tap(GameObject::Find(name), frames); }

    static GameManager* Session() { return GameManager::Instance(); }
    static GameData* Catalogue() { return GameData::Instance(); }
    // The first face after the random entry that is open (or closed) in a fresh store.
    static int FaceIndex(bool locked) {
        for (size_t i = 1; i < Catalogue()->Faces.size(); ++i)
            if (Catalogue()->Faces[i].IsLocked() == locked) return static_cast<int>(i);
        return -1;
    }
    static int WeaponIndex(const std::string& id) {
        for (size_t i = 0; i < Catalogue()->Weapons.size(); ++i)
            if (Catalogue()->Weapons[i].assetName == id) return static_cast<int>(i);
        return -1;
    }

    // The analytics events recorded so far, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(tmp / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            if (json.contains("event")) names.push_back(json["event"].get<std::string>());
        }
        return names;
    }

    test::TempDirectory tmp;
    FighterFigure figure;
};

} // namespace vf
