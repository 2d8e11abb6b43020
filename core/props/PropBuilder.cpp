/*
 * Turns the prop slots of an arena layout into live game objects. Build walks the slots and hands
 * each filled one to BuildProp, which picks a builder by kind; the builder adds a child under the
 * slot, equips it with components and copies the prop's tuning into their fields. Block rains and
 * meteor showers get a prefab callback that builds one falling object. Blasts are armed with the
 * health bars found at the moment they are built, so the match controller should exist before the
 * props do.
 */
#include "core/props/PropBuilder.h"

#include <string>

#include "arenas/ArenaColliders.h"
#include "arenas/ArenaMaterials.h"
#include "arenas/ArenaSorting.h"
#include "arenas/PieceArt.h"
#include "arenas/props/Createrrain.h"
#include "arenas/props/FerrisPlatform.h"
#include "arenas/props/MeteoreApparition.h"
#include "arenas/props/MovibleObject.h"
#include "arenas/props/Rotate.h"
#include "arenas/props/blockrepul.h"
#include "arenas/props/chutebloc.h"
#include "arenas/props/roundGo.h"
#include "core/appearance/FollowAbove.h"
#include "core/hits/Blast.h"
#include "core/props/BlockDes.h"
#include "core/props/FireBreath.h"
#include "core/props/FireDaragon.h"
#include "core/props/Meteorite.h"
#include "core/props/PropArt.h"
#include "core/props/PropHarm.h"
#include "core/props/StopMoveWhenGameEnd.h"
#include "core/props/TimeBomb.h"
#include "core/props/Trap.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf::PropBuilder {
namespace {

using PropArt::kEffectsLayer;

// Props draw over the arena's pieces, in slot order.
constexpr int kFirstOrder = 1000;
// Heavy enough to shove a fighter they land on (a fighter weighs some 12 kg), light enough not to
// flatten one.
constexpr float kFallingBlockKg = 5, kMeteorKg = 2;
constexpr float kMeteorRadius = 0.6f;
// How far the blasts reach, in units; their fire and smoke are as big as a grenade's for 2.6.
constexpr float kMineBlastReach = 2.4f, kBombBlastReach = 3.6f, kMeteorBlastReach = 2.2f;
constexpr float kBlastReachPerSize = 2.6f;
constexpr int kBlastGrowSteps = 6;
// The middle of a mine's dome above its base.
constexpr float kMineCentre = 0.3f;
constexpr float kBombRadius = 0.5f, kBombKg = 1.5f;
// The meteors keep this far from the outer walls.
constexpr float kMeteorWallMargin = 4;

// The position is local, so a prop follows its slot's placement; left out, the child sits on the
// parent's origin.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 local = {}) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

ArenaPiece PieceOf(PieceKind kind, Vector2 size, Material material) {
    ArenaPiece piece;
    piece.kind = kind;
    piece.shape = PieceShape::Box;
    piece.size = size;
    piece.material = material;
    return piece;
}

// A platform of the arena's own look and solid for the feet, around the object's origin.
void Platform(GameObject* object, const ArenaProp& prop, int order) {
    ArenaPiece piece = PieceOf(PieceKind::Platform, prop.size, prop.material);
    ArenaColliders::AddPiece(object, piece);
    PieceArt::Build(object, piece, order, order);
}

Rigidbody2D* Kinematic(GameObject* object) {
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    return body;
}

// Takes the drawing by value and moves it into the sprite, so a caller that passes a stored
// drawing, as FireStatue does, keeps its own reference.
SpriteRenderer* Picture(GameObject* object, PropArt::Drawing drawing, int layer, int order) {
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetDrawing(std::move(drawing));
    sprite->sortingLayerOrder = layer;
    sprite->sortingOrder = order;
    return sprite;
}

// An inactive blast under parent that reaches `reach` units, armed against both fighters of the match
// being set up with damage, taken by the part it meets as a weapon's hit is; with no bang of its own
// when whoever sets it off plays one. Its ball starts wide and grows for few steps: a blast on the
// ground must meet the foot that set it off before its push has thrown that foot clear.
GameObject* ArenaBlast(GameObject* parent, float reach, float damage, const char* sound) {
    Blast::BlastLook look;
    look.layer = ArenaColliders::kSceneryLayer;
    look.growSteps = kBlastGrowSteps;
    // With 6 growth steps the ball starts at a seventh of the reach: about 0.34 units for a mine's
    // 2.4, whose fire and smoke are then sized 2.4 / 2.6, about 0.92.
    look.ballRadius = reach / static_cast<float>(kBlastGrowSteps + 1);
    look.pushRadius = reach;
    look.size = reach / kBlastReachPerSize;
    look.sound = sound ? AudioSystem::Named(sound) : nullptr;
    look.sortingLayerOrder = kEffectsLayer;
    GameObject* blast = Blast::Build(parent->transform(), look);
    Blast::Arm(blast, PropHarm::Health(0), PropHarm::Health(1), damage);
    return blast;
}

// A crumbling block's body: built at the scale it shrinks from, with its collider and art sized so
// that it stands prop.size at that scale. The art hangs from a child that undoes the uneven part of
// the scale, so the block's ink keeps its width as it shrinks.
void CrumblingBody(GameObject* block, const ArenaProp& prop, int order) {
    const Vector3 whole = chutebloc::WholeScale();
    block->transform()->SetLocalScale(whole);
    // Dividing by the scale cancels it: if the x scale were 0.5, a block 2 units wide would get a
    // piece 4 wide, which stands 2 wide in the scene.
    ArenaPiece piece = PieceOf(PieceKind::Platform, {prop.size.x / whole.x, prop.size.y / whole.y}, prop.material);
    ArenaColliders::AddPiece(block, piece);
    block->AddComponent<chutebloc>();
    GameObject* art = Child(block, "look");
    art->transform()->SetLocalScale({1 / whole.x, 1 / whole.y, 1});
    PieceArt::Build(art, PieceOf(PieceKind::Platform, prop.size, prop.material), order, order);
}

// The lift's script sits on the slot and is handed a child platform to move. The top marker and
// the cables hang from the slot too, not from the platform, so they stay put while it travels.
GameObject* Lift(GameObject* slot, const ArenaProp& prop, int order) {
    auto* lift = slot->AddComponent<FerrisPlatform>();
    GameObject* platform = Child(slot, "platform");
    Kinematic(platform);
    Platform(platform, prop, order);
    lift->platform = platform->transform();
    lift->topTransform = Child(slot, "top", {0, prop.riseUnits})->transform();
    lift->upSpeed = prop.upUnitsPerSecond;
    lift->downSpeed = prop.downUnitsPerSecond;
    lift->OnTopDuration = prop.onTopSeconds;
    PropArt::LiftCables(slot, prop.size.x, prop.riseUnits, order);
    return platform;
}

GameObject* Shuttle(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "shuttle");
    Kinematic(go);
    Platform(go, prop, order);
    auto* shuttle = go->AddComponent<MovibleObject>();
    shuttle->Moove1 = prop.leg1UnitsPerSecond;
    shuttle->Moove2 = prop.leg2UnitsPerSecond;
    shuttle->time1Max = prop.leg1Steps;
    shuttle->time2Max = prop.leg2Steps;
    shuttle->timePauseMax = prop.pauseSteps;
    // Goes on after the MovibleObject because its Awake looks that component up on the same
    // object.
    go->AddComponent<StopMoveWhenGameEnd>();
    return go;
}

