/*
 * Runs one game from a thread-local current pointer: Tick moves time, loads, physics steps, hooks
 * and drawing forward in a fixed order. Component callbacks go through RefreshComponent, which
 * compares the wanted enabled state with the one last delivered; enabling queues a Start that must
 * run before the component gets any update hook. Destroy only marks and queues, so pointers stay
 * valid until FlushDestroyed has sent the callbacks and then frees the memory. Callbacks may come
 * back into these methods, which is why flags are set before calls and lists are walked by index.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Subsystem.h"

namespace vf {
namespace {
thread_local Runtime* t_runtime = nullptr;
} // namespace

double ScaledTimeNow() { return Runtime::Current().time(); }
double RealTimeNow() { return Runtime::Current().unscaledTime(); }
int64_t FrameCountNow() { return Runtime::Current().frameCount(); }

// Runtimes stack up on a thread: each remembers the runtime and random source that were current
// before it, and its destructor puts them back. They must therefore be destroyed in the reverse
// order of creation.
Runtime::Runtime(uint64_t seed) : random_(seed), previousRandom_(&Random::Current()), previousRuntime_(t_runtime) {
    t_runtime = this;
    Random::SetCurrent(&random_);
    scenes_ = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
    // Everything goes with the runtime, with the usual callbacks, before the subsystems.
    for (GameObject* go : std::vector<GameObject*>(objects_))
        if (!go->transform()->parent()) Destroy(go);
    FlushDestroyed();
    scheduler_.Collect();
    subsystems_.clear();
    subsystemIndex_.clear();
    owned_.clear();
    // Restored only after the callbacks above, which may still ask for Runtime::Current().
    t_runtime = previousRuntime_;
    Random::SetCurrent(previousRandom_ == &random_ ? nullptr : previousRandom_);
}

// Needs a runtime on this thread, since the pointer is not checked; CurrentOrNull is for callers
// that may run without one.
Runtime& Runtime::Current() { return *t_runtime; }
Runtime* Runtime::CurrentOrNull() { return t_runtime; }

// A negative scale counts as 0, so scaled time cannot run backwards.
void Runtime::SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

void Runtime::PaceFrames(int frames, float pace) {
    if (frames <= 0) return;
    pace = std::clamp(pace, 0.0f, 1.0f);
    // Only a new request restarts the carry; one that overlaps continues the spread already under
    // way.
    if (pacedFrames_ == 0) paceCarry_ = 0;
    // With 4 frames at 0.5 left, a request for 10 at 0.25 gives 10 at 0.25, while a request for 2
    // at 1 changes nothing.
    pace_ = pacedFrames_ > 0 ? std::min(pace_, pace) : pace;
    pacedFrames_ = std::max(pacedFrames_, frames);
}

// Adds the share to a carry for each paced frame and lets a frame run when the carry reaches 1. At
// pace 0.25 from an empty carry, three frames are held (0.25, 0.5, 0.75) and the fourth runs,
// which takes the carry back to 0.
bool Runtime::HoldsThisFrame() {
    if (pacedFrames_ == 0) return false;
    --pacedFrames_;
    paceCarry_ += pace_;
    // Without the tolerance, a sum rounded to just under 1 would hold one frame too many.
    if (paceCarry_ >= 1 - 1e-6f) {
        paceCarry_ -= 1;
        return false;
    }
    return true;
}

void Runtime::Tick(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    // A held frame returns before FlushDestroyed too, so objects queued for destruction wait until
    // a frame really runs.
    if (HoldsThisFrame()) {
        for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Render();
        return;
    }
    // The count names the frame being run, so work queued between frames belongs to the last one.
    ++frame_;
    // At a time scale of 1 a hitch of one second counts as 1/3 s, which means 16 or 17 fixed
    // steps, depending on what the accumulator already held.
    unscaledDelta_ = std::min(unscaledDelta, static_cast<double>(kMaximumDeltaTime));
    // Computed once per frame, so a time scale changed by a hook first counts in the next frame
    // that runs.
    delta_ = gameTimeHeld_ ? 0 : unscaledDelta_ * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;

    // By index, because a hook may add a subsystem and move the vector's storage. The size is read
    // again each round, so the new one is still reached in this pass.
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FrameBegin();

    scenes_->ProcessLoads();

    // What is less than a step stays for later frames: at 1/60 s per frame the first frame makes
    // no step, the second makes one and leaves about 0.0133 s.
    accumulator_ += delta_;
    // A small tolerance keeps steps from slipping a frame through rounding of the sum.
    while (accumulator_ >= kFixedDeltaTime - 1e-9) {
        // Makes deltaTime() return the fixed step for everything called in this block.
        inFixed_ = true;
        RunPendingStarts();
        DispatchFixedUpdate();
        for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(kFixedDeltaTime);
        scheduler_.ResumeFixedStep();
        ++fixedSteps_;
        fixedTime_ += kFixedDeltaTime;
        accumulator_ -= kFixedDeltaTime;
        inFixed_ = false;
    }

    // Needed besides the call in the loop: a frame may have no fixed step, and the steps may have
    // enabled more components.
    RunPendingStarts();
    DispatchUpdate(kHookUpdate);
    scheduler_.RunInvokes(time_);
    scheduler_.ResumeFrame(time_, unscaledTime_, frame_);
    DispatchUpdate(kHookLateUpdate);

    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Render();

    FlushDestroyed();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FrameEnd();
}

// The margin of 1e-9 keeps a sum rounded just below the target from costing an extra frame.
// Progress is measured in capped unscaled time, so RunFor(1, 1) takes three ticks, and held frames
// add ticks without progress. frameDelta must be above 0, or the loop has no end.
void Runtime::RunFor(double seconds, double frameDelta) {
    double end = unscaledTime_ + seconds - 1e-9;
    while (unscaledTime_ < end) Tick(frameDelta);
}

void Runtime::EndBuild() {
    if (buildDepth_ == 0) return;
    // The depth is 0 before the loop below starts, so Building() is false and RefreshComponent
    // wakes the components instead of queueing them again.
    if (--buildDepth_ > 0) return;
    // Wake in creation order; components created by Awake itself are woken at once.
    for (size_t i = 0; i < pendingWake_.size(); ++i)
        if (Component* c = pendingWake_[i].Get()) RefreshComponent(c);
    pendingWake_.clear();
}

// owned_ holds the lifetime and objects_ is the plain list for walking; FlushDestroyed prunes both
// by the same flag.
GameObject* Runtime::RegisterObject(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    owned_.push_back(std::move(object));
    objects_.push_back(raw);
    return raw;
}

void Runtime::OnComponentAttached(Component* c) {
    if (Building()) {
        pendingWake_.emplace_back(c);
        return;
    }
    RefreshComponent(c);
}

void Runtime::Wake(Component* c) {
    // Set before Awake, so a refresh from inside Awake does not wake the component twice.
    c->awoken_ = true;
    // The order of waking is the order of the hooks. A disabled component keeps its place in the
    // lists and is passed over by the dispatch.
    if (c->hooks_ & kHookFixedUpdate) fixedUpdaters_.push_back(c);
    if (c->hooks_ & kHookUpdate) updaters_.push_back(c);
    if (c->hooks_ & kHookLateUpdate) lateUpdaters_.push_back(c);
    c->Awake();
}

// Sends a callback only where the wanted state differs from enabledState_, so calling it again
// without a change sends nothing. A component whose object is inactive stays unwoken until a
// refresh finds the object active.
void Runtime::RefreshComponent(Component* c) {
    if (c->destroyed_) return;
    GameObject* go = c->gameObject_;
    bool objectActive = go->activeInHierarchy_;
    if (objectActive && !c->awoken_ && !c->destroyRequested_) {
        if (Building()) {
            pendingWake_.emplace_back(c);
            return;
        }
        Wake(c);
        objectActive = go->activeInHierarchy_; // Awake may deactivate its own object
    }
    // A destroy request makes the wanted state false; ReleaseComponent relies on this to have
    // OnDisable sent.
    bool desired = c->awoken_ && c->enabled_ && objectActive && !c->destroyRequested_;
    if (desired && !c->enabledState_) {
        // Set before the call, so a refresh from inside OnEnable does not send it a second time.
        c->enabledState_ = true;
        c->OnEnable();
        // OnEnable may have disabled the component again, so the state is checked once more before
        // a Start is queued.
        if (!c->started_ && c->enabledState_) QueueStart(c);
    } else if (!desired && c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    // Depends on the object, not the component: disabling the component alone leaves its routines
    // running here.
    if (!objectActive) scheduler_.StopAllOf(c);
}

void Runtime::RefreshSubtree(GameObject* root) {
    // First settle every object's active state, then deliver the callbacks, so a callback sees
    // the final state of the whole subtree. A callback may refresh another subtree, so each level
    // of nesting has its own scratch lists, kept between calls: a step that shows and hides
    // objects allocates nothing.
    if (refreshDepth_ >= refreshScratch_.size()) refreshScratch_.emplace_back();
    RefreshScratch& scratch = refreshScratch_[refreshDepth_];
    ++refreshDepth_;
    std::vector<GameObject*>& order = scratch.order;
    std::vector<GameObject*>& stack = scratch.stack;
    std::vector<Ref<Component>>& components = scratch.components;
    order.clear();
    stack.clear();
    components.clear();
    stack.push_back(root);
    // Parents come off the stack before their children, so the parent's activeInHierarchy_ is
    // already settled when a child reads it. Children are pushed in reverse to keep sibling order:
    // A with children B and C, and D below B, gives A, B, D, C.
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        Transform* parent = go->transform_.parent();
        bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
        go->activeInHierarchy_ = go->activeSelf_ && parentActive;
        order.push_back(go);
        const auto& children = go->transform_.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Collected before the first callback, because callbacks may add or destroy components while
    // the objects' own lists would be walked.
    for (GameObject* go : order)
        for (auto& c : go->components_) components.emplace_back(c.get());
    // By index: a nested refresh may add a level and move the scratch lists of this one.
    for (size_t i = 0; i < refreshScratch_[refreshDepth_ - 1].components.size(); ++i)
        if (Component* c = refreshScratch_[refreshDepth_ - 1].components[i].Get()) RefreshComponent(c);
    --refreshDepth_;
}

void Runtime::QueueStart(Component* c) {
    // startQueued_ prevents a double entry when a component is disabled and enabled again before
    // its Start has run.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

void Runtime::RunPendingStarts() {
    // Start may enable further components; they are appended and started in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_ || c->destroyRequested_) continue; // queued again when enabled
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void Runtime::DispatchFixedUpdate() {
    // Tells FlushDestroyed that a hook list is being walked, in case a hook destroys something at
    // once.
    ++dispatching_;
    for (size_t i = 0; i < fixedUpdaters_.size(); ++i) {
        Component* c = fixedUpdaters_[i];
        if (c && c->enabledState_ && c->started_ && !c->destroyRequested_) c->FixedUpdate();
    }
    --dispatching_;
}

void Runtime::DispatchUpdate(uint32_t hook) {
    auto& list = hook == kHookUpdate ? updaters_ : lateUpdaters_;
    ++dispatching_;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // A component woken during the pass is already in the list but not started, so its first
        // hook waits for the next RunPendingStarts. One created in Update therefore gets no
        // LateUpdate in that frame.
        if (!c || !c->enabledState_ || !c->started_ || c->destroyRequested_) continue;
        if (hook == kHookUpdate) c->Update();
        else c->LateUpdate();
    }
    --dispatching_;
}

void Runtime::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // The whole subtree is marked now, which stops its hooks at once, but only the top object
        // is queued because FreeObject walks down from it.
        go->destroyRequested_ = true;
        for (auto& c : go->components_) c->destroyRequested_ = true;
        for (Transform* child : go->transform_.children()) stack.push_back(child->gameObject());
    }
    destroyQueue_.push_back(object);
}

void Runtime::Destroy(Component* component) {
    // Components of an object already marked return here, since they are released with their
    // object.
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    componentDestroyQueue_.push_back(component);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (!object) return;
    Destroy(object);
    // Empties the whole queue, so everything else waiting for destruction goes now as well.
    FlushDestroyed();
}

void Runtime::ReleaseComponent(Component* c) {
    // Callbacks first: OnDisable while it still looks alive, then OnDestroy.
    RefreshComponent(c);
    // OnDestroy is the counterpart of Awake and is left out for a component that was never woken;
    // OnRelease comes in both cases.
    if (c->awoken_) c->OnDestroy();
    c->OnRelease();
    c->destroyed_ = true;
    if (c->watchesTransform_) {
        --c->gameObject_->transformWatchers_;
        c->gameObject_->CountWatchersBelow(-1);
    }
    scheduler_.StopAllOf(c);
    scheduler_.CancelInvokesOf(c);
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        for (auto& entry : *list)
            if (entry == c) {
                // Cleared, not erased, because a hook pass may be walking this list by index.
                entry = nullptr;
                updateListsDirty_ = true;
            }
}

// Releases children before their parent and components from last to first, but frees no memory.
// The child list is copied because callbacks may change it. An object queued before its parent is
// visited twice, and destroyed_ prevents a second round of callbacks.
void Runtime::FreeObject(GameObject* go) {
    for (Transform* child : std::vector<Transform*>(go->transform_.children())) FreeObject(child->gameObject());
    for (auto it = go->components_.rbegin(); it != go->components_.rend(); ++it)
        if (!(*it)->destroyed_) ReleaseComponent(it->get());
}

void Runtime::FlushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) {
        scheduler_.Collect();
        return;
    }
    // Phase 1: callbacks for everything that goes, while all of it is still in memory.
    std::vector<GameObject*> roots;
    // Callbacks may destroy more. Each queue is moved out before it is walked, so new requests
    // land in an empty one and are handled in the next round.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* go : queue) {
            FreeObject(go);
            roots.push_back(go);
        }
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components)
            if (!c->destroyed_) ReleaseComponent(c);
    }
    // Stopped routines go while the objects their locals may point to are still in memory.
    scheduler_.Collect();

    // Phase 2: free memory. Single components first, then whole objects.
    for (GameObject* go : objects_) {
        if (go->destroyRequested_) continue;
        std::erase_if(go->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    // Only the queued objects need unlinking: their parent may live on and must not keep a pointer
    // to them, while everything below them is erased too.
    for (GameObject* root : roots) {
        if (Transform* parent = root->transform_.parent()) std::erase(parent->children_, &root->transform_);
        root->transform_.parent_ = nullptr;
    }
    // Must come before the next line, which frees the objects this test reads.
    std::erase_if(objects_, [](GameObject* go) { return go->destroyRequested_; });
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& go) { return go->destroyRequested_; });

    // Compacting while a hook list is being walked would shift the walk; wait for the next flush.
    if (updateListsDirty_ && dispatching_ == 0) {
        for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
            std::erase(*list, nullptr);
        updateListsDirty_ = false;
    }
}

// Both ends look up the current runtime, so a scope has to close while the runtime it opened on is
// still current.
BuildScope::BuildScope() { Runtime::Current().BeginBuild(); }
BuildScope::~BuildScope() { Runtime::Current().EndBuild(); }

} // namespace vf
