#include "app/SceneRegistry.h"

#include "app/FightScene.h"
#include "app/ServicesPrefab.h"
#include "app/SplashScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "services/GameSceneManager.h"
#include "services/Init.h"
#include "ui/PlaceholderScreen.h"

namespace vf {

void SceneRegistry::RegisterScenes(SceneManager& scenes) {
    scenes.RegisterScene(GameSceneManager::HOME_SCENE, "Home", [] {
        ServicesPrefab::Build();
        GameObject::Create("Init")->AddComponent<Init>();
        SplashScreen::Build();
        PlaceholderScreen::Build(GameSceneManager::HOME_SCENE, "Home");
    });
    scenes.RegisterScene(GameSceneManager::SELECT_SCENE, "Select", [] {
        ServicesPrefab::Build();
        PlaceholderScreen::Build(GameSceneManager::SELECT_SCENE, "Select");
    });
    scenes.RegisterScene(GameSceneManager::TOURNAMENT_SCENE, "Tournament", [] {
        ServicesPrefab::Build();
        PlaceholderScreen::Build(GameSceneManager::TOURNAMENT_SCENE, "Tournament");
    });
    scenes.RegisterScene(GameSceneManager::GAMEPLAY_SCENE, "Fight", [] { FightScene::Build(); });
}

} // namespace vf