GameObject* Turnstile(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "turnstile");
    auto* turn = go->AddComponent<roundGo>();
    turn->rb = Kinematic(go);
    turn->turnSpeed = prop.degreesPerStep;
    Platform(go, prop, order);
    // One order above the platform, so the pivot is drawn over it while staying inside the four
    // orders kept for each slot.
    PropArt::Pivot(go, order + 1);
    return go;
}

GameObject* Gear(GameObject* slot, const ArenaProp& prop, int order) {
    // Raised by its radius, so the rim touches the slot's origin from above: a gear of radius 2 is
    // centred 2 units up.
    GameObject* go = Child(slot, "gear", {0, prop.radius});
    go->AddComponent<Rotate>()->Speed = prop.degreesPerFrame;
    PropArt::Gear(go, prop.radius, prop.color, order);
    return go;
}

GameObject* Breakable(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "breakable");
    ArenaColliders::AddPiece(go, PieceOf(PieceKind::Platform, prop.size, prop.material));
    auto* block = go->AddComponent<BlockDes>();
    block->AppBlock = Picture(go, PropArt::Block(prop.material, prop.size), ArenaSorting::kPieces, order);
    block->CoupArme1 = AudioSystem::Named("block_hit1");
    block->CoupArme2 = AudioSystem::Named("block_hit2");
    block->CoupArme3 = AudioSystem::Named("block_hit3");
    block->Block = true;
    return go;
}

