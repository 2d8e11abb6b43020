/*
 * Builds shots, effects and signs as object trees, configured from a WeaponMount that gives the
 * layer, the sorting base and the fighter's side. Shots with a body start in ShotObject, then gain
 * a collider and sprites stacked by small order offsets, and some a particle trail. Shots and
 * effects are returned inactive, so whoever fires them must place and activate them; DestroyInTime
 * is given their life in steps. Pool and Muzzle supply the parent and the launch frame the shots
 * rely on.
 */
#include "weapons/firearms/ShotArt.h"

#include <cmath>

#include "core/control/DestroyInTime.h"
#include "core/hits/ShotPool.h"
#include "core/hits/Tags.h"
#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

constexpr Color kInk{0.05f, 0.06f, 0.1f, 1};
// Shots fly over the fighters' limbs and weapons.
constexpr int kShotOrder = 30;

// Mirrors a weapon-space point or direction for fighter 2 by negating x: {0.5, 0.1} becomes {-0.5,
// 0.1}.
Vector2 Side(const WeaponMount& mount, Vector2 p) { return mount.playerTwo ? Vector2{-p.x, p.y} : p; }

float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }

// Orders are offsets from the weapon's own order plus 30. Over that base the portal oval lies at
// 18 and 19, its swirl at 20, puffs at 28, trails at 29, shot sprites at 30 to 32 and sparks at
// 34; keep the gaps when adding a layer.
SpriteRenderer* Sprite(GameObject* go, const WeaponMount& mount, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sortingLayerOrder = mount.sortingLayerOrder;
    s->sortingOrder = mount.sortingOrder + kShotOrder + order;
    return s;
}

// The common start of the shots that fly: object, side layer, body and lifetime. Collider and
// looks are left to the caller, which must also deactivate the result.
GameObject* ShotObject(Transform* pool, const WeaponMount& mount, const char* name, const ShotArt::Body& b) {
    GameObject* go = GameObject::Create(name, pool);
    go->SetLayer(mount.layer);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(b.mass);
    body->SetGravityScale(b.gravityScale);
    // No linear drag, so a shot keeps its launch speed until gravity or a contact changes it.
    body->SetLinearDrag(0);
    body->SetAngularDrag(0.05f);
    // Thin and fast: swept every step so it cannot pass through a limb between two steps.
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    body->SetSleepingAllowed(false);
    go->AddComponent<DestroyInTime>()->timeToDesactive = b.lifeSteps;
    return go;
}

// The collider knows just two directions, so the larger component of `along` picks one, a tie
// going to vertical. A slanted `along` is not followed: {0.6, 0.8} gives an upright capsule. The
// size is the full extent, hence twice the radius across, with the round ends inside `length`.
CapsuleCollider2D* Capsule(GameObject* go, Vector2 along, float length, float radius, float bounciness) {
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    bool vertical = std::fabs(along.y) >= std::fabs(along.x);
    capsule->SetDirection(vertical ? CapsuleDirection2D::Vertical : CapsuleDirection2D::Horizontal);
    capsule->SetSize(vertical ? Vector2{2 * radius, length} : Vector2{length, 2 * radius});
    capsule->SetBounciness(bounciness);
    capsule->SetFriction(0.2f);
    return capsule;
}

// Slow, short-lived particles dropped in world space, so the streak comes from the emitter moving
// away from them. The system is returned so that a caller can override these settings, as Rocket
// and Bomb do.
ParticleSystem* Trail(GameObject* go, const WeaponMount& mount, Color color, float size, float rate) {
    auto* trail = go->AddComponent<ParticleSystem>();
    trail->shape = {EmitterShape::Point, 0, 0, ConeAxis::Up};
    trail->startSpeed = {0, 0.4f};
    trail->startLifetime = {0.12f, 0.22f};
    trail->startSize = {size * 0.7f, size};
    trail->endSizeFactor = 0.2f;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0);
    trail->emissionRate = rate;
    // Enough for the fastest trail here: 90 a second living at most 0.22 seconds is about 20 alive
    // at once.
    trail->maxParticles = 24;
    trail->simulationSpace = SimulationSpace::World;
    trail->sortingLayerOrder = mount.sortingLayerOrder;
    trail->sortingOrder = mount.sortingOrder + kShotOrder - 1;
    return trail;
}

} // namespace

