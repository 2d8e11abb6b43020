// The runtime context of one game: its objects, scenes, scheduler, time, random source and
// subsystems. One runtime is current per thread (Runtime::Current()), so several games can run
// side by side in separate threads, as the headless simulator does.
//
// One frame, in order (Tick):
//   1. subsystems' FrameBegin   input and pointer events for this frame
//   2. scene loading            asynchronous loads advance; an activated scene is built here
//   3. physics steps            the scaled frame time is added to an accumulator; for each whole
//                               fixed step (0.02 s) in it: pending Starts, FixedUpdate hooks,
//                               subsystems' FixedStep (world step, then collision and trigger
//                               reports), then routines waiting for a physics step.
//                               A time scale of 0.3 runs 0.3 times as many steps; 0 runs none.
//   4. pending Starts, Update hooks, delayed calls, routines waiting for frames or seconds,
//      LateUpdate hooks
//   5. subsystems' Render
//   6. objects destroyed during the frame are freed (OnDisable, OnDestroy), then FrameEnd
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"

namespace vf {

class Component;
class GameObject;
class SceneManager;
class Subsystem;

class Runtime {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f; // longer frames are cut to this

    explicit Runtime(uint64_t seed = 0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // Runs one frame of unscaledDelta seconds.
    void Tick(double unscaledDelta);
    // Runs frames of frameDelta until at least `seconds` of unscaled time have passed.
    void RunFor(double seconds, double frameDelta = 1.0 / 60.0);

    // Time.
    float deltaTime() const { return inFixed_ ? kFixedDeltaTime : static_cast<float>(delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    int64_t frameCount() const { return frame_; }
    // Real-time pacing for whoever watches: of the next `frames` frames the game runs only a share
    // `pace` (0 none), spread evenly; the others are held, drawn again as they were, with no time,
    // input, step or hook of the game. A hit-stop uses it: the physics steps and everything between
    // them keep their order and inputs, they only come later. A request while one runs keeps the
    // longer and the slower of the two.
    void PaceFrames(int frames, float pace);
    int pacedFrames() const { return pacedFrames_; }
    // Game time stands still while something outside the game covers the screen (a full-screen ad):
    // frames and unscaled time go on, scaled time, physics steps and seconds waits do not. The time
    // scale is left as the game set it.
    void SetGameTimeHeld(bool held) { gameTimeHeld_ = held; }
    bool gameTimeHeld() const { return gameTimeHeld_; }
    int64_t fixedStepCount() const { return fixedSteps_; }
    bool inFixedTimeStep() const { return inFixed_; }

    RandomSource& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    HandleTable& handles() { return handles_; }
    SceneManager& scenes() { return *scenes_; }

    // Subsystems, looked up by type; the runtime owns them and calls them in the order added. One
    // added during a frame (by a component creating it on first use) takes part from its next hook.
    template <class T>
    T* Get() const {
        auto it = subsystemIndex_.find(std::type_index(typeid(T)));
        return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& Add(std::unique_ptr<T> subsystem) {
        T& ref = *subsystem;
        subsystemIndex_[std::type_index(typeid(T))] = subsystem.get();
        subsystems_.push_back(std::move(subsystem));
        return ref;
    }

    // Objects built inside a build scope (a scene or a prefab) are only woken (Awake, OnEnable)
    // when the outermost scope closes, so their links can be set up first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    // Object registry.
    const std::vector<GameObject*>& objects() const { return objects_; }
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys at once, with the same callbacks; used for scene unloading.
    void DestroyImmediate(GameObject* object);

    // Frees everything that waits for destruction now (also done at the end of each frame).
    void FlushDestroyed();

    // Internal: used by GameObject and Component.
    GameObject* RegisterObject(std::unique_ptr<GameObject> object);
    void OnComponentAttached(Component* c);
    void RefreshSubtree(GameObject* root);
    void RefreshComponent(Component* c);
    void QueueStart(Component* c);

private:
    bool HoldsThisFrame();
    void RunPendingStarts();
    void Wake(Component* c);
    void DispatchFixedUpdate();
    void DispatchUpdate(uint32_t hook);
    void FreeObject(GameObject* object);
    void ReleaseComponent(Component* c);

    HandleTable handles_; // first member: destroyed last, after every object
    RandomSource random_;
    RandomSource* previousRandom_;
    Runtime* previousRuntime_;
    Scheduler scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objects_;
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    bool updateListsDirty_ = false;
    int dispatching_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;

    struct RefreshScratch {
        std::vector<GameObject*> order, stack;
        std::vector<Ref<Component>> components;
    };
    std::vector<RefreshScratch> refreshScratch_;
    size_t refreshDepth_ = 0;

    int buildDepth_ = 0;
    double delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    double accumulator_ = 0;
    float timeScale_ = 1;
    int pacedFrames_ = 0;
    float pace_ = 1;
    float paceCarry_ = 0;
    bool gameTimeHeld_ = false;
    int64_t frame_ = 0;
    int64_t fixedSteps_ = 0;
    bool inFixed_ = false;
};

// Opens a build scope for as long as it lives.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace vf
