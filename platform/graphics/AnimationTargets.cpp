/*
 * Keeps one process-wide table from property name to getter and setter functions that work on a
 * GameObject. The table is built on first use, already holding the Transform, SpriteRenderer and
 * active-flag entries; later registrations go through Add, which writes to the same map under a
 * mutex. Find hands out shared pointers to const entries, so a caller can go on using an entry
 * after the lock is released, even if the name is registered again meanwhile.
 */
#include "platform/graphics/AnimationTargets.h"

#include <map>
#include <mutex>

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {
namespace {

struct Registry {
    Registry();
    std::mutex mutex;
    // std::less<> lets Find search with a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<const AnimationTarget>, std::less<>> targets;
};

Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }

// Runs while the static in Get is being constructed, so it writes to r directly: calling Get or
// Add from here would re-enter that unfinished initialisation. It takes no lock, as other threads
// wait in Get until construction ends.
void AddBuiltIns(Registry& r) {
    auto add = [&r](AnimationTarget t) {
        // The key is copied before t is moved from.
        std::string name = t.name;
        r.targets[name] = std::make_shared<const AnimationTarget>(std::move(t));
    };
    auto floatTarget = [](std::string name, auto get, auto set) {
        AnimationTarget t;
        t.name = std::move(name);
        t.getFloat = [get](GameObject& go) -> std::optional<float> { return get(*go.transform()); };
        t.setFloat = [set](GameObject& go, float v) { set(*go.transform(), v); };
        return t;
    };
    add(floatTarget("localPosition.x", [](Transform& t) { return t.localPosition().x; },
                    [](Transform& t, float v) { t.SetLocalPosition(WithX(t.localPosition(), v)); }));
    add(floatTarget("localPosition.y", [](Transform& t) { return t.localPosition().y; },
                    [](Transform& t, float v) { t.SetLocalPosition(WithY(t.localPosition(), v)); }));
    add(floatTarget("localRotation", [](Transform& t) { return t.localEulerZ(); },
                    [](Transform& t, float v) { t.SetLocalEulerZ(v); }));
    // Reads x alone but writes x and y: an object scaled (2, 3) reads as 2, and writing that back
    // makes it (2, 2). z is kept.
    add(floatTarget("localScale", [](Transform& t) { return t.localScale().x; },
                    [](Transform& t, float v) { t.SetLocalScale({v, v, t.localScale().z}); }));
    add(floatTarget("localScale.x", [](Transform& t) { return t.localScale().x; },
                    [](Transform& t, float v) { t.SetLocalScale(WithX(t.localScale(), v)); }));
    add(floatTarget("localScale.y", [](Transform& t) { return t.localScale().y; },
                    [](Transform& t, float v) { t.SetLocalScale(WithY(t.localScale(), v)); }));

    AnimationTarget color;
    color.name = "SpriteRenderer.color";
    color.isColor = true;
    color.getColor = [](GameObject& go) -> std::optional<Color> {
        auto* s = go.GetComponent<SpriteRenderer>();
        return s ? std::optional<Color>(s->color) : std::nullopt;
    };
    color.setColor = [](GameObject& go, Color c) {
        if (auto* s = go.GetComponent<SpriteRenderer>()) s->color = c;
    };
    add(std::move(color));

    AnimationTarget alpha;
    alpha.name = "SpriteRenderer.alpha";
    alpha.getFloat = [](GameObject& go) -> std::optional<float> {
        auto* s = go.GetComponent<SpriteRenderer>();
        return s ? std::optional<float>(s->color.a) : std::nullopt;
    };
    alpha.setFloat = [](GameObject& go, float a) {
        if (auto* s = go.GetComponent<SpriteRenderer>()) s->color.a = a;
    };
    add(std::move(alpha));

    AnimationTarget active;
    active.name = "active";
    active.stepped = true;
    active.getFloat = [](GameObject& go) -> std::optional<float> { return go.activeSelf() ? 1.0f : 0.0f; };
    // The getter gives exactly 1 or 0, so this threshold turns either value back into the same
    // flag; 0.5 itself switches the object off.
    active.setFloat = [](GameObject& go, float v) { go.SetActive(v > 0.5f); };
    add(std::move(active));
}

Registry::Registry() { AddBuiltIns(*this); }

Registry& Get() {
    static Registry registry;
    return registry;
}

} // namespace

void AnimationTargets::Add(AnimationTarget target) {
    Registry& r = Get();
    auto shared = std::make_shared<const AnimationTarget>(std::move(target));
    std::lock_guard lock(r.mutex);
    // std::move is only a cast here; shared is emptied inside the assignment, after its name has
    // served as the key.
    r.targets[shared->name] = std::move(shared);
}

void AnimationTargets::Register(std::string name, FloatGetter get, FloatSetter set) {
    AnimationTarget t;
    t.name = std::move(name);
    t.getFloat = std::move(get);
    t.setFloat = std::move(set);
    Add(std::move(t));
}

void AnimationTargets::RegisterColor(std::string name, ColorGetter get, ColorSetter set) {
    AnimationTarget t;
    t.name = std::move(name);
    t.isColor = true;
    t.getColor = std::move(get);
    t.setColor = std::move(set);
    Add(std::move(t));
}

std::shared_ptr<const AnimationTarget> AnimationTargets::Find(std::string_view name) {
    Registry& r = Get();
    std::lock_guard lock(r.mutex);
    auto it = r.targets.find(name);
    return it == r.targets.end() ? nullptr : it->second;
}

} // namespace vf