// The pool hangs under the character, not the weapon, and its ShotPool keeps a pointer back to the
// weapon it serves.
GameObject* ShotArt::Pool(GameObject* weapon, const WeaponMount& mount) {
    GameObject* go = GameObject::Create(weapon->name() + " shots", mount.character->transform());
    go->AddComponent<ShotPool>()->weapon = weapon;
    return go;
}

Transform* ShotArt::Muzzle(GameObject* weapon, const WeaponMount& mount, Vector2 at, Vector2 launch) {
    GameObject* go = GameObject::Create("Muzzle", weapon->transform());
    Vector2 barrel = mount.playerTwo ? Vector2{-1, 0} : Vector2{1, 0};
    go->transform()->SetLocalPosition(Side(mount, at));
    // The turn that carries `launch` onto the barrel. With launch {0, 1}, at 90 degrees, fighter 1
    // gets 0 - 90 = -90, which swings +y round to +x; fighter 2 gets 180 - 90 = 90, which swings
    // it to -x.
    go->transform()->SetLocalEulerZ(AngleOf(barrel) - AngleOf(launch));
    return go->transform();
}

// Expects `along` to be of unit length and `length` to exceed two radii; otherwise the drawn ends
// no longer match the collider, or change places.
GameObject* ShotArt::Bullet(Transform* pool, const WeaponMount& mount, const char* name, Vector2 along, float length,
                            float radius, Color glow, const Body& b) {
    GameObject* go = ShotObject(pool, mount, name, b);
    Capsule(go, along, length, radius, b.bounciness);
    // Centres of the round ends, pulled in by the radius so that the drawing fills the collider
    // exactly: length 0.4 and radius 0.05 put them 0.15 from the middle, and the caps reach 0.2.
    Vector2 tip = along * (length * 0.5f - radius), tail = along * -(length * 0.5f - radius);
    // A soft glow, a bright hot core and a long faint streak behind.
    auto* streak = Sprite(go, mount, 0);
    // Only the tail end is stretched, to 3.2 times its distance, so the streak trails behind and
    // adds nothing to the collider.
    streak->SetCapsule(tail * 3.2f, tip, radius * 0.8f);
    streak->color = glow.WithAlpha(0.35f);
    auto* halo = Sprite(go, mount, 1);
    halo->SetCapsule(tail, tip, radius * 1.5f);
    halo->color = glow.WithAlpha(0.55f);
    auto* core = Sprite(go, mount, 2);
    core->SetCapsule(tail, tip, radius);
    core->color = Color::Lerp(glow, Color::White(), 0.75f);
    core->outlineColor = glow;
    core->outlineWidth = radius * 0.35f;
    go->SetActive(false);
    return go;
}

// Drawn along +y to fit the collider, which spans -0.45 to 0.45: the head's tip is at 0.45 and the
// fletching ends at -0.44. Change kLength and the polygons must change with it, as their points
// are fixed.
GameObject* ShotArt::Arrow(Transform* pool, const WeaponMount& mount, const Body& b) {
    GameObject* go = ShotObject(pool, mount, "Arrow", b);
    constexpr float kLength = 0.9f, kShaft = 0.025f;
    Capsule(go, {0, 1}, kLength, 0.05f, b.bounciness);
    auto* fletch = Sprite(go, mount, 0);
    fletch->SetPolygon({{0, -0.3f}, {0.09f, -0.44f}, {0.09f, -0.32f}, {0, -0.2f}, {-0.09f, -0.32f}, {-0.09f, -0.44f}});
    fletch->color = mount.playerTwo ? Color{1.0f, 0.3f, 0.25f, 1} : Color{0.2f, 0.75f, 1.0f, 1};
    fletch->outlineColor = kInk;
    fletch->outlineWidth = 0.02f;
    auto* shaft = Sprite(go, mount, 1);
    // The shaft runs on to 0.32, past the head's base at 0.3, so the head drawn over it hides the
    // joint.
    shaft->SetCapsule({0, -0.42f}, {0, 0.32f}, kShaft);
    shaft->color = {0.85f, 0.65f, 0.42f, 1};
    shaft->outlineColor = kInk;
    shaft->outlineWidth = 0.018f;
    auto* head = Sprite(go, mount, 2);
    head->SetPolygon({{-0.07f, 0.3f}, {0, 0.45f}, {0.07f, 0.3f}});
    head->color = {0.75f, 0.8f, 0.88f, 1};
    head->outlineColor = kInk;
    head->outlineWidth = 0.02f;
    go->SetActive(false);
    return go;
}

