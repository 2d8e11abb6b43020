/*
 * Builds in code the objects that the lunge weapons' skills use: a head trigger, a rock, a shock
 * wave, a trail, a blast, a second glove and a flying fist. Each function creates one object,
 * gives it its components and returns it for the caller to connect to a weapon. Placements passed
 * in for the trigger and the trail go through Side, which mirrors them for fighter 2. AddPolygon
 * and AddBurst hold the setup shared by the drawn shapes and the particle bursts, and callers
 * overwrite what differs.
 */
#include "weapons/lunge/LungeArt.h"

#include <cmath>
#include <vector>

#include "core/control/DestroyInTime.h"
#include "core/hits/Tags.h"
#include "core/hits/explsionActiveKnockBack.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/build/FadeAway.h"
#include "weapons/build/HideOnContact.h"
#include "weapons/build/SkillArt.h"
#include "weapons/build/SkillObject.h"
#include "weapons/build/WeaponGrip.h"
#include "weapons/lunge/Montagne.h"

namespace vf {
namespace {

// The other hand is drawn behind the body, this many orders under the weapon hand.
constexpr int kOtherHandBelow = 10;
constexpr int kBlastKnockBackSteps = 5;
constexpr Color kOutline{0.05f, 0.06f, 0.1f, 1};

// For fighter 2 a point at (0.7, 0.2) becomes (-0.7, 0.2); the height stays.
Vector2 Side(const WeaponMount& mount, Vector2 p) { return mount.playerTwo ? Vector2{-p.x, p.y} : p; }

// Adds a new renderer at each call, so calling it repeatedly on one object stacks shapes there, as
// the rock's shades do. The points are taken by value, which leaves the caller's own list whole.
SpriteRenderer* AddPolygon(GameObject* go, std::vector<Vector2> points, Color fill, int layerOrder, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetPolygon(std::move(points));
    s->color = fill;
    s->sortingLayerOrder = layerOrder;
    s->sortingOrder = order;
    return s;
}

// A one-shot burst of particles, replayed each time its object is shown.
ParticleSystem* AddBurst(GameObject* go, int count, FloatRange speed, FloatRange lifetime, FloatRange size) {
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->loop = false;
    burst->playOnAwake = true;
    burst->duration = 0.3f;
    // No steady flow: the particles all come from the burst at time 0.
    burst->emissionRate = 0;
    burst->bursts.push_back({0, count});
    burst->shape = {EmitterShape::Circle, 0.15f, 25, ConeAxis::Up};
    burst->startSpeed = speed;
    burst->startLifetime = lifetime;
    burst->startSize = size;
    // Particles already thrown stay where they are in the world when the object moves.
    burst->simulationSpace = SimulationSpace::World;
    burst->sortingLayerOrder = SkillArt::kForegroundLayer;
    return burst;
}

} // namespace

GameObject* LungeArt::AddHeadTrigger(GameObject* weapon, const WeaponMount& mount, Vector2 center, float radius) {
    GameObject* go = GameObject::Create("HeadTrigger", weapon->transform());
    go->SetLayer(mount.secondLayer);
    go->transform()->SetLocalPosition({Side(mount, center).x, center.y, 0});
    auto* area = go->AddComponent<CircleCollider2D>();
    area->SetRadius(radius);
    // A trigger reports what it touches without being stopped by it, so the axe's head can pass
    // into the ground.
    area->SetIsTrigger(true);
    area->SetDensity(0); // leaves the axe's balance alone
    return go;
}

GameObject* LungeArt::AddRock(GameObject* weapon, const WeaponMount& mount, int lifeSteps) {
    // A kinematic body is not moved by forces or gravity, so the rock stays where it is raised.
    GameObject* go = SkillObject::Make(weapon, mount, "Rock", RigidbodyType2D::Kinematic);
    go->SetTag(Tags::arme);
    // Starts without size, so the full unit shape is not seen before the first scaling.
    go->transform()->SetLocalScale({0, 0, 0});
    // A unit rock standing on its base at the origin; Montagne scales it to its size.
    const std::vector<Vector2> outline = {{-0.5f, 0},      {-0.44f, 0.42f}, {-0.27f, 0.78f}, {-0.06f, 1.0f},
                                          {0.16f, 0.88f},  {0.33f, 0.62f},  {0.46f, 0.3f},   {0.5f, 0}};
    // The collider takes the same outline as the drawn body, so the rock hits where it is seen.
    // The outline is one unit wide and one high, which makes the scale its width and height.
    go->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    const int layer = mount.sortingLayerOrder, order = mount.sortingOrder - 2;
    auto* body = AddPolygon(go, outline, {0.55f, 0.5f, 0.47f, 1}, layer, order);
    body->outlineColor = kOutline;
    body->outlineWidth = 0.05f;
    // The light and dark patches reuse corners of the outline, such as (-0.06, 1), so they meet
    // its edge without a gap.
    AddPolygon(go, {{-0.27f, 0.78f}, {-0.06f, 1.0f}, {0.16f, 0.88f}, {0.02f, 0.55f}, {-0.2f, 0.45f}},
               {0.72f, 0.68f, 0.63f, 1}, layer, order);
    AddPolygon(go, {{0.16f, 0.88f}, {0.33f, 0.62f}, {0.46f, 0.3f}, {0.5f, 0}, {0.12f, 0}, {0.1f, 0.4f}},
               {0.42f, 0.38f, 0.36f, 1}, layer, order);
    // Earth thrown up as it breaks through.
    auto* dust = AddBurst(go, 22, {3, 7}, {0.35f, 0.7f}, {0.08f, 0.2f});
    // Replaces the circle that AddBurst sets with an upward cone.
    dust->shape = {EmitterShape::Cone, 0.4f, 40, ConeAxis::Up};
    dust->startColorChoices = {{0.5f, 0.42f, 0.33f, 1}, {0.64f, 0.58f, 0.5f, 1}, {0.36f, 0.3f, 0.25f, 1}};
    dust->endColor = {0.5f, 0.45f, 0.4f, 0};
    dust->gravityModifier = 1;
    // Overrides the foreground layer from AddBurst, so the dust sorts with the rock: one order
    // above it and one below the weapon.
    dust->sortingLayerOrder = layer;
    dust->sortingOrder = order + 1;
    auto* rock = go->AddComponent<Montagne>();
    rock->HasSound = false; // the axe plays it
    go->AddComponent<DestroyInTime>()->timeToDesactive = lifeSteps;
    return go;
}

GameObject* LungeArt::AddShockWave(GameObject* weapon, const WeaponMount& mount) {
    // Dynamic, because the shield sends the wave off with an impulse, which a kinematic body would
    // ignore.
    GameObject* go = SkillObject::Make(weapon, mount, "Shockwave", RigidbodyType2D::Dynamic);
    go->SetTag(Tags::arme);
    auto* body = go->GetComponent<Rigidbody2D>();
    // With a mass of 2, the shield's impulse of 60 starts the wave at 30 units a second.
    body->SetMass(2);
    // Without gravity the wave keeps to a straight line.
    body->SetGravityScale(0);
    auto* front = go->AddComponent<CapsuleCollider2D>();
    front->SetDirection(CapsuleDirection2D::Vertical);
    // The wave flies along its own x, so the capsule stands across the path: 0.4 deep and 1.8
    // high.
    front->SetSize({0.4f, 1.8f});
    // The first band sits at x -0.75 with alpha 0.85; the second, at -1.1 with alpha 0.45, follows
    // it as a fainter echo.
    for (float at : {0.0f, -0.35f}) {
        GameObject* band = GameObject::Create("Band", go->transform());
        band->transform()->SetLocalPosition({at - 0.75f, 0, 0});
        AddPolygon(band, SkillArt::Crescent(0.95f, at == 0 ? 0.3f : 0.2f, 60), {0.75f, 0.95f, 1.0f, at == 0 ? 0.85f : 0.45f},
                   SkillArt::kForegroundLayer, 1);
    }
    auto* trail = go->AddComponent<ParticleSystem>();
    // The cone faces forward, but the start speeds are negative, so the streaks run backward out
    // of it.
    trail->shape = {EmitterShape::Cone, 0.8f, 8, ConeAxis::Right};
    trail->look = ParticleLook::Streak;
    trail->streakSeconds = 0.05f;
    trail->startSpeed = {-4, -2}; // left behind
    trail->startLifetime = {0.12f, 0.22f};
    trail->startSize = {0.04f, 0.08f};
    trail->startColor = {0.85f, 0.97f, 1.0f, 0.8f};
    trail->endColor = {0.85f, 0.97f, 1.0f, 0};
    trail->emissionRate = 90;
    trail->simulationSpace = SimulationSpace::World;
    trail->sortingLayerOrder = SkillArt::kForegroundLayer;
    go->AddComponent<HideOnContact>();
    auto* fade = go->AddComponent<FadeAway>();
    fade->lifeSteps = 40;
    fade->startScale = 0.8f;
    fade->endScale = 1.4f;
    fade->holdFraction = 0.6f;
    return go;
}

GameObject* LungeArt::AddTrail(GameObject* weapon, const WeaponMount& mount, Vector2 at) {
    GameObject* go = GameObject::Create("Trail", weapon->transform());
    go->transform()->SetLocalPosition({Side(mount, at).x, at.y, 0});
    // No colour is chosen here: Boot::TrailColor writes the start and end colours of its trail as
    // the skill's state changes.
    auto* trail = go->AddComponent<ParticleSystem>();
    trail->shape = {EmitterShape::Circle, 0.2f, 25, ConeAxis::Up};
    trail->startSpeed = {0.2f, 0.6f};
    trail->startLifetime = {0.25f, 0.45f};
    trail->startSize = {0.1f, 0.18f};
    // Particles shrink to a fifth over their life, from 0.1 to 0.02 for the smallest.
    trail->endSizeFactor = 0.2f;
    trail->emissionRate = 45;
    trail->simulationSpace = SimulationSpace::World;
    trail->sortingLayerOrder = mount.sortingLayerOrder;
    trail->sortingOrder = mount.sortingOrder - 1;
    return go;
}

GameObject* LungeArt::AddBlast(GameObject* weapon, const WeaponMount& mount, float radius) {
    GameObject* go = SkillObject::Make(weapon, mount, "Blast", RigidbodyType2D::Kinematic);
    // The flash is a child of its own, so that the growth FadeAway gives it does not scale the
    // debris, the smoke or the shove.
    GameObject* flash = GameObject::Create("Flash", go->transform());
    // The discs get smaller, paler and more opaque toward the middle: for a radius of 2 they
    // measure 2, 1.4 and 0.8.
    for (auto [r, color] : {std::pair{1.0f, Color{1.0f, 0.55f, 0.15f, 0.55f}}, std::pair{0.7f, Color{1.0f, 0.85f, 0.35f, 0.85f}},
                            std::pair{0.4f, Color{1, 1, 0.9f, 1}}}) {
        auto* disc = flash->AddComponent<SpriteRenderer>();
        disc->SetCircle(radius * r);
        disc->color = color;
        disc->sortingLayerOrder = SkillArt::kForegroundLayer;
        disc->sortingOrder = 3;
    }
    auto* fade = flash->AddComponent<FadeAway>();
    fade->lifeSteps = 14;
    fade->startScale = 0.45f;
    fade->endScale = 1.2f;
    fade->holdFraction = 0.25f;
    auto* debris = AddBurst(go, 26, {4, 10}, {0.3f, 0.65f}, {0.07f, 0.16f});
    debris->look = ParticleLook::Streak;
    debris->streakSeconds = 0.04f;
    debris->startColorChoices = {{1.0f, 0.9f, 0.5f, 1}, {1.0f, 0.55f, 0.15f, 1}, {0.4f, 0.32f, 0.28f, 1}};
    debris->endColor = {0.3f, 0.25f, 0.2f, 0};
    debris->gravityModifier = 0.8f;
    auto* smoke = AddBurst(go, 10, {0.5f, 1.5f}, {0.55f, 0.9f}, {0.35f, 0.55f});
    smoke->startColor = {0.35f, 0.33f, 0.32f, 0.6f};
    smoke->endColor = {0.5f, 0.5f, 0.5f, 0};
    smoke->endSizeFactor = 2.4f;
    // Negative gravity makes the smoke rise while the debris, at 0.8, falls.
    smoke->gravityModifier = -0.1f;
    // Keeps the smoke behind the flash, which is at order 3 on the same layer.
    smoke->sortingOrder = -1;
    GameObject* shove = SkillArt::AddKnockBack(go, mount, {0, 0}, radius);
    // The shove has its own count of 5 against the blast's 40, so the push is over while the blast
    // is still to be seen.
    shove->AddComponent<DestroyInTime>()->timeToDesactive = kBlastKnockBackSteps;
    go->AddComponent<explsionActiveKnockBack>()->KnockBack = shove;
    go->AddComponent<DestroyInTime>()->timeToDesactive = 40;
    return go;
}

GameObject* LungeArt::AddOtherGlove(GameObject* weapon, const WeaponMount& mount, Rigidbody2D* otherHand) {
    GameObject* go = GameObject::Create("OtherGlove", weapon->transform());
    go->SetLayer(mount.layer);
    SkillObject::CopyParts(weapon, go);
    // Taking the same 10 off the copies keeps their order among themselves: 12 and 13 become 2 and
    // 3.
    for (SpriteRenderer* look : go->GetComponentsInChildren<SpriteRenderer>(true)) look->sortingOrder -= kOtherHandBelow;
    auto* own = weapon->GetComponent<Rigidbody2D>();
    auto* body = go->AddComponent<Rigidbody2D>();
    // Mass and drags follow the weapon's own body, so both gloves move alike; the fixed values
    // serve a weapon without one.
    body->SetMass(own ? own->mass() : 0.5f);
    body->SetLinearDrag(own ? own->linearDrag() : 0);
    body->SetAngularDrag(own ? own->angularDrag() : 0.05f);
    // Continuous detection keeps a fast glove from passing through a thin collider between two
    // steps.
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    body->SetSleepingAllowed(false);
    const auto* grip = weapon->GetComponent<WeaponGrip>();
    auto* holder = go->AddComponent<WeaponGrip>();
    holder->hand = otherHand;
    holder->gripOnHand = grip ? grip->gripOnHand : Vector2{};
    holder->grip = grip ? grip->grip : Vector2{};
    // Has to follow the hand and grip points set above and come before the hinge, so the glove is
    // already in place when the joint connects and is not pulled across to the hand.
    holder->PlaceInHand();
    if (const auto* hinge = weapon->GetComponent<HingeJoint2D>()) {
        auto* copy = go->AddComponent<HingeJoint2D>();
        // The anchors and limits are copied from the weapon's hinge; the connected body is the one
        // thing that differs.
        copy->SetConnectedBody(otherHand);
        copy->SetAnchor(hinge->anchor());
        copy->SetConnectedAnchor(hinge->connectedAnchor());
        copy->SetUseLimits(hinge->useLimits());
        copy->SetLimits(hinge->limits());
    }
    return go;
}

GameObject* LungeArt::AddFist(GameObject* weapon, const WeaponMount& mount, int lifeSteps) {
    GameObject* go = SkillObject::Make(weapon, mount, "Fist", RigidbodyType2D::Dynamic);
    SkillObject::CopyParts(weapon, go);
    auto* body = go->GetComponent<Rigidbody2D>();
    // With a mass of 1.5, the gauntlet's impulse of 25 starts the fist at about 16.7 units a
    // second.
    body->SetMass(1.5f);
    body->SetGravityScale(0.2f);
    // The jet, blowing out behind the fist (its -x) and left behind in the world as a trail.
    GameObject* jet = GameObject::Create("Jet", go->transform());
    jet->transform()->SetLocalPosition({-0.2f, 0, 0});
    // The half turn sends the cone's rightward flame toward the fist's back.
    jet->transform()->SetLocalEulerZ(180);
    auto* flame = jet->AddComponent<ParticleSystem>();
    flame->shape = {EmitterShape::Cone, 0.08f, 12, ConeAxis::Right};
    flame->startSpeed = {4, 7};
    flame->startLifetime = {0.1f, 0.2f};
    flame->startSize = {0.16f, 0.28f};
    flame->endSizeFactor = 0.3f;
    flame->startColorChoices = {{1.0f, 0.98f, 0.8f, 1}, {1.0f, 0.8f, 0.3f, 1}, {1.0f, 0.55f, 0.15f, 1}};
    flame->endColor = {0.8f, 0.2f, 0.1f, 0};
    flame->emissionRate = 160;
    flame->simulationSpace = SimulationSpace::World;
    flame->sortingLayerOrder = mount.sortingLayerOrder;
    flame->sortingOrder = mount.sortingOrder - 1;
    go->AddComponent<HideOnContact>();
    // Sets a limit on the flight for a fist that meets nothing.
    go->AddComponent<DestroyInTime>()->timeToDesactive = lifeSteps;
    return go;
}

} // namespace vf
