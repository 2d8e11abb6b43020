/*
 * Builds the extra objects that weapon skills show or push with: gauges, flames, shove areas,
 * wind, crescent outlines and colour cues. Placed parts go through Side, which mirrors fighter 1
 * coordinates for fighter 2, and AddChild, which hangs them under the weapon. The flame, the shove
 * area and the wind are returned inactive, so they begin only when the caller shows them; the last
 * two take OpponentMask to pick the other fighter's layers.
 */
#include "weapons/build/SkillArt.h"

#include <cmath>

#include "core/rig/FighterPrefab.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "weapons/gadgets/FanWind.h"
#include "weapons/skill/ColorActiveEffect.h"

namespace vf {
namespace {

constexpr float kWindLength = 3.6f, kWindHeight = 2.4f;
constexpr float kWindAcceleration = 30;

Vector2 Side(const WeaponMount& mount, Vector2 p) { return mount.playerTwo ? Vector2{-p.x, p.y} : p; }
// Mirroring left to right turns 30 degrees into 150, and 0 into 180.
float Side(const WeaponMount& mount, float angle) { return mount.playerTwo ? 180 - angle : angle; }

GameObject* AddChild(GameObject* weapon, const char* name, Vector2 at, float angle) {
    GameObject* go = GameObject::Create(name, weapon->transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    go->transform()->SetLocalEulerZ(angle);
    return go;
}

} // namespace

// Sets one bit for each of the opponent's two layers, so a fighter 2 weapon gets the two layers of
// side 1.
uint32_t SkillArt::OpponentMask(const WeaponMount& mount) {
    int side = mount.playerTwo ? FighterPrefab::kSideLayer1 : FighterPrefab::kSideLayer2;
    int second = mount.playerTwo ? FighterPrefab::kSecondLayer1 : FighterPrefab::kSecondLayer2;
    return (1u << side) | (1u << second);
}

// look.fullGauge must be negative: it is the y of a full bar, and its sign is turned to get a
// positive scale. Both points of the returned line start at the origin, an empty gauge; a second
// point at y = fullGauge covers the whole track.
LineRenderer* SkillArt::AddGauge(GameObject* weapon, const WeaponMount& mount, const GaugeLook& look) {
    // The bar grows along its object's -y; turned a quarter so that runs toward the weapon's point,
    // and scaled so a full gauge spans `length`.
    GameObject* go = AddChild(weapon, "Gauge", Side(mount, look.from), mount.playerTwo ? -90.0f : 90.0f);
    // A length of 1.5 with a fullGauge of -50 gives a scale of 0.03. The width is divided by it in
    // turn, so 0.12 becomes 4 local units and is drawn at 0.12 again.
    float unit = look.length / -look.fullGauge;
    go->transform()->SetLocalScale({unit, unit, 1});
    float width = look.width / unit;

    auto* track = go->AddComponent<SpriteRenderer>();
    track->SetCapsule({0, 0}, {0, look.fullGauge}, width * 0.75f);
    track->color = {0.04f, 0.05f, 0.1f, 0.55f};
    track->sortingLayerOrder = look.sortingLayerOrder;
    track->sortingOrder = look.sortingOrder;

    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {0, 0, 0}});
    line->startWidth = width;
    line->endWidth = width * 0.8f;
    line->startColor = look.fill;
    line->endColor = look.tip;
    line->sortingLayerOrder = look.sortingLayerOrder;
    line->sortingOrder = look.sortingOrder + 1;
    return line;
}

// The cone opens along the object's +x, so angle is the direction the flame blows, given as for
// fighter 1.
GameObject* SkillArt::AddThrustFlame(GameObject* weapon, const WeaponMount& mount, Vector2 at, float angle) {
    GameObject* go = AddChild(weapon, "Gaz", Side(mount, at), Side(mount, angle));
    // A hot white-yellow core at the nozzle cooling to red smoke; left behind in the world, so a
    // lunge draws a trail.
    auto* flame = go->AddComponent<ParticleSystem>();
    flame->shape = {EmitterShape::Cone, 0.06f, 9, ConeAxis::Right};
    flame->startSpeed = {6, 10};
    flame->startLifetime = {0.1f, 0.22f};
    flame->startSize = {0.22f, 0.36f};
    flame->endSizeFactor = 0.35f;
    flame->startColorChoices = {{1.0f, 0.98f, 0.8f, 1}, {1.0f, 0.85f, 0.3f, 1}, {1.0f, 0.6f, 0.15f, 1}};
    flame->endColor = {0.85f, 0.15f, 0.05f, 0};
    flame->emissionRate = 260;
    flame->maxParticles = 120;
    flame->drag = 3;
    flame->simulationSpace = SimulationSpace::World;
    flame->sortingLayerOrder = mount.sortingLayerOrder;
    flame->sortingOrder = mount.sortingOrder - 1;
    go->SetActive(false);
    return go;
}

