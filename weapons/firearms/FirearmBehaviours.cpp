// The guns' and launchers' skills: each weapon with its muzzle, ready sign, shot pool and the
// effects its shots show. Speeds are impulses on the shot bodies (mass in ShotArt::Body), so a
// shot's speed in units per second is Speed / mass.
#include "weapons/build/WeaponFamilies.h"

#include "core/control/DestroyInTime.h"
#include "core/hits/Blast.h"
#include "core/hits/BombExplosion.h"
#include "core/hits/Tags.h"
#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/build/SkillArt.h"
#include "weapons/firearms/Arc.h"
#include "weapons/firearms/Bazouka.h"
#include "weapons/firearms/Gun.h"
#include "weapons/firearms/PortalGun.h"
#include "weapons/firearms/ShotArt.h"
#include "weapons/firearms/Sniper.h"
#include "weapons/firearms/appTimeOrCol.h"
#include "weapons/firearms/arrow.h"
#include "weapons/firearms/ball.h"
#include "weapons/firearms/bomb.h"
#include "weapons/firearms/rebondLaser.h"

namespace vf {
namespace {

constexpr Color kGold{1.0f, 0.78f, 0.25f, 1};
constexpr Color kSmoke{0.55f, 0.55f, 0.58f, 0.6f};
constexpr Color kPortalBlue{0.2f, 0.65f, 1.0f, 1};
constexpr Color kPortalOrange{1.0f, 0.55f, 0.1f, 1};
constexpr float kHeldAngularDrag = 8;
// Steps a portal stays open where its shot landed.
constexpr int kPortalSteps = 300;

Color SideGlow(const WeaponMount& mount) { return mount.playerTwo ? Color{1.0f, 0.3f, 0.2f, 1} : Color{0.2f, 0.8f, 1.0f, 1}; }

// Finds a named child of the weapon and returns its sprite. A missing part is logged and gives
// null, which Firearm::Tint accepts, so the weapon still works but shows no ready sign.
SpriteRenderer* PartSprite(GameObject* root, const char* part) {
    Transform* t = root->transform()->Find(part);
    SpriteRenderer* sprite = t ? t->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) Log::Error(std::string("WeaponBehaviours: ") + root->name() + " has no sprite part '" + part + "'");
    return sprite;
}

// The set-up the weapons below share, called right after the component is added. The mount must
// carry a character, since it is read without a test. For fighter 1 this is where DirPlayer comes
// from, because Firearm::Start sets it only for fighter 2.
void Common(Firearm* gun, GameObject* root, const WeaponMount& mount) {
    gun->PlayerOneOrTwo = mount.playerTwo;
    gun->DirPlayer = mount.character->playerDirection;
    gun->rb = root->GetComponent<Rigidbody2D>();
    // Damped, so a kick swings it a little and it settles on the aim again.
    if (gun->rb) gun->rb->SetAngularDrag(kHeldAngularDrag);
}

// Tags the shot as a weapon and hands the same object back, so that calls can be nested while a
// pool is filled.
GameObject* Hurting(GameObject* shot) {
    shot->SetTag(Tags::arme);
    return shot;
}

// Gives the shot a ball component that holds the effect to show. As with Hurting, the shot itself
// comes back, not the effect.
GameObject* Bursting(GameObject* shot, GameObject* burst, bool instant = false) {
    auto* b = shot->AddComponent<ball>();
    b->shootExplosion = burst;
    b->InstantDestroy = instant;
    return shot;
}

// The blast of a weapon's shot: on its side's layer, pushing only the opponent.
GameObject* WeaponBlast(Transform* pool, const WeaponMount& mount, float size, const AudioClip* sound) {
    // The look starts with its default radii, which are then multiplied by size: at 1.2 both the
    // ball and the push reach 1.2 times as far. Size must therefore be a factor, not a length in
    // world units.
    Blast::BlastLook look;
    look.layer = mount.layer;
    look.pushMask = SkillArt::OpponentMask(mount);
    look.size = size;
    look.ballRadius *= size;
    look.pushRadius *= size;
    look.sound = sound;
    look.sortingLayerOrder = SkillArt::kForegroundLayer;
    return Blast::Build(pool, look);
}

Component* AttachPistol(GameObject* root, const WeaponMount& mount) {
    auto* gun = root->AddComponent<Gun>();
    Common(gun, root, mount);
    gun->maniment = 1500;
    gun->speed = -2; // the kick of a shot drives the gun back
    gun->Speed = 1.5f;
    // The last argument is the launch axis in the shot's own frame and must agree with the sign of
    // the launch impulse. A positive y impulse goes with (0, 1); the bazooka, which launches along
    // -y, passes (0, -1).
    gun->Muzzle = ShotArt::Muzzle(root, mount, {0.86f, 0.2f}, {0, 1});
    gun->gunsprite = PartSprite(root, "slide");
    gun->PowerAbility = AudioSystem::Named("shot");
    gun->PowerAbilityBigShot = AudioSystem::Named("big_shot");
    Transform* pool = ShotArt::Pool(root, mount)->transform();
    ShotArt::Body body;
    for (int i = 0; i < 4; ++i) {
        GameObject* bullet = ShotArt::Bullet(pool, mount, "Bullet", {0, 1}, 0.3f, 0.05f, kGold, body);
        // Each bullet gets sparks of its own, so two bullets that land close together do not have
        // to share one effect.
        gun->arrow.push_back(Bursting(Hurting(bullet), ShotArt::Sparks(pool, mount, kGold, 8)));
    }
    // Pointers to the three separate members, so that one loop can build the big bullets and fill
    // each slot.
    Ref<GameObject>* big[] = {&gun->SuperBullet, &gun->SuperBullet1, &gun->SuperBullet2};
    for (Ref<GameObject>* slot : big) {
        GameObject* bullet = ShotArt::Bullet(pool, mount, "BigBullet", {0, 1}, 0.42f, 0.08f, SideGlow(mount), body);
        *slot = Bursting(Hurting(bullet), ShotArt::Sparks(pool, mount, SideGlow(mount), 12));
    }
    gun->Fumer = ShotArt::Puff(root, mount, "Fumer", {0.86f, 0.2f}, {1, 0}, kSmoke);
    return gun;
}

Component* AttachRifle(GameObject* root, const WeaponMount& mount) {
    auto* rifle = root->AddComponent<Sniper>();
    Common(rifle, root, mount);
    // At 600 against the pistol's 1500, the same aim pulls with two fifths of the force.
    rifle->maniment = 600; // heavy: it comes round to the aim slowly
    rifle->speed = -3;
    rifle->Speed = 2.5f;
    rifle->SpeedUltime = -4;
    rifle->Muzzle = ShotArt::Muzzle(root, mount, {1.22f, 0.15f}, {0, 1});
    // The rifle's ready sign is a sprite added here, an ellipse at the scope, where the pistol
    // tints a part it already has.
    SpriteRenderer* sign = ShotArt::SignSprite(root, mount, "Scope", {0.44f, 0.32f});
    sign->SetEllipse({0.07f, 0.13f});
    rifle->gunsprite = sign;
    rifle->PowerAbility = AudioSystem::Named("rifle");
    rifle->PowerAbilityBigShot = AudioSystem::Named("big_shot");
    Transform* pool = ShotArt::Pool(root, mount)->transform();
    ShotArt::Body round;
    round.gravityScale = 0.05f;
    for (int i = 0; i < 3; ++i) {
        GameObject* shot = ShotArt::Bullet(pool, mount, "Round", {0, 1}, 0.4f, 0.04f, {1.0f, 0.9f, 0.55f, 1}, round);
        // The rifle's rounds are the ones here that ask for InstantDestroy; the pistol's and
        // bazooka's leave it false.
        rifle->arrow.push_back(Bursting(Hurting(shot), ShotArt::Sparks(pool, mount, kGold, 8), true));
    }
    ShotArt::Body heavy;
    heavy.mass = 0.1f;
    // With no gravity and full bounce the heavy round flies straight between its ricochets, and
    // its life of 100 steps limits how long that goes on.
    heavy.gravityScale = 0;
    heavy.bounciness = 1;
    heavy.lifeSteps = 100;
    // It leaves turned round (its launch is negative), so its look points along its own -y.
    GameObject* slug = ShotArt::Bullet(pool, mount, "HeavyRound", {0, -1}, 0.55f, 0.08f, SideGlow(mount), heavy);
    slug->AddComponent<rebondLaser>()->ColisionSound = AudioSystem::Named("ricochet");
    rifle->SuperBullet = Hurting(slug);
    return rifle;
}

Component* AttachBazooka(GameObject* root, const WeaponMount& mount) {
    auto* launcher = root->AddComponent<Bazouka>();
    Common(launcher, root, mount);
    launcher->maniment = 1500;
    launcher->speed = 0.5f;
    launcher->SpeedBull = 1.8f;
    // Bazouka launches with y = -SpeedBull, so the muzzle is turned for a shot that leaves along
    // its own -y.
    launcher->Muzzle = ShotArt::Muzzle(root, mount, {1.0f, 0.16f}, {0, -1});
    launcher->mainHing = root->GetComponent<HingeJoint2D>();
    // The loaded rocket's head at the mouth is the ready sign: gone while it reloads.
    SpriteRenderer* head = ShotArt::SignSprite(root, mount, "Loaded", {1.02f, 0.16f});
    // The corners go straight to the sprite, so the side is chosen here: the tip is at x 0.2 for
    // fighter 1 and at -0.2 for fighter 2.
    head->SetPolygon(mount.playerTwo ? std::vector<Vector2>{{0, 0.11f}, {-0.2f, 0}, {0, -0.11f}}
                                     : std::vector<Vector2>{{0, 0.11f}, {0.2f, 0}, {0, -0.11f}});
    head->color = Color::White();
    head->outlineColor = {0.05f, 0.06f, 0.1f, 1};
    head->outlineWidth = 0.03f;
    launcher->gunsprite = head;
    launcher->PowerAbility = AudioSystem::Named("rocket");
    launcher->PowerAbilityBigShot = AudioSystem::Named("rocket");
    Transform* pool = ShotArt::Pool(root, mount)->transform();
    ShotArt::Body small;
    // The impulse of 1.8 on a mass of 0.1 gives 18 units per second.
    small.mass = 0.1f;
    small.gravityScale = 0.3f; // slow and dropping: hard to land from afar
    // With a shot every 60 steps, three rockets last as long as each is back within 180 steps.
    for (int i = 0; i < 3; ++i) {
        GameObject* rocket = ShotArt::Rocket(pool, mount, "Rocket", 0.4f, small);
        launcher->arrow.push_back(Bursting(Hurting(rocket), ShotArt::Sparks(pool, mount, {1.0f, 0.55f, 0.15f, 1}, 14)));
    }
    ShotArt::Body big;
    // The special is launched with a fifth of SpeedBull, 0.36, so even at this smaller mass it
    // leaves at 9 units per second, half the speed of a small rocket.
    big.mass = 0.04f;
    big.gravityScale = 0.3f;
    big.lifeSteps = 250;
    GameObject* rocket = ShotArt::Rocket(pool, mount, "BigRocket", 0.7f, big);
    auto* flight = rocket->AddComponent<arrow>();
    flight->angleRot = -90; // its nose is its -y
    // One blast held in two places: the rocket's flight shows it, and the launcher sets its damage
    // through SuperBlast when the special is fired. Both must point to the same object.
    flight->shootExplosion = launcher->SuperBlast = WeaponBlast(pool, mount, 1.2f, AudioSystem::Named("explosion"));
    launcher->SuperBullet = Hurting(rocket);
    // Set at the rear end of the tube and facing backward, opposite to the muzzle.
    launcher->SuperShootParticle = ShotArt::Puff(root, mount, "BackBlast", {-0.66f, 0.16f}, {-1, 0}, kSmoke);
    return launcher;
}

Component* AttachBow(GameObject* root, const WeaponMount& mount) {
    auto* bow = root->AddComponent<Arc>();
    Common(bow, root, mount);
    Character* fighter = mount.character;
    bow->maniment = 1500;
    bow->Speed = 1.6f;
    bow->dash = 60;
    bow->Muzzle = ShotArt::Muzzle(root, mount, {-0.2f, 0}, {0, 1});
    bow->gunsprite = PartSprite(root, "bow");
    // The root from which the ghost dash walks down through the fighter's sprites, and the object
    // on which DrawArms looks for the Character.
    bow->PlayerParent = fighter->gameObject();
    bow->Corps = fighter->rib;
    // The bow arm's elbow, held straight.
    if (fighter->main2) bow->BrasCorrection = fighter->main2->GetComponent<HingeJoint2D>();
    if (fighter->main1) {
        bow->AvantBras2 = fighter->main1->GetComponent<Rigidbody2D>();
        // An empty object that marks the grip point on main1 and moves with it, so the string can
        // follow the hand. Without main1, Bras stays empty and the string is drawn straight.
        GameObject* hand = GameObject::Create("DrawHand", fighter->main1->transform());
        hand->transform()->SetLocalPosition(mount.gripOnHand);
        bow->Bras = hand->transform();
    }
    // The two ends lie at the same x, 0.86 above and below the middle of the bow, so the resting
    // string runs parallel to the bow's upright axis.
    bow->AttachFil1 = ShotArt::Sign(root, mount, "StringTop", {-0.22f, 0.86f})->transform();
    bow->AttachFil2 = ShotArt::Sign(root, mount, "StringBottom", {-0.22f, -0.86f})->transform();
    GameObject* string = GameObject::Create("String", root->transform());
    auto* line = string->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.022f;
    line->startColor = line->endColor = {0.95f, 0.94f, 0.89f, 1};
    line->sortingLayerOrder = mount.sortingLayerOrder;
    // One above the weapon's own order, so the string is drawn over the bow.
    line->sortingOrder = mount.sortingOrder + 1;
    bow->Fil = line;
    bow->PowerAbility = AudioSystem::Named("bow");
    bow->PowerAbilityDash = AudioSystem::Named("whoosh");
    Transform* pool = ShotArt::Pool(root, mount)->transform();
    ShotArt::Body body;
    // Speed 1.6 times the bow's loose factor 1.23 is an impulse of about 1.97, which on this mass
    // gives some 33 units per second.
    body.mass = 0.06f;
    body.gravityScale = 0.5f;
    // At one arrow every 50 steps, four cover 200 steps of steady shooting before the first is
    // needed again.
    for (int i = 0; i < 4; ++i) {
        GameObject* shot = ShotArt::Arrow(pool, mount, body);
        auto* flight = shot->AddComponent<arrow>();
        // The opposite sign to the big rocket's -90, because the arrow is drawn with its head the
        // other way.
        flight->angleRot = 90; // its head is its +y
        flight->shootExplosion = ShotArt::Sparks(pool, mount, {0.85f, 0.65f, 0.42f, 1}, 6);
        bow->SuperBullet.push_back(Hurting(shot));
    }
    return bow;
}

Component* AttachGrenadeLauncher(GameObject* root, const WeaponMount& mount) {
    auto* launcher = root->AddComponent<bomb>();
    Common(launcher, root, mount);
    launcher->maniment = 1500;
    launcher->speed = -2;
    launcher->Speed = 4;
    launcher->Muzzle = ShotArt::Muzzle(root, mount, {1.13f, 0.18f}, {1, 0});
    launcher->gunsprite = PartSprite(root, "launcher");
    launcher->PowerAbility = AudioSystem::Named("launch");
    Transform* pool = ShotArt::Pool(root, mount)->transform();
    ShotArt::Body body;
    // Five times the arrow's mass, so an impulse of 4 gives only about 13 units per second.
    body.mass = 0.3f;
    body.gravityScale = 1;
    body.bounciness = 0.45f;
    body.lifeSteps = 120; // the fuse
    for (int i = 0; i < 3; ++i) {
        GameObject* shot = ShotArt::Bomb(pool, mount, body);
        auto* fuse = shot->AddComponent<BombExplosion>();
        fuse->PowerAbilityEXPLOSE = AudioSystem::Named("explosion");
        // Built without a sound, because the fuse carries the explosion's sound itself. Each
        // grenade has its own blast, so one still burning is not moved by the next.
        fuse->Explosion = WeaponBlast(pool, mount, 1.3f, nullptr);
        launcher->SuperBullet.push_back(shot);
        // Pushed in the same turn of the loop as its grenade, so the same index in SuperBullet and
        // Blasts belongs to one pair. Keep the two lists in step.
        launcher->Blasts.push_back(fuse->Explosion);
    }
    return launcher;
}

// Builds a weapon with no ready sign: gunsprite stays empty, which Tint allows. Its shots are not
// passed through Hurting, so they do not get the weapon tag here.
Component* AttachPortalGun(GameObject* root, const WeaponMount& mount) {
    auto* gun = root->AddComponent<PortalGun>();
    Common(gun, root, mount);
    gun->maniment = 60;
    gun->Speed = 1.5f;
    gun->Muzzle = ShotArt::Muzzle(root, mount, {1.13f, 0.15f}, {-1, 0});
    gun->PowerAbility1 = AudioSystem::Named("portal1");
    gun->PowerAbility2 = AudioSystem::Named("portal2");
    Transform* pool = ShotArt::Pool(root, mount)->transform();
    ShotArt::Body body;
    // Without gravity a portal shot flies straight along the aim.
    body.gravityScale = 0;
    // What differs between the two colours; slot points at the gun's member that receives the
    // finished shot.
    struct Pair {
        Ref<GameObject>* slot;
        const char* shot;
        const char* ring;
        Color color;
    };
    for (const Pair& p : {Pair{&gun->SuperBullet1, "PortalShotBlue", "PortalBlue", kPortalBlue},
                          Pair{&gun->SuperBullet2, "PortalShotOrange", "PortalOrange", kPortalOrange}}) {
        GameObject* shot = ShotArt::PortalShot(pool, mount, p.shot, p.color, body);
        // Each shot is tied to one ring, built once and reused, so a colour has a single portal
        // and firing it again brings back the same object.
        shot->AddComponent<appTimeOrCol>()->ObjectApparaitre = ShotArt::PortalRing(pool, mount, p.ring, p.color, kPortalSteps);
        *p.slot = shot;
    }
    return gun;
}

} // namespace

// The table from a weapon's name to the function that builds its skill. It is made on the first
// call and kept for the rest of the run, so callers may hold on to the reference. A new firearm
// needs a row here as well as its Attach function.
const std::vector<WeaponBehaviour>& WeaponFamilies::Firearms() {
    static const std::vector<WeaponBehaviour> weapons = {
        {"pistol", AttachPistol}, {"rifle", AttachRifle},           {"bazooka", AttachBazooka},
        {"bow", AttachBow},       {"grenade_launcher", AttachGrenadeLauncher}, {"portal_gun", AttachPortalGun}};
    return weapons;
}

} // namespace vf
