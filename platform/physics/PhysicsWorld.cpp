/*
 * Owns the Box2D world and drives a step in a fixed order: pending colliders and joints are
 * synced, effectors and move requests applied, the world advanced, poses written to the
 * transforms, and queued deliveries made last. Queries call the same SyncPending, so they too see
 * components added since the last step. Bodies are kept sorted by hierarchy depth so that parents
 * are written before their children. Layer rules live in a symmetric table of masks, read whenever
 * Box2D asks whether two fixtures may collide.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// A root has depth 0, its child 1, and so on.
int DepthOf(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

} // namespace

PhysicsWorld::Impl::Impl(Runtime& rt) : runtime(rt), world(b2Vec2(0.0f, -9.81f)) {
    // Every layer collides with every other until IgnoreLayerCollision clears a pair.
    std::fill(std::begin(collideMask), std::end(collideMask), kAllLayers);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    // A static body at the origin, without user data, that stands for the world in joints with no
    // connected body.
    b2BodyDef def;
    def.type = b2_staticBody;
    anchor = world.CreateBody(&def);
    pending.reserve(64);
    delivering.reserve(64);
    stays.reserve(16);
    scratch[0].contacts.reserve(b2_maxManifoldPoints);
    scratch[1].contacts.reserve(b2_maxManifoldPoints);
}

PhysicsWorld::Impl::~Impl() {
    // The world goes first, without callbacks; the components were all released before.
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

bool PhysicsWorld::Impl::CanCollide(const Collider2D* a, const Collider2D* b) const {
    int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
    // One lookup is enough because the table is symmetric: bit 5 of mask 3 always equals bit 3 of
    // mask 5.
    return (collideMask[la] >> lb) & 1u;
}

// Overrides Box2D's default filter, so the fixtures' category, mask and group bits play no part.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) { return CanCollide(ColliderOf(a), ColliderOf(b)); }

// Box2D calls this for joints that go because one of their bodies is destroyed. Joint2D::Create
// stores the component in the user data; a joint without one is taken for a pin, whose owner is
// found through body B.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
    if (owner) owner->ForgetJoint();
    else if (auto* pinnedBody = reinterpret_cast<Rigidbody2D*>(joint->GetBodyB()->GetUserData().pointer))
        pinnedBody->ForgetPin();
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* fixture) {
    // Colliders take their fixtures off before a body goes; one left here is a bookkeeping fault.
    if (Collider2D* c = ColliderOf(fixture)) {
        Log::Error("Physics: a fixture of '" + c->name() + "' went with its body");
        // The fixture is about to be freed, so the collider must not keep its handle.
        std::erase(c->link().fixtures, ToHandle(fixture));
    }
}

void PhysicsWorld::Impl::RegisterBody(Rigidbody2D* rb) {
    // The growing serial keeps bodies of equal depth in the order they were registered.
    bodies.push_back({rb, nextSerial++, DepthOf(rb->transform()), {}, 0, false});
    resort = true;
}

// Has to clear all three lists, since bodies and pinned hold plain pointers that a later step
// would follow.
void PhysicsWorld::Impl::UnregisterBody(Rigidbody2D* rb) {
    std::erase_if(bodies, [rb](const BodyEntry& e) { return e.rb == rb; });
    std::erase(pinned, rb);
    std::erase_if(movers, [rb](const Ref<Rigidbody2D>& m) { return m.Get() == rb; });
}

void PhysicsWorld::Impl::SortBodiesIfNeeded() {
    // Depths are measured again only on request, and the list is sorted again only if one has
    // changed.
    if (depthCheck) {
        depthCheck = false;
        for (BodyEntry& e : bodies) {
            int depth = DepthOf(e.rb->transform());
            if (depth != e.depth) {
                e.depth = depth;
                resort = true;
            }
        }
    }
    if (!resort) return;
    resort = false;
    // Insertion sort: stable, in place, and the list is nearly sorted already.
    for (size_t i = 1; i < bodies.size(); ++i) {
        // Depths 0, 2, 1 become 0, 1, 2 by shifting one entry. Equal depths fall back on the
        // serial, so the result does not depend on the previous order.
        BodyEntry e = bodies[i];
        size_t j = i;
        for (; j > 0 && (bodies[j - 1].depth > e.depth ||
                         (bodies[j - 1].depth == e.depth && bodies[j - 1].serial > e.serial));
             --j)
            bodies[j] = bodies[j - 1];
        bodies[j] = e;
    }
}

void PhysicsWorld::Impl::WriteBodyPoses() {
    for (BodyEntry& e : bodies) {
        b2Body* b = ToB2(e.rb->body());
        // The simulation does not move disabled or static bodies, so their transforms are left
        // alone.
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        const b2Vec2& p = b->GetPosition();
        float angle = b->GetAngle();
        Transform* t = e.rb->transform();
        // A root whose body has not moved keeps its pose; a child is written anyway, as its
        // parent may have moved.
        if (e.written && !t->parent() && p == e.lastPosition && angle == e.lastAngle) continue;
        // The parent comes earlier in the list and already has its new pose. Written the other way
        // round, the parent's move would carry the child away from its body.
        t->SetWorldPoseFromPhysics(ToVector(p), angle * kRad2Deg);
        e.lastPosition = p;
        e.lastAngle = angle;
        e.written = true;
    }
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

PhysicsWorld::~PhysicsWorld() = default;

// The runtime owns the world, which is created the first time it is asked for.
PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (auto* world = runtime.Get<PhysicsWorld>()) return *world;
    return runtime.Add(std::make_unique<PhysicsWorld>(runtime));
}

Vector2 PhysicsWorld::gravity() const { return ToVector(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }
int PhysicsWorld::velocityIterations() const { return impl_->velocityIterations; }
// At least one iteration is kept, as with the position iterations below.
void PhysicsWorld::SetVelocityIterations(int iterations) { impl_->velocityIterations = std::max(1, iterations); }
int PhysicsWorld::positionIterations() const { return impl_->positionIterations; }
void PhysicsWorld::SetPositionIterations(int iterations) { impl_->positionIterations = std::max(1, iterations); }
bool PhysicsWorld::queriesStartInColliders() const { return impl_->queriesStartInColliders; }
void PhysicsWorld::SetQueriesStartInColliders(bool value) { impl_->queriesStartInColliders = value; }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Warning("Physics: IgnoreLayerCollision(" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                     ") names a layer outside 0-31");
        return;
    }
    uint32_t& ab = impl_->collideMask[layerA];
    uint32_t& ba = impl_->collideMask[layerB];
    bool collides = !ignore;
    // A pair already in the wanted state returns here and spares the walk over all fixtures.
    if (((ab >> layerB) & 1u) == static_cast<uint32_t>(collides)) return;
    if (collides) {
        ab |= 1u << layerB;
        ba |= 1u << layerA;
    } else {
        // Ignoring layers 3 and 5 clears bit 5 in mask 3 and bit 3 in mask 5. Both sides must
        // change together, as CanCollide reads only one of them.
        ab &= ~(1u << layerB);
        ba &= ~(1u << layerA);
    }
    // Existing contacts are filtered again and new pairs looked for on the next step.
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            int layer = ColliderOf(f)->gameObject()->layer();
            if (layer == layerA || layer == layerB) f->Refilter();
        }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // An invalid layer is reported as not ignored, and the check also keeps the index and shift in
    // range.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return ((impl_->collideMask[layerA] >> layerB) & 1u) == 0;
}

// Brings the Box2D world up to date with the components. With nothing pending it only checks the
// joints' scales, so repeated calls are cheap.
void PhysicsWorld::SyncPending() {
    Impl& w = *impl_;
    w.SortBodiesIfNeeded();
    // Walked by index because syncing may append to the list, which would invalidate iterators;
    // entries added meanwhile are handled in the same pass. A reference to a component that is
    // gone yields null and is skipped.
    for (size_t i = 0; i < w.pendingColliders.size(); ++i)
        if (Collider2D* c = w.pendingColliders[i].Get()) w.SyncCollider(c);
    w.pendingColliders.clear();
    // Joints already in the world are checked before new ones are made, as a new joint records the
    // current scales itself.
    for (size_t i = 0; i < w.joints.size(); ++i) w.joints[i]->RebuildIfRescaled();
    for (size_t i = 0; i < w.pendingJoints.size(); ++i)
        if (Joint2D* joint = w.pendingJoints[i].Get()) joint->Create();
    w.pendingJoints.clear();
}

double PhysicsWorld::box2dSeconds() const { return impl_->box2dSeconds; }

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }

void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *impl_;
    SyncPending();
    w.ApplyEffectors();
    // Requests are applied before the step so that it carries them out; the list is kept until
    // FinishMoveRequest has run for the same bodies.
    for (auto& ref : w.movers)
        if (Rigidbody2D* rb = ref.Get()) rb->ApplyMoveRequest(dt);

    const auto start = std::chrono::steady_clock::now();
    w.world.Step(dt, w.velocityIterations, w.positionIterations);
    // Adds up the time spent in Box2D's step alone, without syncing or deliveries.
    w.box2dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Comes before the poses are written, so the transforms receive the corrected positions.
    for (Rigidbody2D* rb : w.pinned) rb->HoldFrozenAxes();
    w.WriteBodyPoses();
    for (auto& ref : w.movers)
        if (Rigidbody2D* rb = ref.Get()) rb->FinishMoveRequest();
    w.movers.clear();

    // Box2D's world is locked during Step and bodies cannot be created or destroyed then.
    // Deliveries wait until the step is over and the transforms are current.
    w.DeliverPending();
    w.DeliverStays();
}

} // namespace vf
