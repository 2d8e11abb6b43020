/*
 * Connects each scene index to a callback that builds that scene when it loads. The three menu
 * callbacks put the services in place before their own menu, while the fight's leaves everything
 * to FightScene. Home and selection load the rig afresh each time they are built and pass the
 * finished figure to the menu.
 */
#include "app/SceneRegistry.h"

#include "app/FightScene.h"
#include "app/PreviewFigure.h"
#include "app/ServicesPrefab.h"
#include "app/SplashScreen.h"
#include "core/rig/RigTuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "services/GameSceneManager.h"
#include "services/Init.h"
#include "ui/HomeMenu.h"
#include "ui/SelectMenu.h"
#include "ui/TournamentMenu.h"

namespace vf {
namespace {

// The menus show the fighter of the fight's rig (start-up has checked it loads).
FighterFigure MenuFighter() {
    auto rig = RigTuning::Load();
    // A rig that fails to load is logged and gives an empty figure, so the menu is still built.
    if (!rig) {
        Log::Error(rig.Error());
        return {};
    }
    return PreviewFigure::FromRig(**rig);
}

} // namespace

void SceneRegistry::RegisterScenes(SceneManager& scenes) {
    scenes.RegisterScene(GameSceneManager::HOME_SCENE, "Home", [] {
        ServicesPrefab::Build();
        GameObject::Create("Init")->AddComponent<Init>();
        SplashScreen::Build();
        HomeMenu::Build(MenuFighter());
    });
    scenes.RegisterScene(GameSceneManager::SELECT_SCENE, "Select", [] {
        ServicesPrefab::Build();
        SelectMenu::Build(MenuFighter());
    });
    scenes.RegisterScene(GameSceneManager::TOURNAMENT_SCENE, "Tournament", [] {
        ServicesPrefab::Build();
        TournamentMenu::Build();
    });
    scenes.RegisterScene(GameSceneManager::GAMEPLAY_SCENE, "Fight", [] { FightScene::Build(); });
}

} // namespace vf
