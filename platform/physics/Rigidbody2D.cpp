/*
 * Wraps one Box2D body behind the component and keeps the settings on the component, so they can
 * be given before the body exists and are copied in when EnsureBody creates it. Calls that need a
 * live body, such as forces and velocities, create it on demand, while getters fall back to plain
 * values. Mass, constraints and the pin joint depend on one another: changes to the body type or
 * to frozen rotation reset Box2D's mass data, so ApplyMass follows them. Move requests are stored,
 * turned into velocities by ApplyMoveRequest and cleared by FinishMoveRequest after the step.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Vec2 Rotate(float radians, b2Vec2 v) { return b2Mul(b2Rot(radians), v); }

// Mass data of a polygon with its rounding (a capsule's thin core grown by its radius), which Box2D
// leaves out: the core, a strip along each side and a circle sector at each corner.
b2MassData RoundedPolygonMass(const b2PolygonShape& shape, float density) {
    b2PolygonShape core = shape;
    core.m_radius = 0;
    b2MassData total;
    core.ComputeMass(&total, density);
    // Centres are summed weighted by mass and divided once at the end, while total.I is kept about
    // the body origin throughout, so the parts can simply be added.
    b2Vec2 weighted = total.mass * total.center;
    const float r = shape.m_radius;
    const int n = shape.m_count;
    for (int i = 0; i < n; ++i) {
        const b2Vec2 v = shape.m_vertices[i];
        const b2Vec2 w = shape.m_vertices[(i + 1) % n];
        const b2Vec2 normal = shape.m_normals[i];
        const float length = b2Distance(v, w);
        // The strip outside side i.
        const float strip = density * length * r;
        const b2Vec2 stripCenter = 0.5f * (v + w) + 0.5f * r * normal;
        total.mass += strip;
        weighted += strip * stripCenter;
        // The strip is a rectangle of length by r: its inertia about its own centre, then the
        // parallel axis term that moves it to the body origin.
        total.I += strip * (length * length + r * r) / 12.0f + strip * b2Dot(stripCenter, stripCenter);
        // The sector at corner w, between the normals of sides i and i + 1.
        const b2Vec2 nextNormal = shape.m_normals[(i + 1) % n];
        // The angle between the two outward normals is how far the outline turns at this corner, a
        // quarter turn for a square. Sides in one line turn by 0 and have no sector; skipping them
        // also avoids dividing by the angle below.
        const float angle = std::atan2(b2Cross(normal, nextNormal), b2Dot(normal, nextNormal));
        if (angle <= 0) continue;
        const float sector = density * 0.5f * angle * r * r;
        b2Vec2 bisector = normal + nextNormal;
        bisector.Normalize();
        // Distance from the corner to the sector's centroid. For a quarter circle with r = 1 it is
        // 4 * 0.707 / (3 * 1.571), about 0.6.
        const float reach = 4.0f * r * std::sin(0.5f * angle) / (3.0f * angle);
        const b2Vec2 sectorCenter = w + reach * bisector;
        total.mass += sector;
        weighted += sector * sectorCenter;
        // About the corner a sector has inertia m r r / 2. Taking off m * reach * reach moves that
        // to the centroid, and the last term moves it on to the body origin.
        total.I += sector * (0.5f * r * r - reach * reach) + sector * b2Dot(sectorCenter, sectorCenter);
    }
    // With density 0 there is no mass to divide by, so the centre stays at the origin.
    total.center = total.mass > 0 ? (1.0f / total.mass) * weighted : b2Vec2_zero;
    return total;
}

// A fixture's mass data about the body origin, roundings included.
b2MassData FixtureMass(const b2Fixture* f) {
    const b2Shape* shape = f->GetShape();
    // Ordinary polygons carry Box2D's thin skin as their radius and keep its own mass; only a
    // clearly larger radius counts as real rounding.
    if (shape->GetType() == b2Shape::e_polygon && shape->m_radius > b2_polygonRadius * 1.5f)
        return RoundedPolygonMass(*static_cast<const b2PolygonShape*>(shape), f->GetDensity());
    b2MassData data;
    f->GetMassData(&data);
    return data;
}

} // namespace

// Later calls return the existing body, so any method may call this first, even before Awake has
// run.
PhysicsBody* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    world_ = &PhysicsWorld::Of(Runtime::Current());
    PhysicsWorld::Impl& w = world_->impl();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = ToB2(transform()->position().xy());
    def.angle = transform()->eulerZ() * kDeg2Rad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.fixedRotation = HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    // A body made early for an inactive object starts disabled and joins the simulation in
    // OnEnable.
    def.enabled = isActiveAndEnabled();
    def.allowSleep = sleepingAllowed_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = ToHandle(w.world.CreateBody(&def));
    w.RegisterBody(this);
    ApplyMass();
    // None as the previous set means no axis is treated as just released.
    ApplyConstraints(RigidbodyConstraints2D::None);
    // Colliders below that ride on another body, or on their own, move over to this one.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        if (c->world()) w.QueueCollider(c);
    return body_;
}

void Rigidbody2D::Awake() {
    EnsureBody();
    WatchTransform();
}

void Rigidbody2D::OnEnable() {
    b2Body* b = ToB2(EnsureBody());
    // A body that EnsureBody has just created may be enabled already, at the transform's pose.
    // Otherwise enabling comes before the teleport, which wakes only enabled bodies.
    if (b->IsEnabled()) return;
    b->SetEnabled(true);
    TeleportToTransform();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Disabling destroys the body's contacts, and Box2D reports the ends of touching ones during
    // this call. The delivery therefore has to follow it.
    ToB2(body_)->SetEnabled(false);
    world_->impl().DeliverIfLeaving(IsDestroyRequested());
}

void Rigidbody2D::OnDestroy() { ReleaseBody(); }

void Rigidbody2D::OnRelease() { ReleaseBody(); }

// Reached from both OnDestroy and OnRelease; the null check turns the second call into a no-op.
// The loop runs over a copy of attached_, so changes to that list cannot upset it.
void Rigidbody2D::ReleaseBody() {
    if (!body_) return;
    PhysicsWorld::Impl& w = world_->impl();
    // Colliders leave first, so each pair gets its exit and nothing goes with the body unseen.
    std::vector<Collider2D*> colliders = attached_;
    for (Collider2D* c : colliders) {
        w.RemoveFixtures(c);
        // Colliders that outlive the body are queued, so the next sync can place them without it.
        if (!c->IsDestroyRequested()) w.QueueCollider(c);
    }
    // Destroying the body would take its joints along and leave pin_ dangling, so the pin goes
    // first.
    if (pin_) w.world.DestroyJoint(ToB2(pin_));
    pin_ = nullptr;
    w.UnregisterBody(this);
    w.world.DestroyBody(ToB2(body_));
    body_ = nullptr;
    w.DeliverIfLeaving(IsDestroyRequested());
}

void Rigidbody2D::OnTransformMoved() {
    if (!body_) return;
    world_->impl().depthCheck = true;
    TeleportToTransform();
}

void Rigidbody2D::TeleportToTransform() {
    b2Body* b = ToB2(body_);
    b->SetTransform(ToB2(transform()->position().xy()), transform()->eulerZ() * kDeg2Rad);
    // The pin holds the body to a fixed world point. Without rebuilding it here the joint would
    // drag the body back to the old place.
    if (pin_) ApplyConstraints(constraints_);
    if (b->IsEnabled()) b->SetAwake(true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    // SetType makes Box2D recompute mass from the fixtures, which would lose the explicit mass.
    // The constraints follow because only dynamic bodies have a pin.
    ToB2(body_)->SetType(ToB2(type));
    ApplyMass();
    ApplyConstraints(constraints_);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated test so that NaN is refused too.
    if (!(mass > 0)) {
        Log::Warning("Rigidbody2D on '" + name() + "': mass " + std::to_string(mass) + " must be above 0");
        return;
    }
    mass_ = mass;
    ApplyMass();
}

// Sums the fixtures' mass data, then scales the result to mass_. It has to run again whenever
// Box2D resets the mass or the fixtures change; without a dynamic body it does nothing, and mass_
// waits in the field.
void Rigidbody2D::ApplyMass() {
    b2Body* b = ToB2(body_);
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D's own mass from the fixtures' densities, scaled to the explicit mass.
    float m = 0, inertiaAtOrigin = 0;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() == 0) continue;
        const b2MassData fd = FixtureMass(f);
        m += fd.mass;
        center += fd.mass * fd.center;
        inertiaAtOrigin += fd.I;
    }
    b2MassData data;
    data.mass = mass_;
    if (m > 0) {
        center *= 1.0f / m;
        float aboutCenter = inertiaAtOrigin - m * b2Dot(center, center);
        data.center = center;
        // Box2D expects inertia about the body origin, so only the part about the centre is scaled
        // and the offset is added back with the new mass. Fixtures of mass 2 centred at (1, 0)
        // with inertia 3 at the origin have 1 about the centre; for mass_ 10 that gives 1 * 5 + 10
        // * 1 = 15.
        data.I = aboutCenter * (mass_ / m) + mass_ * b2Dot(center, center);
    } else {
        // No shape with area: the body does not turn from forces.
        data.center.SetZero();
        data.I = 0;
    }
    b->SetMassData(&data);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) ToB2(body_)->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) ToB2(body_)->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) ToB2(body_)->SetGravityScale(scale);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    if (body_) ToB2(body_)->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    if (constraints == constraints_) return;
    RigidbodyConstraints2D previous = constraints_;
    constraints_ = constraints;
    if (body_) ApplyConstraints(previous);
}

// Rebuilds the pin at the body's present position. previous holds the axes frozen before the call,
// so that released ones also start from rest; callers that only refresh the pin pass constraints_
// itself.
void Rigidbody2D::ApplyConstraints(RigidbodyConstraints2D previous) {
    PhysicsWorld::Impl& w = world_->impl();
    b2Body* b = ToB2(body_);
    bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    bool freezeRotation = HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    if (b->IsFixedRotation() != freezeRotation) {
        b->SetFixedRotation(freezeRotation); // resets the mass data
        ApplyMass();
    }
    if (pin_) w.world.DestroyJoint(ToB2(pin_));
    pin_ = nullptr;
    std::erase(w.pinned, this);

    // Axes that were frozen start from rest.
    b2Vec2 v = b->GetLinearVelocity();
    if (freezeX || HasFlag(previous, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (freezeY || HasFlag(previous, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    if (b->GetType() == b2_dynamicBody) b->SetLinearVelocity(v);
    if (freezeRotation || HasFlag(previous, RigidbodyConstraints2D::FreezeRotation)) b->SetAngularVelocity(0);
    if (b->IsEnabled() && b->GetType() != b2_staticBody) b->SetAwake(true);

    // The solver does not push static or kinematic bodies, so they need no pin.
    if (b->GetType() != b2_dynamicBody || (!freezeX && !freezeY)) return;
    pinnedAt_ = ToVector(b->GetPosition());
    b2Joint* joint;
    // Both joint kinds leave the body free to turn about the pin; freezing rotation is left to the
    // fixed rotation flag above.
    if (freezeX && freezeY) {
        b2RevoluteJointDef def;
        def.Initialize(w.anchor, b, b->GetPosition());
        joint = w.world.CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        // The free axis: a body frozen on x slides only along y, and the other way round.
        def.Initialize(w.anchor, b, b->GetPosition(), freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        // The wheel joint has a spring along its free axis. Zero stiffness and damping let the
        // body slide there without resistance.
        def.stiffness = 0;
        def.damping = 0;
        joint = w.world.CreateJoint(&def);
    }
    pin_ = ToHandle(joint);
    w.pinned.push_back(this);
}

// Needs an existing body. With x frozen at 2 and the step ending at x = 2.0003, x returns to 2 and
// its speed to 0, while y keeps what the solver gave it.
void Rigidbody2D::HoldFrozenAxes() {
    b2Body* b = ToB2(body_);
    if (!b->IsEnabled()) return;
    b2Vec2 p = b->GetPosition();
    b2Vec2 v = b->GetLinearVelocity();
    bool moved = false;
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX)) {
        moved |= p.x != pinnedAt_.x;
        p.x = pinnedAt_.x;
        v.x = 0;
    }
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY)) {
        moved |= p.y != pinnedAt_.y;
        p.y = pinnedAt_.y;
        v.y = 0;
    }
    // SetTransform also updates the fixtures in the broad phase, so it is left out when nothing
    // drifted.
    if (moved) b->SetTransform(p, b->GetAngle());
    b->SetLinearVelocity(v);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? ToVector(ToB2(body_)->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 velocity) { ToB2(EnsureBody())->SetLinearVelocity(ToB2(velocity)); }

float Rigidbody2D::angularVelocity() const { return body_ ? ToB2(body_)->GetAngularVelocity() * kRad2Deg : 0; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    ToB2(EnsureBody())->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vector2 Rigidbody2D::position() const {
    return body_ ? ToVector(ToB2(body_)->GetPosition()) : transform()->position().xy();
}

float Rigidbody2D::rotation() const { return body_ ? ToB2(body_)->GetAngle() * kRad2Deg : transform()->eulerZ(); }

void Rigidbody2D::SetPosition(Vector2 position) {
    b2Body* b = ToB2(EnsureBody());
    b->SetTransform(ToB2(position), b->GetAngle());
    transform()->SetWorldPoseFromPhysics(position, b->GetAngle() * kRad2Deg);
    // Rebuilding the pin moves pinnedAt_ along; otherwise HoldFrozenAxes would put the body back
    // after the next step.
    if (pin_) ApplyConstraints(constraints_);
}

void Rigidbody2D::SetRotation(float degrees) {
    b2Body* b = ToB2(EnsureBody());
    b->SetTransform(b->GetPosition(), degrees * kDeg2Rad);
    transform()->SetWorldPoseFromPhysics(ToVector(b->GetPosition()), degrees);
}

// The flag keeps the body in the movers list once, even when position and rotation are both
// requested or a target is replaced before the step.
void Rigidbody2D::QueueMove() {
    EnsureBody();
    if (moveQueued_) return;
    moveQueued_ = true;
    world_->impl().QueueMove(this);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    moveTarget_ = position;
    movePending_ = true;
    QueueMove();
}

void Rigidbody2D::MoveRotation(float degrees) {
    rotateTarget_ = degrees;
    rotatePending_ = true;
    QueueMove();
}

// Leaves the request flags set, since FinishMoveRequest still reads them after the step. A
// disabled body is skipped.
void Rigidbody2D::ApplyMoveRequest(float dt) {
    b2Body* b = ToB2(body_);
    if (!b || !b->IsEnabled()) return;
    if (b->GetType() == b2_staticBody) {
        b2Vec2 p = movePending_ ? ToB2(moveTarget_) : b->GetPosition();
        float angle = rotatePending_ ? rotateTarget_ * kDeg2Rad : b->GetAngle();
        b->SetTransform(p, angle);
        transform()->SetWorldPoseFromPhysics(ToVector(p), angle * kRad2Deg);
        return;
    }
    bool dynamic = b->GetType() == b2_dynamicBody;
    float angle = b->GetAngle();
    // Box2D integrates v' = (v + h g s) / (1 + h c) and then x' = x + h v'; solve for v.
    float angularKeep = dynamic ? 1.0f + dt * b->GetAngularDamping() : 1.0f;
    float endAngle;
    if (rotatePending_ && !b->IsFixedRotation()) {
        // From 350 to 10 degrees the difference is 20, not -340. With dt 0.02 that is 1000 degrees
        // per second, or 1010 with angular damping 0.5, which the step then reduces to 1000.
        endAngle = angle + Mathf::DeltaAngle(angle * kRad2Deg, rotateTarget_) * kDeg2Rad;
        b->SetAngularVelocity((endAngle - angle) / dt * angularKeep);
    } else {
        // Without a usable rotation request, the present spin predicts the angle at the end of the
        // step, which the position part needs.
        endAngle = angle + dt * b->GetAngularVelocity() / angularKeep;
    }
    if (movePending_) {
        // The target is for the body's origin, but Box2D's linear velocity belongs to the centre
        // of mass. For target (3, 0), local centre (1, 0) and an end angle of 90 degrees, the
        // centre has to reach (3, 1).
        b2Vec2 endCenter = ToB2(moveTarget_) + Rotate(endAngle, b->GetLocalCenter());
        b2Vec2 v = (1.0f / dt) * (endCenter - b->GetWorldCenter());
        if (dynamic) {
            // Moving 0.1 m along x in 0.02 s needs 5 m/s; with damping 1 it is set to 5.1, and the
            // step divides by 1.02. Gravity of -10 adds 0.2 to y, which the step takes away again.
            v *= 1.0f + dt * b->GetLinearDamping();
            v -= dt * b->GetGravityScale() * b->GetWorld()->GetGravity();
        }
        b->SetLinearVelocity(v);
    }
    // Setting a zero velocity does not wake a body in Box2D, so it is woken explicitly.
    b->SetAwake(true);
}

void Rigidbody2D::FinishMoveRequest() {
    b2Body* b = ToB2(body_);
    // Nothing slows a kinematic body, so it would coast on past its target. Only the parts that
    // were requested are stopped, and a velocity set by other code survives.
    if (b && b->GetType() == b2_kinematicBody) {
        if (movePending_) b->SetLinearVelocity(b2Vec2(0, 0));
        if (rotatePending_) b->SetAngularVelocity(0);
    }
    movePending_ = rotatePending_ = moveQueued_ = false;
}

// An impulse changes the velocity at once, a force acts over the next step. On 2 kg an impulse of
// 10 gives 5 m/s, while a force of 10 over 0.02 s gives 0.1 m/s.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = ToB2(EnsureBody());
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
    b2Body* b = ToB2(EnsureBody());
    AddForce(ToVector(b->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    b2Body* b = ToB2(EnsureBody());
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = ToB2(EnsureBody());
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) ToB2(body_)->SetSleepingAllowed(allowed);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !ToB2(body_)->IsAwake(); }
void Rigidbody2D::WakeUp() { ToB2(EnsureBody())->SetAwake(true); }
// Box2D also clears the velocities and the gathered forces of a body put to sleep this way.
void Rigidbody2D::Sleep() { ToB2(EnsureBody())->SetAwake(false); }

// Goes from world to body space; GetRelativePoint is the way back.
Vector2 Rigidbody2D::GetPoint(Vector2 worldPoint) const {
    return body_ ? ToVector(ToB2(body_)->GetLocalPoint(ToB2(worldPoint))) : worldPoint;
}

Vector2 Rigidbody2D::GetRelativePoint(Vector2 localPoint) const {
    return body_ ? ToVector(ToB2(body_)->GetWorldPoint(ToB2(localPoint))) : localPoint;
}

// Applies the body's rotation only, so its position has no effect on the result.
Vector2 Rigidbody2D::GetRelativeVector(Vector2 localVector) const {
    return body_ ? ToVector(ToB2(body_)->GetWorldVector(ToB2(localVector))) : localVector;
}

Vector2 Rigidbody2D::centerOfMass() const { return body_ ? ToVector(ToB2(body_)->GetLocalCenter()) : Vector2{}; }

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? ToVector(ToB2(body_)->GetWorldCenter()) : transform()->position().xy();
}

// Measured about the body origin, not the centre of mass.
float Rigidbody2D::inertia() const { return body_ ? ToB2(body_)->GetInertia() : 0; }

const std::vector<Collider2D*>& Rigidbody2D::attachedColliders() {
    // Applies queued collider changes first, so the list includes colliders still waiting for
    // their fixtures. The reference is to the live list, which changes as colliders attach and
    // leave.
    if (world_) world_->SyncPending();
    return attached_;
}

} // namespace vf
