// The reloading blades' skills: the katana's flame, the plasma sabre's forms and powers, the saw's
// stretch, the spear's strokes, the knife's slashes and the scythe's ghost.
#include "weapons/build/WeaponFamilies.h"

#include <cmath>

#include "core/control/DestroyInTime.h"
#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/blades/BladeArt.h"
#include "weapons/blades/Faux.h"
#include "weapons/blades/Knife.h"
#include "weapons/blades/Lance.h"
#include "weapons/blades/SCi.h"
#include "weapons/blades/katana.h"
#include "weapons/blades/lightsab.h"
#include "weapons/build/ReadySign.h"
#include "weapons/build/SkillArt.h"

namespace vf {
namespace {

// A part the weapon's data must have; logged when it does not.
GameObject* Part(GameObject* root, const char* name) {
    // A missing part gives null after the log line. Callers test for it and leave out just the
    // pieces that need the part, so the weapon is still built.
    Transform* t = root->transform()->Find(name);
    if (!t) Log::Error(std::string("WeaponBehaviours: ") + root->name() + " has no part '" + name + "'");
    return t ? t->gameObject() : nullptr;
}

// The x of the outline's point nearest the grip.
float NearestX(const std::vector<Vector2>& points) {
    // Compares distances but returns the signed x, so a mirrored outline gives a mirrored result:
    // for x values 0.5, -0.2 and 1.4 the answer is -0.2. An empty outline gives 0.
    float nearest = points.empty() ? 0 : points.front().x;
    for (Vector2 p : points)
        if (std::fabs(p.x) < std::fabs(nearest)) nearest = p.x;
    return nearest;
}

Component* AttachKatana(GameObject* root, const WeaponMount& mount) {
    auto* blade = root->AddComponent<katana>();
    blade->TakeSide(mount);
    blade->PowerAbility = AudioSystem::Named("blade_flame");
    blade->symboleUlt = ReadySign::Add(root, mount, {0.16f, 0});
    // The flame's line runs from just past the hilt to the tip, rising from y 0.02 to 0.16.
    blade->fire = BladeArt::AddBladeFlame(root, mount, {0.3f, 0.02f}, {1.95f, 0.16f});
    return blade;
}

// The sabre's blade collider: one blade from the emitter, or two, the second out of the back of
// the hilt, mirrored about the hilt's middle.
Component* AttachPlasmaBlade(GameObject* root, const WeaponMount& mount) {
    // In fighter 1's space, like the two blade points; it is both the axis for the second blade
    // and the place of the charge signs.
    constexpr float kHiltMiddle = -0.08f;
    constexpr Vector2 kBladeFrom{0.34f, 0}, kBladeTo{1.9f, 0};
    auto* sabre = root->AddComponent<lightsab>();
    sabre->TakeSide(mount);
    sabre->PowerAbility = AudioSystem::Named("saber_switch");
    sabre->PowerAbilityElectric = AudioSystem::Named("force_lightning");
    sabre->PowerAbilityForcePunch = AudioSystem::Named("force_punch");
    GameObject* bladePart = Part(root, "blade");
    // Without the part or its capsule, `blade` and both shapes stay at their defaults, while the
    // art below is still added.
    if (auto* capsule = bladePart ? bladePart->GetComponent<CapsuleCollider2D>() : nullptr) {
        sabre->blade = capsule;
        // The collider is read as mounted, with x already negative for fighter 2; multiplying by
        // side brings it back to fighter 1's space for the sums below.
        const float side = mount.playerTwo ? -1.0f : 1.0f;
        const Vector2 offset = capsule->offset(), size = capsule->size();
        // The front tip. A capsule centred at 1.12 and 1.56 long ends at 1.12 + 0.78 = 1.9, and
        // for fighter 2 -1.12 * -1 gives the same.
        const float front = offset.x * side + size.x * 0.5f;
        // The front tip mirrored about the hilt: -0.16 - 1.9 = -2.06.
        const float back = 2 * kHiltMiddle - front;
        sabre->oneBlade = {offset, size, {}};
        // One capsule spans both blades and the hilt, centred on the hilt's middle. In the example
        // it is 1.9 + 2.06 = 3.96 long; the centre is turned back to the fighter's side, while a
        // length needs no sign.
        sabre->doubleBlade = {{kHiltMiddle * side, offset.y}, {front - back, size.y}, {}};
    }
    // This glow starts shown and the double blade's art starts hidden, so the sabre begins with
    // the look of a single blade.
    sabre->AutreSabre = BladeArt::AddPlasmaGlow(root, mount, kBladeFrom, kBladeTo);
    sabre->doubleSabreApp = BladeArt::AddBackBlade(root, mount, bladePart, kHiltMiddle, kBladeFrom, kBladeTo);
    sabre->forceEclair = BladeArt::AddLightningCharge(root, mount, {kHiltMiddle, 0});
    sabre->forcePunch = BladeArt::AddPunchCharge(root, mount, {kHiltMiddle, 0});
    // Bolt and gust are separate objects from the charge signs: the signs sit at the hilt, these
    // are sent out, 6 and 4 units long.
    sabre->forceEclairPower = BladeArt::AddLightningBolt(root, mount, 6);
    sabre->forcePunchPower = BladeArt::AddForceGust(root, mount, 4);
    return sabre;
}

Component* AttachSaw(GameObject* root, const WeaponMount& mount) {
    auto* saw = root->AddComponent<SCi>();
    saw->TakeSide(mount);
    saw->PowerAbility = AudioSystem::Named("saw_stretch");
    // The arm's body is optional: with no character or no Bras2, `Bras` stays unset.
    if (mount.character && mount.character->Bras2) saw->Bras = mount.character->Bras2->GetComponent<Rigidbody2D>();
    if (GameObject* blade = Part(root, "blade")) {
        saw->parts.push_back(blade->transform());
        // Takes the outline's end nearest the grip as the blade's base, with its sign, so it is
        // negative for a blade mirrored to the other side.
        if (auto* outline = blade->GetComponent<PolygonCollider2D>()) saw->bladeBase = NearestX(outline->points());
    }
    saw->symboleUlt = ReadySign::Add(root, mount, {-0.06f, 0.04f});
    return saw;
}

Component* AttachSpear(GameObject* root, const WeaponMount& mount) {
    auto* spear = root->AddComponent<Lance>();
    spear->TakeSide(mount);
    spear->PowerAbility = AudioSystem::Named("spear_stroke");
    if (GameObject* head = Part(root, "head")) {
        spear->JointManche = head->transform();
        // The rod runs back from the head over the shaft's end, from 0.8 to 1.74, and is added
        // only when there is a head to carry it.
        BladeArt::AddHeadSocket(head, mount, {0.8f, 0}, {1.74f, 0});
    }
    // The sign of the weapon's forward x: 1 for fighter 1, -1 for fighter 2, whose weapon is
    // mirrored.
    spear->headFacing = mount.playerTwo ? -1.0f : 1.0f;
    spear->symboleUlt = ReadySign::Add(root, mount, {-0.62f, 0}, 0.09f);
    return spear;
}

Component* AttachKnife(GameObject* root, const WeaponMount& mount) {
    constexpr float kTraceUnit = 0.3f; // a trace of width 1 is 0.3 world units wide
    constexpr float kThrownMass = 2.5f;
    constexpr int kThrownLifeSteps = 45;
    constexpr int kShoveSteps = 6;
    auto* knife = root->AddComponent<Knife>();
    knife->TakeSide(mount);
    knife->PowerAbility = AudioSystem::Named("knife_slash");
    // Made first, while the weapon holds only its own parts; the knock-back and the ready sign
    // follow.
    knife->SliceKnife = BladeArt::AddThrownCopy(root, mount, kThrownMass, kThrownLifeSteps);
    // Needs a character on the mount, unlike the saw and the scythe, which check for one.
    knife->TraceKnife = BladeArt::AddSlashTrace(mount, kTraceUnit);
    knife->KnockBack = SkillArt::AddKnockBack(root, mount, {0.45f, 0}, Knife::kKnockBackRadius);
    // Gives each shove its short time of 6 steps; Knife::FireSkill switches the object off and on
    // again at every slash.
    knife->KnockBack->AddComponent<DestroyInTime>()->timeToDesactive = kShoveSteps;
    // Kept so that Knife::Start can set the radius without looking the collider up.
    knife->KnockBackTaille = knife->KnockBack->GetComponent<CircleCollider2D>();
    knife->symboleUlt = ReadySign::Add(root, mount, {-0.2f, 0}, 0.08f);
    return knife;
}

Component* AttachScythe(GameObject* root, const WeaponMount& mount) {
    constexpr float kCircleUnit = 0.2f; // the circle's radius 15 is 3 world units
    auto* scythe = root->AddComponent<Faux>();
    scythe->TakeSide(mount);
    scythe->PowerAbility = AudioSystem::Named("ghost");
    scythe->ObjectEnvoi = BladeArt::AddReapingCircle(root, mount, kCircleUnit);
    // Without a character, PlayerParent stays unset and Faux::Start collects no sprites, so the
    // ghost changes neither look nor layer.
    if (mount.character) scythe->PlayerParent = mount.character->gameObject();
    // Marks where the sprite search stops, which keeps the wielder's weapons out of the ghost.
    scythe->weaponHolder = mount.holder;
    scythe->symboleUlt = ReadySign::Add(root, mount, {-0.3f, 0}, 0.09f);
    return scythe;
}

} // namespace

const std::vector<WeaponBehaviour>& WeaponFamilies::Blades() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. A new blade needs an entry here, pairing its name with its attach function.
    static const std::vector<WeaponBehaviour> weapons = {
        {"katana", AttachKatana}, {"plasma_blade", AttachPlasmaBlade}, {"saw", AttachSaw},
        {"spear", AttachSpear},   {"knife", AttachKnife},              {"scythe", AttachScythe}};
    return weapons;
}

} // namespace vf
