// The scene loader: loads one of the four scenes by index, behind the loading screen or directly,
// resets the time scale to 1 on every load, and raises OnLoadingComplete in the frame the new scene
// is ready (after the loading screen has faded out, when there is one). An index with no scene
// registered logs an error naming it and does nothing else: no loading screen, no time-scale
// reset, no OnLoadingComplete; the current scene goes on.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "progression/Singleton.h"

namespace vf {

class GameSceneManager final : public Singleton<GameSceneManager> {
public:
    static constexpr int HOME_SCENE = 0;
    static constexpr int SELECT_SCENE = 1;
    static constexpr int TOURNAMENT_SCENE = 2;
    static constexpr int GAMEPLAY_SCENE = 3;

    // Raised when a loaded scene is ready. Raising it with no subscribers is harmless.
    static Event<>& OnLoadingComplete();
    // Raised first thing in every LoadScene, before the scene shown starts to go.
    static Event<>& OnLoadStart();

    static void LoadScene(int sceneIndex);
    void LoadSceneWithLoading(int sceneIndex);
    // Loads the fight scene again at once, without the loading screen.
    void ReplayGame();
    static int GetCurrentSceneIndex();
    // Whether a load started by this loader has not yet raised its completion.
    bool IsLoading() const { return loadsRunning_ > 0; }

private:
    int loadsRunning_ = 0;
    Routine LoadWithLoadingScreen(int sceneIndex);
    Routine LoadWithoutLoadingScreen(int sceneIndex);
};

} // namespace vf