// Every part is scaled from `length`, so rockets of different sizes keep their proportions. The
// nose points down -y, which makes +h the tail: at length 1, r is 0.16 and h is 0.5, the nose tip
// lies at -0.5 and the fins spread to 0.304 either side at +0.5.
GameObject* ShotArt::Rocket(Transform* pool, const WeaponMount& mount, const char* name, float length, const Body& b) {
    GameObject* go = ShotObject(pool, mount, name, b);
    const float r = length * 0.16f, h = length * 0.5f;
    Capsule(go, {0, -1}, length, r, b.bounciness);
    auto* fins = Sprite(go, mount, 0);
    fins->SetPolygon({{-r * 1.9f, h}, {-r, h * 0.45f}, {r, h * 0.45f}, {r * 1.9f, h}});
    fins->color = {0.35f, 0.42f, 0.2f, 1};
    fins->outlineColor = kInk;
    fins->outlineWidth = r * 0.3f;
    auto* hull = Sprite(go, mount, 1);
    // The tail centre is drawn in by r so the round end stops at h, level with the fins; the front
    // centre sits at the nose's base, and its cap goes under the nose.
    hull->SetCapsule({0, h - r}, {0, -h * 0.45f}, r);
    hull->color = {0.5f, 0.62f, 0.3f, 1};
    hull->outlineColor = kInk;
    hull->outlineWidth = r * 0.3f;
    auto* nose = Sprite(go, mount, 2);
    nose->SetPolygon({{-r, -h * 0.45f}, {0, -h}, {r, -h * 0.45f}});
    nose->color = {0.91f, 0.2f, 0.25f, 1};
    nose->outlineColor = kInk;
    nose->outlineWidth = r * 0.3f;
    // Flame from the tail, left behind in the world as it flies.
    GameObject* jet = GameObject::Create("Jet", go->transform());
    // A child object, because a point emitter on the rocket itself would burn from its middle.
    jet->transform()->SetLocalPosition({0, h, 0});
    auto* flame = Trail(jet, mount, {1.0f, 0.75f, 0.25f, 0.9f}, r * 2.4f, 90);
    flame->startColorChoices = {{1.0f, 0.95f, 0.6f, 0.95f}, {1.0f, 0.6f, 0.15f, 0.9f}, {0.5f, 0.48f, 0.5f, 0.5f}};
    go->SetActive(false);
    return go;
}

