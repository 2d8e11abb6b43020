/*
 * Forwards a component's requests to its game object and to the current Runtime, whose scheduler
 * holds the routines and delayed calls. They are registered with this component as owner, so they
 * can be stopped together. These methods rely on gameObject_, which is still null while a derived
 * constructor runs.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace vf {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

// The new flag is stored before RefreshComponent runs; setting the same value again does nothing.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime::Current().RefreshComponent(this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Tests the object, not enabled_, so a disabled component on an active object can start
    // routines. Id 0 means none was started.
    if (!gameObject_->activeInHierarchy() || destroyRequested_) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return 0;
    }
    return Runtime::Current().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Runtime::Current().scheduler().Stop(id); }

void Component::StopAllCoroutines() { Runtime::Current().scheduler().StopAllOf(this); }

int Component::Invoke(std::function<void()> action, float delaySeconds) {
    Runtime& rt = Runtime::Current();
    // The scheduler takes an absolute due time: a delay of 2 at time 10 is due at 12. Period 0
    // means a single call.
    return rt.scheduler().Invoke(this, std::move(action), rt.time() + delaySeconds, 0);
}

int Component::InvokeRepeating(std::function<void()> action, float delaySeconds, float periodSeconds) {
    Runtime& rt = Runtime::Current();
    if (periodSeconds <= 0) {
        Log::Warning("InvokeRepeating on '" + name() + "' needs a period above 0; called once instead");
        periodSeconds = 0;
    }
    return rt.scheduler().Invoke(this, std::move(action), rt.time() + delaySeconds, periodSeconds);
}

void Component::CancelInvoke(int id) { Runtime::Current().scheduler().CancelInvoke(id); }

void Component::CancelInvoke() { Runtime::Current().scheduler().CancelInvokesOf(this); }

void Component::WatchTransform() {
    // Counts this component once however often it asks, keeping the watcher totals right.
    if (watchesTransform_) return;
    watchesTransform_ = true;
    ++gameObject_->transformWatchers_;
    gameObject_->CountWatchersBelow(1);
}

} // namespace vf
