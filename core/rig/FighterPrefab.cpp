/*
 * Turns rig data into a complete fighter inside one build scope. Build runs a fixed list of steps
 * over one FighterParts record, which holds the root, the parts and bodies by name and the arm
 * controller, so a later step picks up what an earlier one stored. Bodies come first, then the
 * joints between them, then links, face and controllers, and last the shield, charge bar and
 * weapons. ConfigureLayers stands apart: it touches no fighter and only sets which layer pairs
 * ignore each other.
 */
#include "core/rig/FighterPrefab.h"

#include <map>

#include "core/appearance/CharacterFace.h"
#include "core/appearance/CharacterGameSkin.h"
#include "core/appearance/FollowAbove.h"
#include "core/appearance/SkinOrientation.h"
#include "core/control/BouclierAbility.h"
#include "core/control/DestroyInTime.h"
#include "core/control/PlayerDirection.h"
#include "core/rig/Articulation.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "core/rig/Equilibre.h"
#include "core/rig/Jambe.h"
#include "core/rig/Pied.h"
#include "core/rig/RigTuning.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Art.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

// Drawing order inside one fighter: every outline first, so the outlines merge into one
// silhouette line, then the body pieces back to front, then face and effects.
constexpr int kOutlineOrder = 0;
constexpr int kFaceOrder = 20;
constexpr int kEffectsOrder = 30;

// Body pieces take odd numbers, which leaves an even slot between neighbours for a coupling or the
// weapon. Order 3 gives 7, with its coupling at 8. Part orders up to 8 stay below the face: 17,
// and 18 for the coupling.
int BodyOrder(int partOrder) { return 1 + partOrder * 2; }

SpriteRenderer* AddCapsuleSprite(GameObject* go, Vector2 a, Vector2 b, float radius, int layerOrder, int order) {
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetCapsule(a, b, radius);
    sprite->sortingLayerOrder = layerOrder;
    sprite->sortingOrder = order;
    return sprite;
}

SpriteRenderer* AddCircleSprite(GameObject* go, float radius, int layerOrder, int order) {
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetCircle(radius);
    sprite->sortingLayerOrder = layerOrder;
    sprite->sortingOrder = order;
    return sprite;
}

// What the build steps share: the rig, the fighter's side and what earlier steps made.
struct FighterParts {
    // Held by reference, so both must outlive the build; they are Build's own arguments.
    const RigTuning& rig;
    const FighterOptions& options;
    bool two = false;
    int layer = 0;
    int second = 0;
    int layerOrder = 0;
    Character* character = nullptr;
    CharacterGameSkin* skin = nullptr;
    // The steps read both maps with operator[], which adds a null entry for an unknown name, so
    // the rig must spell its part names exactly as the steps do.
    std::map<std::string, GameObject*> parts;
    std::map<std::string, Rigidbody2D*> bodies;
    // Null until MakeArmController runs; the legs, shield and charge bar steps read it.
    PlayerDirection* arm = nullptr;

    // Members initialise in declaration order, so two must stay declared above the three that read
    // it. Fighter 1 gets 8, 9 and 10; fighter 2 gets 11, 12 and 12.
    FighterParts(const RigTuning& r, const FighterOptions& o)
        : rig(r), options(o), two(o.playerTwo), layer(two ? FighterPrefab::kSideLayer2 : FighterPrefab::kSideLayer1),
          second(two ? FighterPrefab::kSecondLayer2 : FighterPrefab::kSecondLayer1), layerOrder(two ? 12 : 10) {}
    GameObject* root() const { return character->gameObject(); }
};

// Has to run first, because root() goes through the character set here and later steps hang their
// objects from it.
void MakeRoot(FighterParts& b) {
    GameObject* root = GameObject::Create(b.two ? "Perso 2" : "Perso");
    root->transform()->SetPosition({b.options.spawn.x, b.options.spawn.y, 0});
    b.character = root->AddComponent<Character>();
    b.skin = root->AddComponent<CharacterGameSkin>();
    root->AddComponent<CharacterWeapon>();
    root->AddComponent<CharacterFace>();
}

