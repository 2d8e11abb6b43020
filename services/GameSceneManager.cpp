/*
 * Runs each scene change as a coroutine that drives an asynchronous load to its end. A request
 * passes the registration check, sets the time scale back to 1 and starts one of two coroutines,
 * which differ only in the loading screen and its minimum time. Both raise loadsRunning_ on entry
 * and lower it just before OnLoadingComplete, so a subscriber no longer finds that load counted in
 * IsLoading.
 */
#include "services/GameSceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/graphics/Animation.h"
#include "services/LoadingController.h"
#include "services/LoadingElement.h"

namespace vf {
namespace {

// Plays a clip of the loading screen and waits for its length.
Routine PlayClip(Animation* ani, const std::string& clip) {
    // With no animation or no such clip the routine ends at once, so the loading screen still
    // comes and goes, just without a fade.
    if (!ani || !ani->HasClip(clip)) co_return;
    ani->Play(clip);
    co_await WaitForSeconds(ani->ClipLength(clip));
}

// A load of an unknown scene must not cover the running one or announce a scene that never came.
bool IsKnownScene(int sceneIndex) {
    if (Runtime::Current().scenes().IsRegistered(sceneIndex)) return true;
    Log::Error("GameSceneManager: scene " + std::to_string(sceneIndex) +
               " is not registered; load ignored, the current scene goes on");
    return false;
}

} // namespace

Event<>& GameSceneManager::OnLoadingComplete() {
    // Made on first use, one per thread, so code can subscribe before any loader exists.
    thread_local Event<> event;
    return event;
}

Event<>& GameSceneManager::OnLoadStart() {
    thread_local Event<> event;
    return event;
}

void GameSceneManager::LoadScene(int sceneIndex) {
    // Goes out before the loader and the index are checked, so hearing it does not prove that a
    // load follows.
    OnLoadStart().Raise();
    if (!Instance()) {
        Log::Error("GameSceneManager: no scene loader exists; scene " + std::to_string(sceneIndex) + " not loaded");
        return;
    }
    Instance()->LoadSceneWithLoading(sceneIndex);
}

void GameSceneManager::LoadSceneWithLoading(int sceneIndex) {
    if (!IsKnownScene(sceneIndex)) return;
    // The minimum wait adds up Time::deltaTime; a time scale left at 0 by a pause would keep that
    // sum from growing.
    Time::SetTimeScale(1);
    StartCoroutine(LoadWithLoadingScreen(sceneIndex));
}

void GameSceneManager::ReplayGame() {
    if (!IsKnownScene(GAMEPLAY_SCENE)) return;
    Time::SetTimeScale(1);
    StartCoroutine(LoadWithoutLoadingScreen(GAMEPLAY_SCENE));
}

int GameSceneManager::GetCurrentSceneIndex() { return Runtime::Current().scenes().activeSceneIndex(); }

Routine GameSceneManager::LoadWithLoadingScreen(int sceneIndex) {
    ++loadsRunning_;
    LoadingController* controller = LoadingController::Instance();
    // Without a controller there is neither a loading screen nor a minimum time, and the load runs
    // as in LoadWithoutLoadingScreen.
    LoadingElement* element = controller ? controller->loadingElement : nullptr;
    float minimum = controller ? controller->MinLoadingTime : 0.0f;

    if (element) {
        element->gameObject()->SetActive(true);
        co_await PlayClip(element->ani, element->fadeInClip);
    }

    auto op = Runtime::Current().scenes().LoadSceneAsync(sceneIndex);
    // Activation is held back here and released by the loop below once progress reaches 0.9.
    op->allowSceneActivation = false;
    float elapsed = 0;
    while (!op->isDone()) {
        elapsed += Time::deltaTime();
        if (op->progress() >= 0.9f) op->allowSceneActivation = true;
        co_await NextFrame();
    }
    // The time counts from the start of the load, without the fade-in: with a minimum of 1.0, a
    // load that took 0.4 seconds is covered for about 0.6 more.
    while (elapsed < minimum) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }

    if (element) {
        // The element was looked up before the load and is used after it, so the loading screen
        // has to outlive the change of scene.
        co_await PlayClip(element->ani, element->fadeOutClip);
        element->gameObject()->SetActive(false);
    }
    --loadsRunning_;
    OnLoadingComplete().Raise();
}

Routine GameSceneManager::LoadWithoutLoadingScreen(int sceneIndex) {
    ++loadsRunning_;
    auto op = Runtime::Current().scenes().LoadSceneAsync(sceneIndex);
    op->allowSceneActivation = false;
    while (!op->isDone()) {
        if (op->progress() >= 0.9f) op->allowSceneActivation = true;
        co_await NextFrame();
    }
    --loadsRunning_;
    OnLoadingComplete().Raise();
}

} // namespace vf