GameObject* Crumbling(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "crumbling");
    CrumblingBody(go, prop, order);
    return go;
}

GameObject* Bouncer(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "bouncer");
    // The prop's own material is not used: a bouncer gets the Bounce material whatever its data
    // says.
    ArenaColliders::AddPiece(go, PieceOf(PieceKind::Bouncy, prop.size, Material::Bounce));
    SpriteRenderer* sprite = Picture(go, PropArt::Bouncer(prop.size), ArenaSorting::kPieces, order);
    // At rest it shows the colour its flash fades back to.
    sprite->color = Color{0.29296875f, 0.1484375f, 1, 1};
    go->AddComponent<blockrepul>();
    return go;
}

GameObject* Mine(GameObject* slot, const ArenaProp& prop, int order) {
    // The mine's origin, where its blast goes off, is in its dome, right under whatever set it off.
    GameObject* go = Child(slot, "mine", {0, kMineCentre});
    go->SetLayer(ArenaColliders::kSceneryLayer);
    auto* area = go->AddComponent<BoxCollider2D>();
    // Centred on the raised origin, the trigger reaches from 0.05 below the slot's origin to 0.65
    // above it, just over the height of the light.
    area->SetSize({1.5f, 0.7f});
    area->SetIsTrigger(true);
    auto* trap = go->AddComponent<Trap>();
    // Shifts the art back down so that the plate stands on the slot's origin although the object
    // sits 0.3 above it. The light makes the same correction: 0.62 - 0.3 puts it 0.32 above the
    // object.
    Picture(go, PropArt::Mine(), ArenaSorting::kPieces, order)->offset = {0, -kMineCentre};
    GameObject* light = Child(go, "light", {0, PropArt::kMineLightHeight - kMineCentre});
    trap->piege = light->AddComponent<SpriteRenderer>();
    trap->piege->SetCircle(0.12f);
    trap->piege->outlineColor = kInk;
    trap->piege->outlineWidth = 0.06f;
    trap->piege->sortingLayerOrder = ArenaSorting::kPieces;
    trap->piege->sortingOrder = order + 1;
    trap->PowerAbility = AudioSystem::Named("mine_arm");
    // Hangs from the slot, not the mine, so switching the mine's object off would not take the
    // blast with it.
    trap->Explose = ArenaBlast(slot, kMineBlastReach, prop.damage, "mine_blast");
    return go;
}