// Each body part: its body, collider, sprite and outline.
void MakeBodyParts(FighterParts& b) {
    const float ow = b.rig.outlineWidth;
    for (const RigPart& p : b.rig.parts) {
        GameObject* go = GameObject::Create(p.name, b.root()->transform());
        Vector2 origin = p.origin();
        go->transform()->SetLocalPosition({origin.x, origin.y, 0});
        go->SetLayer(p.secondLayer ? b.second : b.layer);
        go->SetTag(p.tag);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(p.massKg);
        body->SetAngularDrag(b.rig.limbDrag);
        body->SetSleepingAllowed(false);
        if (p.circle) {
            go->AddComponent<CircleCollider2D>()->SetRadius(p.radius);
            // Each part adds exactly one outline, in rig order, whichever branch it takes.
            // MakeFace relies on that to find the head's outline by index.
            b.skin->bodys.push_back(AddCircleSprite(go, p.radius, b.layerOrder, BodyOrder(p.order)));
            GameObject* outline = GameObject::Create("Outline", go->transform());
            b.skin->outlines.push_back(AddCircleSprite(outline, p.radius + ow, b.layerOrder, kOutlineOrder));
        } else {
            Vector2 tip = p.to - p.from;
            auto* capsule = go->AddComponent<CapsuleCollider2D>();
            // The height is the drawn length plus a round cap at each end: a tip of (0, -0.5) with
            // radius 0.1 gives 0.2 by 0.7, centred at (0, -0.25). Only tip.y counts, so the size
            // suits a piece that stands vertical in the rig.
            capsule->SetSize({2 * p.radius, std::fabs(tip.y) + 2 * p.radius});
            capsule->SetOffset(tip * 0.5f);
            b.skin->bodys.push_back(AddCapsuleSprite(go, {}, tip, p.radius, b.layerOrder, BodyOrder(p.order)));
            GameObject* outline = GameObject::Create("Outline", go->transform());
            b.skin->outlines.push_back(AddCapsuleSprite(outline, {}, tip, p.radius + ow, b.layerOrder, kOutlineOrder));
        }
        b.parts[p.name] = go;
        b.bodies[p.name] = body;
    }
}

// The hinges, with the round couplings drawn over the joints that show one.
void MakeJoints(FighterParts& b) {
    const float ow = b.rig.outlineWidth;
    for (const RigJoint& j : b.rig.joints) {
        GameObject* go = b.parts[j.part];
        // The joint must name a part of the rig, since the result is dereferenced without a check.
        const RigPart* part = b.rig.Part(j.part);
        auto* hinge = go->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(b.bodies[j.connectedTo]);
        // Rig coordinates become local to the part: an anchor at (0.2, 1.0) on a part with origin
        // (0.2, 1.4) becomes (0, -0.4).
        hinge->SetAnchor(j.anchor - part->origin());
        if (j.limits) {
            hinge->SetUseLimits(true);
            const bool mirror = b.two && j.mirrorForFighterTwo;
            // Mirroring negates the limits and swaps them, so the lower one stays first: -10 to 60
            // becomes -60 to 10.
            hinge->SetLimits(mirror ? JointAngleLimits2D{-j.limits->y, -j.limits->x}
                                    : JointAngleLimits2D{j.limits->x, j.limits->y});
        }
        if (!j.coupling) continue;
        GameObject* joint = GameObject::Create("Coupling", go->transform());
        joint->transform()->SetLocalPosition({j.anchor.x - part->origin().x, j.anchor.y - part->origin().y, 0});
        // One slot above its own piece and 5 percent wider, so the disc covers the joint without
        // rising over the next piece forward.
        b.skin->couplings.push_back(AddCircleSprite(joint, part->radius * 1.05f, b.layerOrder, BodyOrder(part->order) + 1));
        GameObject* jointOutline = GameObject::Create("CouplingOutline", joint->transform());
        jointOutline->AddComponent<Articulation>();
        // Appended after all the part outlines, so the indices of those do not shift.
        b.skin->outlines.push_back(AddCircleSprite(jointOutline, part->radius * 1.05f + ow, b.layerOrder, kOutlineOrder));
    }
}

