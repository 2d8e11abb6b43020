// A template that builds a copy of an object hierarchy each time it is instantiated. The build
// function creates the objects and wires their components; they wake (Awake, OnEnable) together
// once it returns, as if the whole hierarchy had been copied at once.
#pragma once

#include <functional>
#include <string>

namespace vf {

class GameObject;
class Transform;

class Prefab {
public:
    using Build = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    Build build_;
};

} // namespace vf