GameObject* FireStatue(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "fire statue");
    go->SetLayer(ArenaColliders::kSceneryLayer);
    go->SetTag(ArenaColliders::kGroundTag);
    auto* solid = go->AddComponent<BoxCollider2D>();
    solid->SetSize({1.7f, 2.2f});
    solid->SetOffset({0, 1.1f});
    auto* dragon = go->AddComponent<FireDaragon>();
    dragon->normalSprite = PropArt::Statue(prop.material, false);
    dragon->activeSprite = PropArt::Statue(prop.material, true);
    dragon->dragonRender = Picture(go, dragon->normalSprite, ArenaSorting::kPieces, order);
    dragon->dragonRender->flipX = prop.facingLeft;
    dragon->DelayStartTime = prop.delayStartSteps;
    dragon->CoolDown = prop.coolDownSteps;
    dragon->DelayActiveTime = prop.warningSteps;

    // flipX mirrors the picture alone, so the place of the mouth and the direction of the jet are
    // set for each side here. The half turn makes the fire's right axis point left.
    GameObject* fire = Child(go, "fire", {prop.facingLeft ? -1.0f : 1.0f, 1.65f});
    fire->transform()->SetLocalEulerZ(prop.facingLeft ? 180.0f : 0.0f);
    fire->SetLayer(ArenaColliders::kSceneryLayer);
    auto* jet = fire->AddComponent<BoxCollider2D>();
    jet->SetSize({prop.fireLengthUnits, 1.3f});
    // Half the length forward puts the near edge at the mouth: a jet of 4 units covers 0 to 4
    // along the fire's axis, which for a statue facing left is x -1 to -5 from the slot.
    jet->SetOffset({prop.fireLengthUnits * 0.5f, 0});
    jet->SetIsTrigger(true);
    auto* breath = fire->AddComponent<FireBreath>();
    breath->damage = prop.damage;
    breath->sound = AudioSystem::Named("fire_breath");
    PropArt::Flame(fire, prop.fireLengthUnits);
    // Switched off once it is fully built, so nothing burns until the statue's script activates
    // it.
    fire->SetActive(false);
    dragon->Fire = fire;
    return go;
}

GameObject* TimeBombProp(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "time bomb");
    go->SetLayer(ArenaColliders::kSceneryLayer);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(kBombKg);
    body->SetAngularDrag(0.5f);
    auto* ball = go->AddComponent<CircleCollider2D>();
    ball->SetRadius(kBombRadius);
    ball->SetFriction(0.6f);
    Picture(go, PropArt::Bomb(kBombRadius), ArenaSorting::kPieces, order);
    auto* bomb = go->AddComponent<TimeBomb>();
    bomb->PowerAbility = AudioSystem::Named("bomb_blast");
    bomb->boomBeep = AudioSystem::Named("bomb_beep");

    // Works out at 0.25 right and 0.775 up from the centre; as a child of the bomb, the sparks go
    // round with it as it rolls.
    GameObject* fuse = Child(go, "fuse", {kBombRadius * 0.5f, kBombRadius * 1.55f});
    PropArt::FuseSparks(fuse);
    bomb->Fuse = fuse;

    GameObject* count = Child(go, "count");
    // The label is a child of a rolling ball, so it needs this to stay above the bomb; by
    // parenting alone it would swing round with it.
    auto* follow = count->AddComponent<FollowAbove>();
    follow->target = go->transform();
    follow->height = 1.4f;
    auto* text = count->AddComponent<TextMesh>();
    text->characterSize = 0.9f;
    text->bold = true;
    text->color = Color{1, 0.85f, 0.25f, 1};
    text->outlineWidth = 0.08f;
    text->outlineColor = kInk;
    text->sortingLayerOrder = kEffectsLayer;
    count->SetActive(false);
    bomb->TimeBombe = count;
    // No sound is given because TimeBomb plays its own on going off. The blast is a child of the
    // bomb, so the bomb's object has to stay active while it burns.
    bomb->Explosion = ArenaBlast(go, kBombBlastReach, prop.damage, nullptr);
    return go;
}

// One block of a block rain: a crate or boulder that falls, lands and crumbles away once touched.
GameObject* FallingBlock(Transform* parent, const ArenaProp& prop, int order) {
    GameObject* go = GameObject::Create("falling block", parent);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(kFallingBlockKg);
    CrumblingBody(go, prop, order);
    return go;
}

GameObject* BlockRain(GameObject* slot, const ArenaProp& prop, int order) {
    GameObject* go = Child(slot, "block rain");
    auto* rain = go->AddComponent<Createrrain>();
    // The prop and order are captured by value because the callback may run after this call has
    // returned, when references to its arguments could dangle.
    rain->bloc = Prefab("falling block", [prop, order](Transform* parent) { return FallingBlock(parent, prop, order); });
    rain->pooledAmount = prop.pool;
    rain->fireTime = prop.everySeconds;
    rain->TimeDepartBloc = prop.firstSeconds;
    rain->MinPosition = prop.xRange.x;
    rain->MaxPosition = prop.xRange.y;
    rain->hauteurObjectmin = prop.heightRange.x;
    rain->hauteurObjectmax = prop.heightRange.y;
    return go;
}