// Fills the links that Character::Awake does not look up itself: the parts, the chest body and the
// skin.
void LinkBodyParts(FighterParts& b) {
    Character* c = b.character;
    c->Tete = b.parts["Tete"];
    c->Corps1 = b.parts["Corps1"];
    c->Corps2 = b.parts["Corps2"];
    c->Cuisse1 = b.parts["Cuisse1"];
    c->Cuisse2 = b.parts["Cuisse2"];
    c->Pied1 = b.parts["Pied1"];
    c->Pied2 = b.parts["Pied2"];
    c->Bras1 = b.parts["Bras1"];
    c->Bras2 = b.parts["Bras2"];
    c->main1 = b.parts["main1"];
    c->main2 = b.parts["main2"];
    c->rib = b.bodies["Corps1"];
    c->skinColor = b.skin;
}

// Face, head outline (hidden for faces that cover the whole head) and the special decoration.
GameObject* MakeFace(FighterParts& b) {
    auto* face = b.root()->GetComponent<CharacterFace>();
    const RigPart* head = b.rig.Part("Tete");
    float diameter = head->radius * 2;
    GameObject* faceHolder = GameObject::Create("Face", b.parts["Tete"]->transform());
    auto* faceSprite = faceHolder->AddComponent<SpriteRenderer>();
    faceSprite->shape = SpriteShape::Drawing;
    faceSprite->size = {diameter, diameter};
    faceSprite->sortingLayerOrder = b.layerOrder;
    faceSprite->sortingOrder = kFaceOrder;
    face->FaceHolder = faceHolder->transform();
    // The head's place in the rig list is also its place in outlines, because MakeBodyParts filled
    // both in step. If the head is the third part, the index is 2. A rig without this part would
    // give an index past the part outlines.
    const auto headIndex = std::distance(
        b.rig.parts.begin(),
        std::find_if(b.rig.parts.begin(), b.rig.parts.end(), [](const RigPart& p) { return p.name == "Tete"; }));
    face->headOutLine = b.skin->outlines[static_cast<size_t>(headIndex)];
    GameObject* crown = GameObject::Create("Decoration", b.parts["Tete"]->transform());
    auto* crownSprite = crown->AddComponent<SpriteRenderer>();
    crownSprite->SetDrawing(Art::Drawing("Faces/champion_crown"), {diameter, diameter});
    crownSprite->sortingLayerOrder = b.layerOrder;
    crownSprite->sortingOrder = kFaceOrder + 1;
    crown->SetActive(false);
    face->GokuTocdai = crown;
    return faceHolder;
}

// The arm controller on the weapon hand, and the face that turns with its steering.
void MakeArmController(FighterParts& b, GameObject* faceHolder) {
    // Placed on main2 because each Jambe is handed that object and fetches its PlayerDirection
    // from there on waking.
    auto* arm = b.parts["main2"]->AddComponent<PlayerDirection>();
    arm->rb = b.bodies["main2"];
    arm->RelativeCorpsPoint = b.bodies["Corps1"];
    arm->PlayerOneOrTwo = b.two;
    arm->speed = b.rig.handSpeedUnitsPerSecond;
    arm->IsHuman = true;
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    arm->PowerJump = audio.Clip("jump");
    arm->PowerBlock = audio.Clip("shield");
    b.character->playerDirection = arm;
    auto* faceTurn = faceHolder->AddComponent<SkinOrientation>();
    faceTurn->dir = arm;
    faceTurn->orientation = 1;
    // Kept for the steps after this one, which is why they cannot run earlier.
    b.arm = arm;
}

