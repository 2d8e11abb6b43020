// Base of the 2D collider components: a shape on an object that takes part in the physics world,
// solid or as a trigger. Its geometry is in the object's space (offset, scale and rotation of the
// object included) and rides on the nearest Rigidbody2D on its object or an ancestor; a collider
// without one gets a static body of its own that follows its object.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace vf {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    // One convex piece of a collider, in the collider's object space.
    struct Shape {
        enum class Kind : uint8_t { Circle, Polygon, Edge, Capsule };
        Kind kind = Kind::Circle;
        float radius = 0; // a circle's or a capsule's radius, or the rounding of a polygon or an edge
        int count = 0;    // points used: circle 1 (its centre), polygon 3-8 (convex), edge and capsule 2 (ends)
        std::array<Vector2, 8> points{};
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformMoved() override;
    void OnLayerOrTagChanged() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float density() const { return density_; }
    void SetDensity(float density);
    // Marks a trigger as the area of an effector on the same object.
    bool usedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used) { usedByEffector_ = used; }

    // The body this collider rides on, or null when it has a static body of its own.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds of its shapes; empty at the object's position while it is not in the world.
    Bounds2D bounds();
    bool OverlapPoint(Vector2 point);

    // Internal: used by the physics module.
    virtual void BuildShapes(std::vector<Shape>& out) const = 0;
    // The collider's place in the world, kept by the physics module.
    struct Link {
        Rigidbody2D* body = nullptr;      // attached body, or null
        PhysicsBody* ownBody = nullptr;   // its own static body when it has no Rigidbody2D
        std::vector<PhysicsFixture*> fixtures;
        float placement[6] = {1, 0, 0, 1, 0, 0}; // object space to body space, as a b c d tx ty
        struct Touch {
            Collider2D* other;
            int shapes; // shape pairs of the two colliders now touching
        };
        std::vector<Touch> touches;
        bool queued = false;   // waits in the world's pending list
        bool reshape = false;  // geometry changed: rebuild even if the placement did not
        bool recreate = false; // fixtures must be made anew (trigger flag changed)
    };
    Link& link() { return link_; }
    PhysicsWorld* world() const { return world_; }

protected:
    // Geometry setters of the concrete colliders call this; applied before the next step.
    void ShapeChanged();

private:
    void Queue();

    PhysicsWorld* world_ = nullptr;
    Link link_;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    bool isTrigger_ = false;
    bool usedByEffector_ = false;
};

} // namespace vf