GameObject* ShotArt::Bomb(Transform* pool, const WeaponMount& mount, const Body& b) {
    GameObject* go = ShotObject(pool, mount, "Bomb", b);
    constexpr float kRadius = 0.2f;
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(kRadius);
    circle->SetBounciness(b.bounciness);
    circle->SetFriction(0.6f);
    auto* shell = Sprite(go, mount, 0);
    shell->SetCircle(kRadius);
    shell->color = {0.2f, 0.23f, 0.3f, 1};
    shell->outlineColor = kInk;
    shell->outlineWidth = 0.04f;
    auto* band = Sprite(go, mount, 1);
    band->SetBox({kRadius * 1.9f, 0.07f});
    band->color = {1.0f, 0.54f, 0.18f, 1};
    auto* shine = Sprite(go, mount, 2);
    shine->SetCircle(0.05f);
    shine->offset = {-0.07f, 0.08f};
    shine->color = {0.85f, 0.9f, 1.0f, 0.8f};
    auto* cap = Sprite(go, mount, 1);
    cap->SetBox({0.1f, 0.08f}, 0.02f);
    // The cap is centred just above the shell's edge at 0.2, so its lower part overlaps the shell
    // and no gap shows; the fuse starts at 0.27, just clear of its top.
    cap->offset = {0, kRadius + 0.02f};
    cap->color = {0.45f, 0.48f, 0.55f, 1};
    cap->outlineColor = kInk;
    cap->outlineWidth = 0.025f;
    GameObject* fuse = GameObject::Create("Fuse", go->transform());
    fuse->transform()->SetLocalPosition({0, kRadius + 0.07f, 0});
    auto* sparks = Trail(fuse, mount, {1.0f, 0.85f, 0.3f, 1}, 0.08f, 60);
    // Trail's gentle drift is replaced by a wide, faster spray, simulated locally so that the
    // sparks move and turn with the bomb instead of being left behind.
    sparks->startSpeed = {0.8f, 2.0f};
    sparks->shape = {EmitterShape::Cone, 0, 45, ConeAxis::Up};
    sparks->simulationSpace = SimulationSpace::Local;
    go->SetActive(false);
    return go;
}

// Round in both collider and looks, so unlike the bullet it needs no launch direction. The glow
// reaches 1.6 radii, beyond what can touch.
GameObject* ShotArt::PortalShot(Transform* pool, const WeaponMount& mount, const char* name, Color color,
                                const Body& b) {
    GameObject* go = ShotObject(pool, mount, name, b);
    constexpr float kRadius = 0.16f;
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(kRadius);
    auto* glow = Sprite(go, mount, 0);
    glow->SetCircle(kRadius * 1.6f);
    glow->color = color.WithAlpha(0.35f);
    auto* ring = Sprite(go, mount, 1);
    ring->SetRing(kRadius, 0.05f);
    ring->color = color;
    auto* core = Sprite(go, mount, 2);
    core->SetCircle(kRadius * 0.45f);
    core->color = Color::Lerp(color, Color::White(), 0.7f);
    Trail(go, mount, color.WithAlpha(0.8f), kRadius * 1.4f, 70);
    go->SetActive(false);
    return go;
}

// Built without ShotObject: it gets no body and no collider here, just looks and a lifetime.
GameObject* ShotArt::PortalRing(Transform* pool, const WeaponMount& mount, const char* name, Color color,
                                int lifeSteps) {
    GameObject* go = GameObject::Create(name, pool);
    go->SetLayer(mount.layer);
    auto* inside = Sprite(go, mount, -12);
    inside->SetEllipse({0.9f, 1.9f});
    inside->color = Color::Lerp(color, Color{0.05f, 0.02f, 0.15f, 1}, 0.7f).WithAlpha(0.85f);
    auto* rim = Sprite(go, mount, -11);
    rim->SetEllipse({1.05f, 2.1f});
    // The rim's fill is fully transparent and only its outline is seen, so the darker oval beneath
    // shows through.
    rim->color = color.WithAlpha(0.0f);
    rim->outlineColor = color;
    rim->outlineWidth = 0.12f;
    auto* swirl = go->AddComponent<ParticleSystem>();
    swirl->shape = {EmitterShape::Circle, 0.45f, 0, ConeAxis::Up};
    swirl->startSpeed = {0.3f, 1.0f};
    swirl->startLifetime = {0.3f, 0.6f};
    swirl->startSize = {0.08f, 0.16f};
    swirl->startColor = Color::Lerp(color, Color::White(), 0.5f);
    swirl->endColor = color.WithAlpha(0);
    swirl->emissionRate = 40;
    swirl->maxParticles = 40;
    // Local, so the swirl stays with the oval if it is moved.
    swirl->simulationSpace = SimulationSpace::Local;
    swirl->sortingLayerOrder = mount.sortingLayerOrder;
    swirl->sortingOrder = mount.sortingOrder + kShotOrder - 10;
    go->AddComponent<DestroyInTime>()->timeToDesactive = lifeSteps;
    go->SetActive(false);
    return go;
}