// Legs, feet and the upright torso.
void MakeLegsAndBalance(FighterParts& b) {
    for (int leg = 1; leg <= 2; ++leg) {
        std::string thigh = "Cuisse" + std::to_string(leg);
        std::string shin = "Pied" + std::to_string(leg);
        // 3 - leg names the opposite leg: 1 gives 2, and 2 gives 1.
        std::string otherThigh = "Cuisse" + std::to_string(3 - leg);
        auto* motor = b.parts[thigh]->AddComponent<Jambe>();
        motor->rb = b.bodies[thigh];
        // On the first pass the other thigh has no Jambe yet. Jambe::Awake looks it up, so the
        // link works only because waking waits for the whole build.
        motor->jambe2 = b.parts[otherThigh];
        motor->pied = b.parts[shin];
        motor->DirectionBras = b.parts["main2"];
        motor->revSpeed = b.rig.legSwingDegreesPerSecond;
        // The legs start in opposite phases, 1 swinging with direction -1 and 2 with +1, so they
        // part from the first step.
        motor->state = leg;
        auto* foot = b.parts[shin]->AddComponent<Pied>();
        // A foot on the ground lifts the lower torso piece, not itself.
        foot->rg = b.bodies["Corps2"];
        foot->puissanceJump = b.rig.footLiftExtraUnitsPerSecond;
        // Only the sideways part is set here; Pied fills in the upward part when the foot lands.
        foot->jump = {b.rig.footLiftSideUnitsPerSecond, 0};
        foot->DirectionJoueur = b.arm;
    }
    for (const char* torso : {"Corps1", "Corps2"})
        b.parts[torso]->AddComponent<Equilibre>()->RotateSpeed = b.rig.uprightGain;
}

// The shield bubble: raised where the chest is, it blocks the other side.
void MakeShield(FighterParts& b) {
    const RigTuning& rig = b.rig;
    GameObject* shield = GameObject::Create("Shield", b.root()->transform());
    // On the fighter's own body layer, so the layer matrix keeps the bubble from pushing its
    // owner.
    shield->SetLayer(b.layer);
    shield->transform()->SetLocalScale({rig.shieldBaseScale, rig.shieldBaseScale, 1});
    shield->AddComponent<CircleCollider2D>()->SetRadius(rig.shieldColliderRadius);
    // Fill, rim and collider share one radius and one transform, so the drawn bubble keeps
    // matching the blocking area as it is scaled.
    auto* bubbleFill = AddCircleSprite(shield, rig.shieldColliderRadius, b.layerOrder, kEffectsOrder);
    bubbleFill->color = b.two ? Color{1.0f, 0.45f, 0.5f, 0.28f} : Color{0.35f, 0.75f, 1.0f, 0.28f};
    auto* bubbleRim = shield->AddComponent<SpriteRenderer>();
    bubbleRim->SetRing(rig.shieldColliderRadius, 0.04f);
    bubbleRim->color = b.two ? Color{1.0f, 0.6f, 0.65f, 0.85f} : Color{0.6f, 0.88f, 1.0f, 0.85f};
    bubbleRim->sortingLayerOrder = b.layerOrder;
    bubbleRim->sortingOrder = kEffectsOrder + 1;
    shield->AddComponent<DestroyInTime>()->timeToDesactive = rig.shieldStartLifeSteps;
    auto* bubble = shield->AddComponent<BouclierAbility>();
    bubble->growFactor = rig.shieldGrowPerStep;
    bubble->sizeMax = rig.shieldStartSizeMax;
    // Starts inactive; the arm controller's link below is how it can be reached and raised.
    shield->SetActive(false);
    b.arm->Shield = shield;
}