GameObject* Meteor(Transform* parent, float lowestY) {
    GameObject* go = GameObject::Create("meteor", parent);
    go->SetLayer(ArenaColliders::kSceneryLayer);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(kMeteorKg);
    // Continuous detection tests the path between steps, so a small fast rock does not skip
    // through a thin platform.
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    auto* shape = go->AddComponent<CircleCollider2D>();
    shape->SetRadius(kMeteorRadius);
    auto* meteor = go->AddComponent<Meteorite>();
    meteor->rb = body;
    meteor->rockCollider = shape;
    meteor->lowestY = lowestY;
    // The look lives on its own child, so the rock and its trail can be hidden while the meteor's
    // object, and the blast under it, stay active.
    GameObject* rock = Child(go, "rock");
    Picture(rock, PropArt::Meteor(kMeteorRadius), kEffectsLayer, 1);
    PropArt::MeteorTrail(rock);
    meteor->rock = rock;
    meteor->blast = ArenaBlast(go, kMeteorBlastReach, kMeteorDamage, "meteor_impact");
    return go;
}

void MeteorShower(GameObject* root, const ArenaLayout& layout) {
    GameObject* go = Child(root, "MeteoreApparition");
    auto* shower = go->AddComponent<MeteoreApparition>();
    const float lowestY = layout.bounds.killY;
    // Captures the single number, not the layout, which need not outlive the build.
    shower->bloc = Prefab("meteor", [lowestY](Transform* parent) { return Meteor(parent, lowestY); });
    shower->pooledAmount = kMeteorPool;
    shower->fireTime = kMeteorDropSeconds;
    // With a half width of 14 the rocks drop between x -10 and 10.
    const float reach = layout.bounds.halfWidth - kMeteorWallMargin;
    shower->MinPosition = -reach;
    shower->MaxPosition = reach;
}

} // namespace

// Returns the object the builder made, which for a lift is the platform rather than the slot that
// carries the script. A kind with no case gives null, and Build does not check for it, so a new
// PropKind without a case here leaves its slot empty with no message.
GameObject* BuildProp(GameObject* slot, const ArenaProp& prop, int order) {
    switch (prop.kind) {
    case PropKind::Lift: return Lift(slot, prop, order);
    case PropKind::Shuttle: return Shuttle(slot, prop, order);
    case PropKind::Turnstile: return Turnstile(slot, prop, order);
    case PropKind::Gear: return Gear(slot, prop, order);
    case PropKind::Breakable: return Breakable(slot, prop, order);
    case PropKind::Crumbling: return Crumbling(slot, prop, order);
    case PropKind::Bouncer: return Bouncer(slot, prop, order);
    case PropKind::Mine: return Mine(slot, prop, order);
    case PropKind::FireStatue: return FireStatue(slot, prop, order);
    case PropKind::TimeBomb: return TimeBombProp(slot, prop, order);
    case PropKind::BlockRain: return BlockRain(slot, prop, order);
    }
    return nullptr;
}

void Build(GameObject* root, const ArenaLayout& layout) {
    for (size_t i = 0; i < layout.propSlots.size(); ++i) {
        const PropSlot& slot = layout.propSlots[i];
        if (!slot.prop) continue;
        // The layout only names the slot; its object must already exist under PropSlots. A missing
        // one is logged and costs that prop alone, as the loop goes on.
        Transform* place = root->transform()->Find("PropSlots/" + slot.name);
        if (!place) {
            Log::Error(layout.file + ": propSlots[" + std::to_string(i) + "]: no slot object \"" + slot.name +
                       "\" to build its prop under");
            continue;
        }
        // Orders come from the slot's index, four apart, counting empty slots too: slot 2 gets
        // 1008 and may use up to 1011 before slot 3 begins at 1012.
        BuildProp(place->gameObject(), *slot.prop, kFirstOrder + static_cast<int>(i) * 4);
    }
    MeteorShower(root, layout);
}

} // namespace vf::PropBuilder
