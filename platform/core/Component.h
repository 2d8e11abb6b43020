// Base of all behaviour attached to game objects. The runtime calls the hooks below; a component
// only pays for the per-frame and per-step hooks it overrides (AddComponent<T> checks which ones
// T declares). Hooks must be public in the derived class so that check can see them.
//
// Lifecycle, as the runtime drives it:
//   Awake      once, when the component first exists on an active object (at once for
//              AddComponent on an active object, at the end of the build for scenes and
//              prefabs, or when an inactive object is first activated). Runs even if disabled.
//   OnEnable   every time it becomes enabled on an active object (after Awake the first time).
//   Start      once, before its first FixedUpdate or Update, while enabled on an active object.
//   FixedUpdate every physics step; Update every frame; LateUpdate every frame after Update.
//   OnDisable  every time it stops being enabled-and-active (disabled, object or a parent
//              deactivated, or destroyed).
//   OnDestroy  once, when destroyed, if Awake ran.
//   OnRelease  once, when the runtime frees it, whether or not it ever woke: a component that
//              registered itself somewhere before waking (a body made on first use by a setter)
//              lets go of it here.
// Collision and trigger hooks are called after the physics step that produced them, on the
// components of the collider's object (and of its body's object when that is another one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace vf {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

enum ComponentHook : uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and not being destroyed.
    bool isActiveAndEnabled() const { return enabledState_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnRelease() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    // Called when this object's or an ancestor's transform was set by code (not by physics),
    // for components that asked for it with WatchTransform().
    virtual void OnTransformMoved() {}
    // Called when the object's layer or tag changes, for components that watch the transform.
    virtual void OnLayerOrTagChanged() {}

    // Timed routines: owned by this component, stopped when it is destroyed or its object is
    // deactivated. The routine runs at once up to its first wait.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed and repeating calls, in scaled game time. They keep running while the component is
    // disabled or its object inactive, and end when it is destroyed or the call is cancelled.
    int Invoke(std::function<void()> action, float delaySeconds);
    int InvokeRepeating(std::function<void()> action, float delaySeconds, float periodSeconds);
    void CancelInvoke(int id);
    void CancelInvoke();

    uint32_t HookMask() const { return hooks_; }

protected:
    void WatchTransform();

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledState_ = false; // OnEnable delivered without a matching OnDisable
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool watchesTransform_ = false;
};

template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
    return mask;
}

} // namespace vf

#include "platform/core/GameObject.h"

namespace vf {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
} // namespace vf