// The charge bar over the chest.
void MakeChargeBar(FighterParts& b) {
    GameObject* bar = GameObject::Create("ChargeBar", b.root()->transform());
    auto* barSprite = bar->AddComponent<SpriteRenderer>();
    barSprite->SetBox({1, 1}, 0.5f);
    barSprite->sortingLayerOrder = b.layerOrder;
    barSprite->sortingOrder = kEffectsOrder + 2;
    // Hidden twice over, by a clear colour and by a zero scale, so showing the bar takes a change
    // to both.
    barSprite->color = Color::Clear();
    bar->transform()->SetLocalScale({0, 0, 0});
    // The bar hangs from the root, which has no body of its own and does not move with the chest,
    // hence the follower.
    auto* follow = bar->AddComponent<FollowAbove>();
    follow->target = b.parts["Corps1"]->transform();
    follow->height = b.rig.chargeBarHeightAboveChest;
    b.arm->AbilityBarre = barSprite;
}

// The weapon holder, one child per catalogue entry, filled by the weapons module.
void MakeWeaponHolder(FighterParts& b) {
    GameObject* holder = GameObject::Create("WeaponHolder", b.root()->transform());
    b.root()->GetComponent<CharacterWeapon>()->weaponHolder = holder->transform();
    // The holder is linked before this return, so a fighter without weapons still has an empty
    // holder and CharacterWeapon wakes with an empty list.
    if (!b.options.buildWeapons) return;
    WeaponMount mount;
    mount.holder = holder->transform();
    mount.character = b.character;
    mount.hand = b.bodies["main2"];
    // The grip is given in rig coordinates and is made local to the hand here, like the joint
    // anchors.
    mount.gripOnHand = b.rig.gripOnWeaponHand - b.rig.Part("main2")->origin();
    mount.layer = b.layer;
    mount.secondLayer = b.second;
    mount.playerTwo = b.two;
    mount.sortingLayerOrder = b.layerOrder;
    // One slot behind the hand: a hand of order 4 is drawn at 9 and its weapon at 8.
    mount.sortingOrder = BodyOrder(b.rig.Part("main2")->order) - 1;
    // Called inside the build scope, so the weapons are already children of the holder when
    // CharacterWeapon::Awake lists them.
    b.options.buildWeapons(mount);
}

} // namespace

void FighterPrefab::ConfigureLayers() {
    // Relies on each second layer being its side layer plus 1. For side 8 the ignored pairs are
    // 8-8, 8-9 and 9-9; for side 11 they are 11-11, 11-12 and 12-12.
    for (int side : {kSideLayer1, kSideLayer2}) {
        Physics2D::IgnoreLayerCollision(side, side, true);
        Physics2D::IgnoreLayerCollision(side, side + 1, true);
        Physics2D::IgnoreLayerCollision(side + 1, side + 1, true);
    }
    for (int own : {kSideLayer1, kSecondLayer1, kSkillLayer1}) Physics2D::IgnoreLayerCollision(kSkillLayer1, own, true);
    for (int own : {kSideLayer2, kSecondLayer2, kSkillLayer2}) Physics2D::IgnoreLayerCollision(kSkillLayer2, own, true);
    // The list contains the pass-through layer itself, so its objects ignore one another too. The
    // scenery layer is left out on purpose of the rule: the arena must still hold them up.
    for (int layer : {kSideLayer1, kSecondLayer1, kSideLayer2, kSecondLayer2, kSkillLayer1, kSkillLayer2, kPassThroughLayer})
        Physics2D::IgnoreLayerCollision(kPassThroughLayer, layer, true);
}

// The order of the steps matters: joints need both bodies, the face needs the outlines, and legs,
// shield and charge bar need the arm controller.
Character* FighterPrefab::Build(const RigTuning& rig, const FighterOptions& options) {
    // Built as one prefab: the components wake once every link is set.
    BuildScope scope;
    FighterParts b(rig, options);
    MakeRoot(b);
    MakeBodyParts(b);
    MakeJoints(b);
    LinkBodyParts(b);
    GameObject* faceHolder = MakeFace(b);
    MakeArmController(b, faceHolder);
    MakeLegsAndBalance(b);
    MakeShield(b);
    MakeChargeBar(b);
    MakeWeaponHolder(b);
    return b.character;
}

} // namespace vf