GameObject* SkillArt::AddKnockBack(GameObject* weapon, const WeaponMount& mount, Vector2 center, float radius) {
    GameObject* go = AddChild(weapon, "KnockBack", Side(mount, center), 0);
    go->SetLayer(mount.layer); // so it never meets its own fighter
    auto* area = go->AddComponent<CircleCollider2D>();
    area->SetRadius(radius);
    area->SetIsTrigger(true);
    // The effector works through this collider, and as a trigger it pushes bodies without blocking
    // them.
    area->SetUsedByEffector(true);
    area->SetDensity(0); // leaves the hammer's balance alone
    auto* effector = go->AddComponent<PointEffector2D>();
    // Only the mask is set here, so the strength of the push is left to the caller.
    effector->colliderMask = OpponentMask(mount);

    auto* fill = go->AddComponent<SpriteRenderer>();
    fill->SetCircle(radius);
    fill->color = {1.0f, 0.75f, 0.3f, 0.12f};
    auto* ring = go->AddComponent<SpriteRenderer>();
    ring->SetRing(radius, 0.06f);
    ring->color = {1.0f, 0.85f, 0.45f, 0.55f};
    for (SpriteRenderer* s : {fill, ring}) {
        s->sortingLayerOrder = mount.sortingLayerOrder;
        s->sortingOrder = mount.sortingOrder - 2;
    }
    go->SetActive(false);
    return go;
}

GameObject* SkillArt::AddWind(GameObject* weapon, const WeaponMount& mount, Vector2 mouth) {
    // Turned round for fighter 2, so the gust's +x is the fan's facing on both sides.
    GameObject* go = AddChild(weapon, "Wind", Side(mount, mouth), mount.playerTwo ? 180.0f : 0.0f);
    go->SetLayer(mount.layer);
    auto* area = go->AddComponent<BoxCollider2D>();
    area->SetSize({kWindLength, kWindHeight});
    // The box is centred half its length out, so it reaches from the mouth at x = 0 to 3.6, and
    // 1.2 to either side.
    area->SetOffset({kWindLength * 0.5f, 0});
    area->SetIsTrigger(true);
    area->SetDensity(0);
    auto* wind = go->AddComponent<FanWind>();
    wind->acceleration = kWindAcceleration;
    wind->colliderMask = OpponentMask(mount);

    // Quick streaks over slow soft puffs, filling the gust's mouth.
    auto* streaks = go->AddComponent<ParticleSystem>();
    streaks->shape = {EmitterShape::Cone, 0.7f, 10, ConeAxis::Right};
    streaks->look = ParticleLook::Streak;
    streaks->streakSeconds = 0.08f;
    streaks->startSpeed = {8, 12};
    streaks->startLifetime = {0.25f, 0.38f};
    streaks->startSize = {0.05f, 0.09f};
    streaks->startColorChoices = {{1, 1, 1, 0.9f}, {0.82f, 0.94f, 1.0f, 0.9f}};
    streaks->endColor = {1, 1, 1, 0};
    streaks->emissionRate = 150;
    streaks->simulationSpace = SimulationSpace::World;
    streaks->sortingLayerOrder = kForegroundLayer;
    streaks->sortingOrder = 1;
    auto* puffs = go->AddComponent<ParticleSystem>();
    puffs->shape = {EmitterShape::Cone, 0.6f, 16, ConeAxis::Right};
    puffs->startSpeed = {4, 6};
    puffs->startLifetime = {0.4f, 0.6f};
    puffs->startSize = {0.25f, 0.45f};
    puffs->endSizeFactor = 2.2f;
    puffs->startColor = {0.92f, 0.97f, 1.0f, 0.35f};
    puffs->endColor = {0.92f, 0.97f, 1.0f, 0};
    puffs->emissionRate = 40;
    puffs->simulationSpace = SimulationSpace::World;
    puffs->sortingLayerOrder = kForegroundLayer;
    go->SetActive(false);
    return go;
}

// Returns an outline of 22 points: the outer arc from -halfAngle to +halfAngle, then the inner
// edge back the other way, so that the sides don't cross. A halfAngle of 60 puts the points 12
// degrees apart.
std::vector<Vector2> SkillArt::Crescent(float radius, float width, float halfAngle) {
    constexpr int kSteps = 10;
    std::vector<Vector2> points;
    auto at = [&](int i, float r) {
        float a = (-halfAngle + 2 * halfAngle * static_cast<float>(i) / kSteps) * kDeg2Rad;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    };
    for (int i = 0; i <= kSteps; ++i) at(i, radius);
    for (int i = kSteps; i >= 0; --i) {
        float fromMiddle = std::fabs(static_cast<float>(2 * i - kSteps) / kSteps); // 0 in the middle, 1 at a tip
        // The band has its full width in the middle and 0.3 of it at the tips: radius 1 and width
        // 0.5 give an inner radius of 0.5 in the middle and 0.85 at the ends.
        at(i, radius - width * (1 - 0.7f * fromMiddle));
    }
    return points;
}

// Returns null, after logging, when the part is missing or carries no sprite, so the result needs
// a check before use.
ColorActiveEffect* SkillArt::AddTintCue(GameObject* root, const char* part, Color activeColor) {
    Transform* t = root->transform()->Find(part);
    SpriteRenderer* sprite = t ? t->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) {
        Log::Error(std::string("WeaponBehaviours: ") + root->name() + " has no sprite part '" + part + "'");
        return nullptr;
    }
    auto* cue = t->gameObject()->AddComponent<ColorActiveEffect>();
    cue->activeRender = sprite;
    // Taken from the sprite as it is now, so the part needs its resting colour before this call.
    cue->normalColor = sprite->color;
    cue->activeColor = activeColor;
    return cue;
}


} // namespace vf