GameObject* ShotArt::Sparks(Transform* pool, const WeaponMount& mount, Color color, int count) {
    GameObject* go = GameObject::Create("Sparks", pool);
    auto* sparks = go->AddComponent<ParticleSystem>();
    sparks->loop = false;
    sparks->duration = 0.2f;
    // Nothing is emitted over time; the whole effect is the single burst of `count` at time 0.
    sparks->emissionRate = 0;
    sparks->bursts.push_back({0, count});
    sparks->shape = {EmitterShape::Circle, 0.05f, 0, ConeAxis::Up};
    sparks->startSpeed = {3, 8};
    sparks->startLifetime = {0.12f, 0.3f};
    sparks->startSize = {0.06f, 0.12f};
    sparks->endSizeFactor = 0.2f;
    sparks->startColorChoices = {Color::White(), Color::Lerp(color, Color::White(), 0.5f), color};
    sparks->endColor = color.WithAlpha(0);
    sparks->gravityModifier = 0.4f;
    sparks->look = ParticleLook::Streak;
    sparks->streakSeconds = 0.04f;
    // Tied to `count` so that the cap cannot cut the burst short.
    sparks->maxParticles = count + 4;
    sparks->sortingLayerOrder = mount.sortingLayerOrder;
    sparks->sortingOrder = mount.sortingOrder + kShotOrder + 4;
    go->AddComponent<DestroyInTime>()->timeToDesactive = 18;
    go->SetActive(false);
    return go;
}

// Parented to the weapon, so it moves and turns with it. Both the place and the direction are
// mirrored for fighter 2: a back blast along {-1, 0} becomes {1, 0}.
GameObject* ShotArt::Puff(GameObject* weapon, const WeaponMount& mount, const char* name, Vector2 at, Vector2 along,
                          Color color) {
    GameObject* go = GameObject::Create(name, weapon->transform());
    go->transform()->SetLocalPosition(Side(mount, at));
    Vector2 dir = Side(mount, along);
    // The cone opens along the object's +x, so turning the object by the angle of `dir` aims it.
    go->transform()->SetLocalEulerZ(AngleOf(dir));
    auto* puff = go->AddComponent<ParticleSystem>();
    puff->loop = false;
    puff->duration = 0.3f;
    puff->emissionRate = 30;
    puff->bursts.push_back({0, 8});
    puff->shape = {EmitterShape::Cone, 0.04f, 18, ConeAxis::Right};
    puff->startSpeed = {0.8f, 2.4f};
    puff->startLifetime = {0.35f, 0.7f};
    puff->startSize = {0.12f, 0.22f};
    // Grows as it fades: a particle starting at 0.2 ends at 0.48.
    puff->endSizeFactor = 2.4f;
    puff->startColor = color;
    puff->endColor = color.WithAlpha(0);
    puff->gravityModifier = -0.1f;
    puff->drag = 1.5f;
    // Room for them all: a burst of 8 plus 30 a second for 0.3 seconds makes about 17.
    puff->maxParticles = 24;
    puff->sortingLayerOrder = mount.sortingLayerOrder;
    puff->sortingOrder = mount.sortingOrder + kShotOrder - 2;
    go->AddComponent<DestroyInTime>()->timeToDesactive = 40;
    go->SetActive(false);
    return go;
}

// Just a placed, empty object left active; what it shows is up to the caller.
GameObject* ShotArt::Sign(GameObject* weapon, const WeaponMount& mount, const char* name, Vector2 at) {
    GameObject* go = GameObject::Create(name, weapon->transform());
    go->transform()->SetLocalPosition(Side(mount, at));
    return go;
}

SpriteRenderer* ShotArt::SignSprite(GameObject* weapon, const WeaponMount& mount, const char* name, Vector2 at) {
    auto* sprite = Sign(weapon, mount, name, at)->AddComponent<SpriteRenderer>();
    sprite->sortingLayerOrder = mount.sortingLayerOrder;
    sprite->sortingOrder = mount.sortingOrder + 1;
    return sprite;
}

} // namespace vf
