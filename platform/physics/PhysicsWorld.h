// The 2D physics of one runtime: a Box2D world behind the Rigidbody2D, collider, joint and
// effector components. Created on first use (PhysicsWorld::Of, or the Physics2D facade) and
// driven by the runtime once per fixed step, after every FixedUpdate hook.
//
// Step order (FixedStep):
//   1. pending changes are applied: new, moved, rescaled or reshaped colliders get their
//      fixtures and their bodies' mass, joints whose objects were rescaled are rebuilt, and
//      joints enabled since the last step are made (so settings given right after
//      AddComponent are in them; queries and SyncPending apply these too)
//   2. point effectors push or pull the bodies inside their areas
//   3. MovePosition / MoveRotation requests become velocities
//   4. the Box2D step
//   5. every enabled dynamic and kinematic body writes its pose into its transform, parents
//      before children, so a child body's local pose is taken against its parent's new pose
//   6. move requests are cleared: a kinematic body moved by them stops; frozen axes are held
//   7. collision and trigger reports gathered during the step (and exits caused by code since
//      the last step) are delivered in the order Box2D reported them, then OnTriggerStay2D for
//      every trigger pair still overlapping
//
// Reports. Box2D callbacks only record; hooks are called after the step, so a handler may
// destroy, move, enable or disable anything. OnCollisionEnter2D comes once when two solid
// colliders start touching (a collider made of several shapes counts once per pair) and
// OnCollisionExit2D when the last of their shapes stop; triggers get OnTriggerEnter2D / Stay /
// Exit the same way, with the other collider. A Collision2D names the other side's body object
// (its collider's object when it has no body); its contacts are the world points and normals
// (pointing from the other collider to this one) of the first touch, and its relative velocity
// is the other body's velocity minus this one's going into that step, before the solver; on
// exit there are no contacts. Both sides are told, on the components of the
// collider's object and, when the body sits on another object, of the body's object; only
// enabled components of active objects that are not being destroyed receive them. At least one
// side must be a dynamic body. A collider that is disabled, or whose object is deactivated,
// leaves the simulation at once and its pairs get their exits with the next delivery; enabled
// again, everything it overlaps enters again. When it leaves because it is destroyed the exits
// are delivered at once, while both colliders still exist. Reports whose collider has been
// freed meanwhile are dropped. Layers come from the collider's object and are filtered through
// a 32 x 32 matrix (all pairs collide by default).
//
// Moves. MovePosition / MoveRotation on a dynamic body set the velocity that lands it on the
// target at the end of the next step, with that step's gravity and damping taken into account
// (the last request of a step wins; forces added in the same step are not compensated). After
// the step it keeps the velocity the solver left it, so a hand led along carries momentum that
// a hit can measure. A kinematic body moves the same way and stops after the step; a static
// body is teleported. MoveRotation turns the short way round. Box2D caps any body's motion in
// one step at 2 m and a quarter turn, so a move further than that arrives over several steps.
//
// Freezing. FreezeRotation fixes the body's rotation. Frozen position axes pin the body with a
// joint to a hidden static anchor (a wheel joint for one axis, a revolute joint for both), and
// after each step any residue the solver left on a frozen axis is taken out, so a pinned body
// with a jointed ragdoll hanging from it stays exactly where it is. Contacts are never
// churned by freezing: the body type does not change. Releasing frees the body at once with
// zero velocity on the axes that were frozen.
//
// Objects. An inactive object's body and colliders take no part; when code sets the transform
// of a body's object or of any ancestor, the body is teleported there and keeps its velocity.
// Collider geometry is given in its object's space, scale included, and follows run-time
// changes of scale, offset and size from the next step on; a change that keeps the same kinds
// of shapes reshapes them in place, so pairs that still touch do not exit and enter again.
// A body's mass is the explicit Rigidbody2D mass; collider densities only spread it (centre of
// mass, inertia). Angles are degrees, torques newton metres.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/physics/PhysicsTypes.h"

namespace vf {

class Runtime;

class PhysicsWorld final : public Subsystem {
public:
    struct Impl;

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The runtime's world, created and added to it on first use.
    static PhysicsWorld& Of(Runtime& runtime);

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    int velocityIterations() const;
    void SetVelocityIterations(int iterations);
    int positionIterations() const;
    void SetPositionIterations(int iterations);

    // Layer collision matrix; symmetric, for layers 0-31.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Whether a ray or line that starts inside a collider hits it at its start (default true).
    bool queriesStartInColliders() const;
    void SetQueriesStartInColliders(bool value);

    // Queries skip triggers unless hitTriggers is set, and colliders whose layer is not in the mask.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = kAllLayers,
                                              bool hitTriggers = false);
    // The nearest hit along direction within distance.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e5f, uint32_t layerMask = kAllLayers,
                         bool hitTriggers = false);
    // Every collider the segment crosses, nearest first, each once.
    std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask = kAllLayers,
                                          bool hitTriggers = false);

    void FixedStep(float dt) override;

    // Applies pending collider, body and joint changes now; done before every step and query.
    void SyncPending();

    // Wall-clock seconds spent inside Box2D's own step (4. above) since the world was made: lets
    // the simulator and the benchmarks set a whole game step against the bare physics.
    double box2dSeconds() const;
    // Bodies in the world, enabled or not: what a long run checks to see nothing is left behind.
    int bodyCount() const;

    // Internal: the Box2D side, for the physics components.
    Impl& impl() { return *impl_; }

private:
    std::vector<Collider2D*> CircleOverlaps(Vector2 center, float radius, uint32_t layerMask, bool hitTriggers,
                                            bool firstOnly);
    std::unique_ptr<Impl> impl_;
};

} // namespace vf
