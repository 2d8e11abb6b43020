/*
 * Builds the sprites, particles, colliders and effectors behind the blade skills for the attach
 * functions, which keep the returned objects in the weapon's component. Positions come in as
 * fighter 1 holds the weapon and go through Side before they are used, so one set of numbers
 * serves both fighters. Pieces that stay on the weapon or its head start from AddChild, the ones
 * sent out start from SkillObject::Make, and the slash trace hangs on the fighter instead. Sorting
 * orders set here are relative to the mount's, except on the bolt and the gust, which are drawn on
 * SkillArt's foreground layer. No function keeps state between calls.
 */
#include "weapons/blades/BladeArt.h"

#include <cmath>
#include <vector>

#include "core/control/DestroyInTime.h"
#include "core/hits/Tags.h"
#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/blades/CircleRim.h"
#include "weapons/build/FadeAway.h"
#include "weapons/build/HideOnContact.h"
#include "weapons/build/SkillArt.h"
#include "weapons/build/SkillObject.h"
#include "weapons/gadgets/FanWind.h"

namespace vf {
namespace {

// Over the weapon's art, under the ready sign.
constexpr int kOverWeaponOrder = 4;

// Mirrors x alone for fighter 2: {0.3, 0.02} becomes {-0.3, 0.02}. Apply it once per point, since
// a second pass would turn the point back to fighter 1's side.
Vector2 Side(const WeaponMount& mount, Vector2 p) { return mount.playerTwo ? Vector2{-p.x, p.y} : p; }

// `at` is used as it comes, in the parent's local space, so callers mirror it with Side
// beforehand.
GameObject* AddChild(GameObject* weapon, const char* name, Vector2 at) {
    GameObject* go = GameObject::Create(name, weapon->transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    return go;
}

// The two ends are relative to `go`, not to the weapon: an object moved off the weapon's origin
// needs its ends shifted to match, as AddBladeFlame does with -half and half.
SpriteRenderer* AddCapsule(GameObject* go, Vector2 from, Vector2 to, float radius, Color color, int layerOrder, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetCapsule(from, to, radius);
    s->color = color;
    s->sortingLayerOrder = layerOrder;
    s->sortingOrder = order;
    return s;
}

} // namespace

// The object sits at the middle of the blade so that the emitters are centred on it. For {0.3,
// 0.02} to {1.95, 0.16} the middle is {1.125, 0.09} and half is {0.825, 0.07}, about 0.83 long.
GameObject* BladeArt::AddBladeFlame(GameObject* weapon, const WeaponMount& mount, Vector2 from, Vector2 to) {
    Vector2 a = Side(mount, from), b = Side(mount, to);
    GameObject* go = AddChild(weapon, "Fire", (a + b) * 0.5f);
    // The blade glows hot under the flames, so a still picture shows it burning too.
    Vector2 half = (b - a) * 0.5f;
    // Two capsules on the same line, a wide faint one and a narrow brighter one, both one order
    // below the mount's so the weapon's picture stays on top.
    AddCapsule(go, -half, half, 0.2f, {1.0f, 0.42f, 0.05f, 0.35f}, mount.sortingLayerOrder, mount.sortingOrder - 1);
    AddCapsule(go, -half, half, 0.11f, {1.0f, 0.7f, 0.2f, 0.6f}, mount.sortingLayerOrder, mount.sortingOrder - 1);
    // Tongues of flame close over the blade, and a few embers that fly off.
    auto* flame = go->AddComponent<ParticleSystem>();
    // Half the blade's length is the emitter's radius, so flames start along the blade and not
    // from one point. The magnitude is the same for both fighters, so the mirrored x needs no care
    // here.
    flame->shape = {EmitterShape::Cone, half.Magnitude(), 12, ConeAxis::Up};
    flame->startSpeed = {0.6f, 1.6f};
    flame->startLifetime = {0.14f, 0.3f};
    flame->startSize = {0.24f, 0.42f};
    flame->endSizeFactor = 0.15f;
    flame->startColorChoices = {{1.0f, 0.97f, 0.7f, 0.95f}, {1.0f, 0.8f, 0.25f, 0.95f}, {1.0f, 0.52f, 0.1f, 0.95f}};
    flame->endColor = {0.85f, 0.15f, 0.04f, 0};
    flame->gravityModifier = -0.4f; // flames rise
    // With lives of at most 0.3, a rate of 260 keeps about 78 flames alive at once, below the cap
    // of 140. Raising rate or lifetime past that cap would thin the flame out.
    flame->emissionRate = 260;
    flame->maxParticles = 140;
    // World space leaves flames already born where they are when the blade moves, so a swing drags
    // a trail; in local space they would turn rigidly with the blade.
    flame->simulationSpace = SimulationSpace::World;
    flame->sortingLayerOrder = mount.sortingLayerOrder;
    flame->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    auto* embers = go->AddComponent<ParticleSystem>();
    embers->shape = {EmitterShape::Cone, half.Magnitude(), 35, ConeAxis::Up};
    embers->look = ParticleLook::Streak;
    embers->streakSeconds = 0.05f;
    embers->startSpeed = {2, 4};
    embers->startLifetime = {0.3f, 0.6f};
    embers->startSize = {0.03f, 0.05f};
    embers->startColor = {1.0f, 0.85f, 0.4f, 1};
    embers->endColor = {1.0f, 0.3f, 0.05f, 0};
    embers->gravityModifier = -0.2f;
    embers->emissionRate = 25;
    embers->simulationSpace = SimulationSpace::World;
    embers->sortingLayerOrder = mount.sortingLayerOrder;
    embers->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    go->SetActive(false);
    return go;
}

GameObject* BladeArt::AddPlasmaGlow(GameObject* weapon, const WeaponMount& mount, Vector2 from, Vector2 to) {
    // Placed at the weapon's origin, so the capsule's ends can be given in weapon space without a
    // shift.
    GameObject* go = AddChild(weapon, "OneBladeGlow", {});
    AddCapsule(go, Side(mount, from), Side(mount, to), 0.3f, {0.45f, 0.95f, 1.0f, 0.16f}, mount.sortingLayerOrder,
               mount.sortingOrder - 1);
    return go;
}

// Mirroring about the hilt is done in fighter 1's space as x -> 2 * hiltMiddle - x, and Side comes
// last. Doing it the other way round would need the sign of hiltMiddle turned for fighter 2 as
// well.
GameObject* BladeArt::AddBackBlade(GameObject* weapon, const WeaponMount& mount, const GameObject* bladePart,
                                   float hiltMiddle, Vector2 frontFrom, Vector2 frontTo) {
    GameObject* go = AddChild(weapon, "DoubleBlade", {});
    // The blade part's own picture, mirrored about the middle of the hilt.
    if (const auto* blade = bladePart ? bladePart->GetComponent<SpriteRenderer>() : nullptr) {
        // Flipping the picture turns x into -x about the object's origin, and moving the object by
        // 2 * hiltMiddle completes the mirror. The blade part's own local position is not read, so
        // this counts on the part sitting at the weapon's origin.
        GameObject* back = AddChild(go, "BackBlade", Side(mount, {2 * hiltMiddle, 0}));
        auto* copy = back->AddComponent<SpriteRenderer>();
        copy->SetDrawing(blade->drawing, blade->size);
        copy->offset = blade->offset;
        // Toggled, not set to true, because the source picture may already be flipped.
        copy->flipX = !blade->flipX;
        copy->sortingLayerOrder = blade->sortingLayerOrder;
        copy->sortingOrder = blade->sortingOrder;
    }
    // With hiltMiddle -0.08, a tip at 1.9 lands at -0.16 - 1.9 = -2.06 and a root at 0.34 lands at
    // -0.5.
    Vector2 backTo{2 * hiltMiddle - frontTo.x, frontTo.y};
    Vector2 backFrom{2 * hiltMiddle - frontFrom.x, frontFrom.y};
    const Color halo{0.6f, 0.85f, 1.0f, 0.22f};
    AddCapsule(go, Side(mount, frontFrom), Side(mount, frontTo), 0.36f, halo, mount.sortingLayerOrder, mount.sortingOrder - 1);
    AddCapsule(go, Side(mount, backFrom), Side(mount, backTo), 0.36f, halo, mount.sortingLayerOrder, mount.sortingOrder - 1);
    go->SetActive(false);
    return go;
}

GameObject* BladeArt::AddLightningCharge(GameObject* weapon, const WeaponMount& mount, Vector2 at) {
    GameObject* go = AddChild(weapon, "LightningCharge", Side(mount, at));
    auto* sparks = go->AddComponent<ParticleSystem>();
    // The emitter has the same radius, 0.3, as the ring drawn below; change both together or the
    // sparks leave the ring.
    sparks->shape = {EmitterShape::Circle, 0.3f, 25, ConeAxis::Up};
    sparks->look = ParticleLook::Streak;
    sparks->streakSeconds = 0.03f;
    sparks->startSpeed = {1.5f, 3.2f};
    sparks->startLifetime = {0.08f, 0.16f};
    sparks->startSize = {0.03f, 0.06f};
    sparks->startColorChoices = {{0.78f, 0.6f, 1.0f, 1}, {0.6f, 0.95f, 1.0f, 1}, {1, 1, 1, 1}};
    sparks->endColor = {0.6f, 0.4f, 1.0f, 0};
    sparks->emissionRate = 80;
    // Local space keeps the sparks round the hilt while the weapon swings, unlike the blade's
    // flame, which trails behind.
    sparks->simulationSpace = SimulationSpace::Local;
    sparks->sortingLayerOrder = mount.sortingLayerOrder;
    sparks->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    auto* ring = go->AddComponent<SpriteRenderer>();
    ring->SetRing(0.3f, 0.05f);
    ring->color = {0.75f, 0.55f, 1.0f, 0.7f};
    ring->sortingLayerOrder = mount.sortingLayerOrder;
    ring->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    go->SetActive(false);
    return go;
}

GameObject* BladeArt::AddPunchCharge(GameObject* weapon, const WeaponMount& mount, Vector2 at) {
    GameObject* go = AddChild(weapon, "PunchCharge", Side(mount, at));
    auto* puffs = go->AddComponent<ParticleSystem>();
    puffs->shape = {EmitterShape::Circle, 0.45f, 25, ConeAxis::Up};
    // A negative speed sends puffs from the circle toward its middle. The fastest and
    // longest-lived cover 0.9 * 0.5 = 0.45, the circle's radius, so a puff born on the rim gets no
    // further than the centre; more speed or life would carry it out the other side.
    puffs->startSpeed = {-0.9f, -0.5f}; // drawn in
    puffs->startLifetime = {0.35f, 0.5f};
    puffs->startSize = {0.08f, 0.15f};
    puffs->endSizeFactor = 0.3f;
    puffs->startColor = {1.0f, 0.86f, 0.42f, 0.95f};
    puffs->endColor = {1.0f, 0.95f, 0.8f, 0};
    puffs->emissionRate = 45;
    puffs->simulationSpace = SimulationSpace::Local;
    puffs->sortingLayerOrder = mount.sortingLayerOrder;
    puffs->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    auto* ring = go->AddComponent<SpriteRenderer>();
    ring->SetRing(0.42f, 0.05f);
    ring->color = {1.0f, 0.85f, 0.4f, 0.65f};
    ring->sortingLayerOrder = mount.sortingLayerOrder;
    ring->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    go->SetActive(false);
    return go;
}

GameObject* BladeArt::AddLightningBolt(GameObject* weapon, const WeaponMount& mount, float length) {
    // Kinematic, so gravity and contacts don't push the bolt off its line.
    GameObject* go = SkillObject::Make(weapon, mount, "Lightning", RigidbodyType2D::Kinematic);
    go->SetTag(Tags::arme);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({length, 0.45f});
    // Moves the box forward by half its length, so it reaches from the object's origin to
    // `length`: for 6, from x 0 to 6. The object's origin is therefore the point the bolt leaves
    // from.
    box->SetOffset({length * 0.5f, 0});
    // A fixed zigzag, so every bolt is the same picture.
    static constexpr float kJags[] = {0, 0.2f, -0.16f, 0.24f, -0.1f, 0.18f, -0.22f, 0.12f, -0.15f, 0.05f};
    constexpr int kPoints = sizeof(kJags) / sizeof(kJags[0]);
    std::vector<Vector3> points;
    // Spreads the ten points evenly from x 0.25 to `length`, so the drawn tip meets the end of the
    // box. For length 6 the step is 5.75 / 9, about 0.64. `length` has to be above 0.25, or the
    // line runs backward.
    for (int i = 0; i < kPoints; ++i)
        points.push_back({0.25f + (length - 0.25f) * static_cast<float>(i) / (kPoints - 1), kJags[i], 0});
    struct Stroke {
        float width;
        Color color;
    };
    // The same zigzag is drawn three times, from a wide violet glow to a thin white core. Each
    // stroke gets a child object of its own to carry its line.
    for (Stroke s : {Stroke{0.34f, {0.62f, 0.4f, 1.0f, 0.45f}}, Stroke{0.16f, {0.75f, 0.9f, 1.0f, 0.9f}},
                     Stroke{0.06f, {1, 1, 1, 1}}}) {
        GameObject* strand = GameObject::Create("Strand", go->transform());
        auto* line = strand->AddComponent<LineRenderer>();
        // The points are in the bolt's own space, so the drawing moves and turns with the
        // collider.
        line->useWorldSpace = false;
        line->SetPositions(points);
        line->startWidth = s.width;
        // Each stroke tapers to half its width at the tip.
        line->endWidth = s.width * 0.5f;
        line->startColor = line->endColor = s.color;
        line->sortingLayerOrder = SkillArt::kForegroundLayer;
        line->sortingOrder = 2;
    }
    auto* fade = go->AddComponent<FadeAway>();
    fade->lifeSteps = 18;
    fade->holdFraction = 0.5f;
    return go;
}

GameObject* BladeArt::AddForceGust(GameObject* weapon, const WeaponMount& mount, float length) {
    GameObject* go = SkillObject::Make(weapon, mount, "ForcePunch", RigidbodyType2D::Kinematic);
    auto* area = go->AddComponent<BoxCollider2D>();
    area->SetSize({length, 2.2f});
    // As with the bolt, the area starts at the origin and runs forward: for length 4 it covers x 0
    // to 4 and y -1.1 to 1.1.
    area->SetOffset({length * 0.5f, 0});
    // A trigger lets bodies pass into the area instead of stopping them at its edge, so the gust
    // can act on them inside.
    area->SetIsTrigger(true);
    auto* gust = go->AddComponent<FanWind>();
    gust->acceleration = 110;
    // Limits the wind to the opponent's layers, so the wielder standing at its start is not blown
    // away.
    gust->colliderMask = SkillArt::OpponentMask(mount);
    // Two crescents, one ahead of the other, both children of the gust so they share its movement
    // and turn.
    for (float at : {0.7f, 1.5f}) {
        GameObject* wave = GameObject::Create("Wave", go->transform());
        wave->transform()->SetLocalPosition({at, 0, 0});
        auto* band = wave->AddComponent<SpriteRenderer>();
        band->SetPolygon(SkillArt::Crescent(0.9f, 0.28f, 55));
        band->color = {1.0f, 0.92f, 0.6f, 0.75f};
        band->sortingLayerOrder = SkillArt::kForegroundLayer;
        band->sortingOrder = 1;
    }
    auto* streaks = go->AddComponent<ParticleSystem>();
    streaks->loop = false;
    streaks->duration = 0.2f;
    // No steady stream: the burst of 30 at time 0 is the whole emission, and with loop off it does
    // not repeat within one run.
    streaks->emissionRate = 0;
    streaks->bursts.push_back({0, 30});
    streaks->shape = {EmitterShape::Cone, 0.5f, 12, ConeAxis::Right};
    streaks->look = ParticleLook::Streak;
    streaks->streakSeconds = 0.06f;
    streaks->startSpeed = {12, 18};
    streaks->startLifetime = {0.15f, 0.28f};
    streaks->startSize = {0.05f, 0.1f};
    streaks->startColorChoices = {{1, 1, 1, 0.9f}, {1.0f, 0.9f, 0.55f, 0.9f}};
    streaks->endColor = {1, 1, 1, 0};
    streaks->simulationSpace = SimulationSpace::World;
    streaks->sortingLayerOrder = SkillArt::kForegroundLayer;
    auto* fade = go->AddComponent<FadeAway>();
    fade->lifeSteps = 12;
    fade->startScale = 0.7f;
    fade->endScale = 1.5f;
    return go;
}

void BladeArt::AddHeadSocket(GameObject* head, const WeaponMount& mount, Vector2 from, Vector2 to) {
    // A child of the head, not of the weapon, so the rod travels with the head when the spear
    // strikes.
    GameObject* go = AddChild(head, "Socket", {});
    auto* rod = AddCapsule(go, Side(mount, from), Side(mount, to), 0.035f, {0.6f, 0.65f, 0.75f, 1}, mount.sortingLayerOrder,
                           mount.sortingOrder - 1);
    rod->outlineColor = {0.05f, 0.06f, 0.1f, 1};
    rod->outlineWidth = 0.025f;
}

// Hangs on the fighter and not on the knife, so the knife can move along the line it leaves. The
// mount must have a character, as it is used unchecked.
LineRenderer* BladeArt::AddSlashTrace(const WeaponMount& mount, float unit) {
    GameObject* go = GameObject::Create("SlashTrace", mount.character->transform());
    // The scale makes one local unit `unit` world units under an unscaled fighter; Knife's widths
    // and points are in these units.
    go->transform()->SetLocalScale({unit, unit, 1});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // Two points have to exist from the start, because Knife later moves points 0 and 1 by index.
    line->SetPositions({{0, 0, 0}, {0, 0, 0}});
    line->startColor = {1, 1, 1, 0.95f};
    line->endColor = {0.78f, 0.9f, 1.0f, 0.55f};
    line->sortingLayerOrder = mount.sortingLayerOrder;
    line->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    go->SetActive(false);
    return line;
}

GameObject* BladeArt::AddThrownCopy(GameObject* weapon, const WeaponMount& mount, float mass, int lifeSteps) {
    GameObject* go = SkillObject::Make(weapon, mount, "Thrown", RigidbodyType2D::Dynamic);
    // Copies from the weapon as it stands at this call. AttachKnife calls it before adding the
    // knock-back and the ready sign, and that order should stay, so that neither is there to be
    // copied.
    SkillObject::CopyParts(weapon, go);
    // Relies on SkillObject::Make having put a body on the object; there is no check. It is
    // dynamic so that the throw's impulse and gravity can move it.
    auto* body = go->GetComponent<Rigidbody2D>();
    body->SetMass(mass);
    body->SetGravityScale(0.5f);
    body->SetAngularDrag(1);
    go->AddComponent<HideOnContact>();
    go->AddComponent<DestroyInTime>()->timeToDesactive = lifeSteps;
    return go;
}

GameObject* BladeArt::AddReapingCircle(GameObject* weapon, const WeaponMount& mount, float unit) {
    GameObject* go = SkillObject::Make(weapon, mount, "ReapingCircle", RigidbodyType2D::Kinematic);
    // Scales collider and sprites together: with unit 0.2, a radius of 15 is 3 world units.
    go->transform()->SetLocalScale({unit, unit, 1});
    auto* circle = go->AddComponent<CircleCollider2D>();
    // A starting radius that serves as the measure for the sprites: against 1, fill and ring have
    // share 1 and the inner ring 0.8. Faux sets the real radius when the skill fires.
    circle->SetRadius(1);
    circle->SetIsTrigger(true);
    // The effector acts only through colliders marked this way; without it the circle would be
    // drawn but pull nothing.
    circle->SetUsedByEffector(true);
    auto* pull = go->AddComponent<PointEffector2D>();
    pull->forceMagnitude = -30; // newtons on each body inside, toward the centre
    pull->colliderMask = SkillArt::OpponentMask(mount);
    auto* fill = go->AddComponent<SpriteRenderer>();
    fill->SetCircle(1);
    fill->color = {0.3f, 0.06f, 0.4f, 0.2f};
    auto* ring = go->AddComponent<SpriteRenderer>();
    ring->SetRing(1, 0.5f); // ring widths in the circle's units: about 0.1 and 0.05 world units
    ring->color = {0.7f, 0.35f, 1.0f, 0.85f};
    auto* inner = go->AddComponent<SpriteRenderer>();
    inner->SetRing(0.8f, 0.25f);
    inner->color = {0.85f, 0.6f, 1.0f, 0.5f};
    for (SpriteRenderer* s : {fill, ring, inner}) {
        s->sortingLayerOrder = mount.sortingLayerOrder;
        // Below the weapon and also below the halos at order -1, so the large circle does not
        // cover them.
        s->sortingOrder = mount.sortingOrder - 3;
    }
    // Comes after the collider and the three sprites, because CircleRim collects them once, in
    // Awake, and would not notice later ones.
    go->AddComponent<CircleRim>();
    return go;
}

} // namespace vf
