/*
 * Builds the catalogue's weapons under a fighter's holder. BuildAll creates one child per entry;
 * BuildBody gives it a rigid body, puts it in the hand, adds the parts through BuildPart and
 * hinges it to the hand, after which the skill is attached. The catalogue holds fighter 1's
 * version, so each step that uses a position or an angle turns it round for fighter 2. The order
 * matters: the weapon must be in the hand's pose before the hinge joins the two bodies.
 */
#include "weapons/build/WeaponFactory.h"

#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/build/WeaponBehaviours.h"
#include "weapons/build/WeaponCatalog.h"
#include "weapons/build/WeaponGrip.h"

namespace vf {
namespace {

// Over the hand's fill and its elbow piece, under the face.
constexpr int kOverHandOrder = 3;
constexpr const char* kHurtingTag = "arme";

Collider2D* AddCollider(GameObject* go, const WeaponCollider& c) {
    switch (c.shape) {
    case WeaponColliderShape::Box: {
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(c.size);
        box->SetOffset(c.center);
        return box;
    }
    case WeaponColliderShape::Circle: {
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(c.radius);
        circle->SetOffset(c.center);
        return circle;
    }
    case WeaponColliderShape::Capsule: {
        auto* capsule = go->AddComponent<CapsuleCollider2D>();
        // `from` and `to` are the centres of the round ends, so the full length is their distance
        // plus a radius at each end. From (0, 0) to (2, 0) with radius 0.5 gives a horizontal
        // capsule of size (3, 1) centred on (1, 0). With equal points the size is the diameter
        // both ways.
        Vector2 span{std::fabs(c.to.x - c.from.x), std::fabs(c.to.y - c.from.y)};
        bool horizontal = span.x >= span.y;
        capsule->SetDirection(horizontal ? CapsuleDirection2D::Horizontal : CapsuleDirection2D::Vertical);
        capsule->SetSize(horizontal ? Vector2{span.x + 2 * c.radius, 2 * c.radius}
                                    : Vector2{2 * c.radius, span.y + 2 * c.radius});
        capsule->SetOffset((c.from + c.to) * 0.5f);
        return capsule;
    }
    case WeaponColliderShape::Polygon: {
        auto* polygon = go->AddComponent<PolygonCollider2D>();
        polygon->SetPoints(c.points);
        return polygon;
    }
    }
    return nullptr;
}

void BuildPart(const WeaponPart& part, const WeaponMount& mount, Transform* weapon) {
    GameObject* go = GameObject::Create(part.name, weapon);
    go->SetLayer(part.hurts ? mount.layer : mount.secondLayer);
    if (part.hurts) go->SetTag(kHurtingTag);
    // The outline is mirrored in its data, while the sprite below keeps the shared drawing and is
    // flipped by a flag, so both fighters can use the same look.
    Collider2D* collider = AddCollider(go, mount.playerTwo ? part.collider.Mirrored() : part.collider);
    collider->SetDensity(part.density);

    auto* sprite = go->AddComponent<SpriteRenderer>();
    // Square on purpose: FromLayers scales both axes by the look's longer side, so separate width
    // and height would stretch the drawing.
    sprite->SetDrawing(part.look.drawing, {part.look.size, part.look.size});
    sprite->offset = part.look.center;
    sprite->flipX = mount.playerTwo;
    sprite->sortingLayerOrder = mount.sortingLayerOrder;
    sprite->sortingOrder = mount.sortingOrder + (part.overHand ? kOverHandOrder : 0);
}

void BuildBody(const WeaponDefinition& weapon, const WeaponMount& mount, GameObject* go) {
    const bool two = mount.playerTwo;
    const Vector2 grip = two ? Vector2{-weapon.grip.x, weapon.grip.y} : weapon.grip;
    go->SetLayer(mount.layer);

    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(weapon.mass);
    body->SetLinearDrag(weapon.linearDrag);
    body->SetAngularDrag(weapon.angularDrag);
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    body->SetSleepingAllowed(false);

    auto* holder = go->AddComponent<WeaponGrip>();
    // PlaceInHand reads these three fields, and without a hand it does nothing, so they are filled
    // before the call.
    holder->hand = mount.hand;
    holder->gripOnHand = mount.gripOnHand;
    holder->grip = grip;
    holder->PlaceInHand();

    for (const WeaponPart& part : weapon.parts) BuildPart(part, mount, go->transform());

    // The joint measures the hand relative to the weapon: the opposite of the weapon-in-hand
    // limits, which the mirror turns back again.
    auto* hinge = go->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(mount.hand);
    // Both anchors name the same world point now that PlaceInHand has run, so the hinge has no gap
    // to close.
    hinge->SetAnchor(grip);
    hinge->SetConnectedAnchor(mount.gripOnHand);
    hinge->SetUseLimits(true);
    // Limits of [-30, 45] become [-45, 30] for fighter 1. For fighter 2 the mirror image turns
    // [-45, 30] in the hand, and the opposite of that is [-30, 45] again, the values as written.
    hinge->SetLimits(two ? JointAngleLimits2D{weapon.limits.x, weapon.limits.y}
                         : JointAngleLimits2D{-weapon.limits.y, -weapon.limits.x});
}

} // namespace

void WeaponFactory::BuildAll(const WeaponMount& mount) {
    if (!mount.holder || !mount.hand) {
        Log::Error("WeaponFactory: the weapon mount needs a holder and a hand");
        return;
    }
    BuildScope scope;
    for (const WeaponDefinition& weapon : WeaponCatalog::All()) {
        // The random entry gets its empty object too, so a child's place in the holder matches its
        // catalogue index.
        GameObject* go = GameObject::Create(weapon.id, mount.holder);
        if (!weapon.empty) {
            BuildBody(weapon, mount, go);
            // Comes after BuildBody so that the attach function receives a weapon with its body,
            // parts and hinge in place.
            WeaponBehaviours::Attach(weapon.id, go, mount);
        }
        go->SetActive(false);
    }
}

} // namespace vf
