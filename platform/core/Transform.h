// Position, rotation about the view axis and scale of a game object, local to its parent, with
// the parent/children hierarchy. World values are cached and recomputed when a parent changes.
//
// Rotation is an angle in degrees. Its quaternion view (rotation()) is taken from the world
// angle wrapped into (-180, 180], so its z component is sin(tilt / 2) with a tilt that is never
// more than half a turn: a body that has spun round once reads exactly like an upright one.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vf {

class GameObject;

enum class Space { Self, World };

class Transform final : public Object {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}

    GameObject* gameObject() const { return gameObject_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a path of names separated by '/', inactive children included.
    Transform* Find(std::string_view path) const;

    // Local pose.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float localEulerZ() const { return localAngle_; }
    void SetLocalEulerZ(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World pose.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    Quaternion rotation() const;
    Quaternion localRotation() const { return Quaternion::FromAngle(localAngle_); }
    Vector3 lossyScale() const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 localDir) const; // rotation only
    Vector2 TransformVector(Vector2 localVec) const;    // rotation and scale
    Vector2 right() const { return TransformDirection({1, 0}); }
    Vector2 up() const { return TransformDirection({0, 1}); }

    // The world matrix as a, b, c, d, tx, ty (x' = a x + c y + tx, y' = b x + d y + ty).
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    const Matrix& worldMatrix() const;

    // Used by the physics world to write a body's pose without reporting the change back to it.
    void SetWorldPoseFromPhysics(Vector2 position, float eulerZ);

private:
    friend class GameObject;
    friend class Runtime;
    void MarkDirty();
    void Changed();
    void Recompute() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localAngle_ = 0;
    Vector3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Matrix world_{};
    mutable float worldAngle_ = 0;
    mutable float worldZ_ = 0;
    mutable Vector3 lossyScale_{1, 1, 1};
};

} // namespace vf
