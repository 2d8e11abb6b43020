/*
 * Builds game objects and keeps three things in step with the hierarchy: the active flag, the tag
 * and layer, and the count of components that watch the transform. New objects and components are
 * filled in here and then handed to the Runtime, whose object list the lookups scan. Change
 * notices use the watcher counts to skip objects and subtrees where no component listens.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace vf {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& rt = Runtime::Current();
    GameObject* go = rt.RegisterObject(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->scene_ = rt.scenes().activeSceneHandle();
    if (parent) {
        // The link is made on both sides: the child climbs through parent_, while notices and
        // searches descend through children_.
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // Under an inactive parent the new object starts inactive in the hierarchy, though its own
        // activeSelf_ is true.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        go->activeInHierarchy_ = true;
    }
    return go;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Runtime& rt = Runtime::Current();
    size_t slash = nameOrPath.find('/');
    for (GameObject* go : rt.objects()) {
        if (!go->activeInHierarchy_ || go->destroyRequested_) continue;
        if (slash == std::string_view::npos) {
            if (go->name_ == nameOrPath) return go;
        } else if (!go->transform_.parent() && go->name_ == nameOrPath.substr(0, slash)) {
            // For "a/b/c" the root must be named "a" and its transform is asked for "b/c". If that
            // finds nothing active, the scan goes on to the next root with the same name.
            Transform* t = go->transform_.Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : Runtime::Current().objects())
        if (go->activeInHierarchy_ && !go->destroyRequested_ && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : Runtime::Current().objects())
        if (go->activeInHierarchy_ && !go->destroyRequested_ && go->tag_ == tag) out.push_back(go);
    return out;
}

void GameObject::SetTag(std::string tag) {
    if (tag_ == tag) return;
    tag_ = std::move(tag);
    NotifyLayerOrTag();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("GameObject " + name_ + ": layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    NotifyLayerOrTag();
}

void GameObject::SetActive(bool active) {
    // An object already due for destruction keeps its active flag as it is.
    if (activeSelf_ == active || destroyRequested_) return;
    activeSelf_ = active;
    Runtime::Current().RefreshSubtree(this);
}

// Climbs to the root, because scene_ counts only there.
int GameObject::sceneHandle() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t hooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->hooks_ = hooks;
    // A component added to an object already due for destruction takes over that state.
    c->destroyRequested_ = destroyRequested_;
    components_.push_back(std::move(component));
    Runtime::Current().OnComponentAttached(c);
}

bool GameObject::IsGone(const Component* c) { return c->destroyed_; }

void GameObject::CountWatchersBelow(int count) {
    for (Transform* t = &transform_; t; t = t->parent()) t->gameObject()->watchersBelow_ += count;
}

void GameObject::NotifyTransformMoved() {
    // A subtree nobody watches is not walked: a moving camera carries whole backgrounds.
    if (watchersBelow_ == 0) return;
    // The count below can come from descendants alone, so this object's own components are scanned
    // only when one of them watches.
    if (transformWatchers_ > 0) {
        for (auto& c : components_)
            if (c->watchesTransform_ && !c->destroyed_) c->OnTransformMoved();
    }
    for (Transform* child : transform_.children()) child->gameObject()->NotifyTransformMoved();
}

void GameObject::NotifyLayerOrTag() {
    if (transformWatchers_ == 0) return;
    for (auto& c : components_)
        if (c->watchesTransform_ && !c->destroyed_) c->OnLayerOrTagChanged();
}

} // namespace vf
