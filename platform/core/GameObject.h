// A named object in a scene: tag, layer (0-31), active flag, a transform in the hierarchy and a
// list of components. Created through the runtime; destroyed at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace vf {

class Component;
template <class T>
constexpr uint32_t HookMaskOf();

class GameObject final : public Object {
public:
    // Creates an active object; with a parent it is placed at the parent's origin, otherwise it
    // is a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object with this name, or with this path of names from a root ("a/b").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Scene this object belongs to (its root's); -1 for objects that survive scene changes.
    int sceneHandle() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), HookMaskOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->transform_.parent() ? go->transform_.parent()->gameObject() : nullptr)
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component, uint32_t hooks);
    static bool IsGone(const Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }
    void NotifyTransformMoved();
    void NotifyLayerOrTag();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    int scene_ = 0; // meaningful on roots only
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int transformWatchers_ = 0; // components here that watch the transform
    int watchersBelow_ = 0;     // the same, counted over this object and everything below it

    // Adds count to the watchers below this object and each of its ancestors.
    void CountWatchersBelow(int count);
};

} // namespace vf

// Components are used together with objects everywhere; the pair is always available together.
#include "platform/core/Component.h"
