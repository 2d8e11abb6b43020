#include "core/rig/FighterPrefab.h"

#include <map>

#include "core/rig/Articulation.h"
#include "core/control/BouclierAbility.h"
#include "core/rig/Character.h"
#include "core/appearance/CharacterFace.h"
#include "core/appearance/CharacterGameSkin.h"
#include "core/rig/CharacterWeapon.h"
#include "core/control/DestroyInTime.h"
#include "core/rig/Equilibre.h"
#include "core/appearance/FollowAbove.h"
#include "core/rig/Jambe.h"
#include "core/rig/Pied.h"
#include "core/control/PlayerDirection.h"
#include "core/rig/RigTuning.h"
#include "core/appearance/SkinOrientation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/graphics/Art.h"

namespace vf {
namespace {

// Drawing order inside one fighter: every outline first, so the outlines merge into one
// silhouette line, then the body pieces back to front, then face and effects.
constexpr int kOutlineOrder = 0;
constexpr int kFaceOrder = 20;
constexpr int kEffectsOrder = 30;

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

} // namespace

void FighterPrefab::ConfigureLayers() {
    for (int side : {kSideLayer1, kSideLayer2}) {
        Physics2D::IgnoreLayerCollision(side, side, true);
        Physics2D::IgnoreLayerCollision(side, side + 1, true);
        Physics2D::IgnoreLayerCollision(side + 1, side + 1, true);
    }
}

Character* FighterPrefab::Build(const RigTuning& rig, const FighterOptions& options) {
    // Built as one prefab: the components wake once every link is set.
    BuildScope scope;
    const bool two = options.playerTwo;
    const int layer = two ? kSideLayer2 : kSideLayer1;
    const int second = two ? kSecondLayer2 : kSecondLayer1;
    const int layerOrder = two ? 12 : 10;
    const float ow = rig.outlineWidth;

    GameObject* root = GameObject::Create(two ? "Perso 2" : "Perso");
    root->transform()->SetPosition({options.spawn.x, options.spawn.y, 0});
    auto* character = root->AddComponent<Character>();
    auto* skin = root->AddComponent<CharacterGameSkin>();
    auto* weapons = root->AddComponent<CharacterWeapon>();
    auto* face = root->AddComponent<CharacterFace>();

    std::map<std::string, GameObject*> parts;
    std::map<std::string, Rigidbody2D*> bodies;
    for (const RigPart& p : rig.parts) {
        GameObject* go = GameObject::Create(p.name, root->transform());
        Vector2 origin = p.origin();
        go->transform()->SetLocalPosition({origin.x, origin.y, 0});
        go->SetLayer(p.secondLayer ? second : layer);
        go->SetTag(p.tag);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(p.massKg);
        body->SetAngularDrag(rig.limbDrag);
        body->SetSleepingAllowed(false);
        if (p.circle) {
            go->AddComponent<CircleCollider2D>()->SetRadius(p.radius);
            skin->bodys.push_back(AddCircleSprite(go, p.radius, layerOrder, BodyOrder(p.order)));
            GameObject* outline = GameObject::Create("Outline", go->transform());
            skin->outlines.push_back(AddCircleSprite(outline, p.radius + ow, layerOrder, kOutlineOrder));
        } else {
            Vector2 tip = p.to - p.from;
            auto* capsule = go->AddComponent<CapsuleCollider2D>();
            capsule->SetSize({2 * p.radius, std::fabs(tip.y) + 2 * p.radius});
            capsule->SetOffset(tip * 0.5f);
            skin->bodys.push_back(AddCapsuleSprite(go, {}, tip, p.radius, layerOrder, BodyOrder(p.order)));
            GameObject* outline = GameObject::Create("Outline", go->transform());
            skin->outlines.push_back(AddCapsuleSprite(outline, {}, tip, p.radius + ow, layerOrder, kOutlineOrder));
        }
        parts[p.name] = go;
        bodies[p.name] = body;
    }

    for (const RigJoint& j : rig.joints) {
        GameObject* go = parts[j.part];
        const RigPart* part = rig.Part(j.part);
        auto* hinge = go->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(bodies[j.connectedTo]);
        hinge->SetAnchor(j.anchor - part->origin());
        if (j.limits) {
            hinge->SetUseLimits(true);
            const bool mirror = two && j.mirrorForFighterTwo;
            hinge->SetLimits(mirror ? JointAngleLimits2D{-j.limits->y, -j.limits->x}
                                    : JointAngleLimits2D{j.limits->x, j.limits->y});
        }
        if (j.coupling) {
            GameObject* joint = GameObject::Create("Coupling", go->transform());
            joint->transform()->SetLocalPosition({j.anchor.x - part->origin().x, j.anchor.y - part->origin().y, 0});
            skin->couplings.push_back(AddCircleSprite(joint, part->radius * 1.05f, layerOrder, BodyOrder(part->order) + 1));
            GameObject* jointOutline = GameObject::Create("CouplingOutline", joint->transform());
            jointOutline->AddComponent<Articulation>();
            skin->outlines.push_back(AddCircleSprite(jointOutline, part->radius * 1.05f + ow, layerOrder, kOutlineOrder));
        }
    }

    character->Tete = parts["Tete"];
    character->Corps1 = parts["Corps1"];
    character->Corps2 = parts["Corps2"];
    character->Cuisse1 = parts["Cuisse1"];
    character->Cuisse2 = parts["Cuisse2"];
    character->Pied1 = parts["Pied1"];
    character->Pied2 = parts["Pied2"];
    character->Bras1 = parts["Bras1"];
    character->Bras2 = parts["Bras2"];
    character->main1 = parts["main1"];
    character->main2 = parts["main2"];
    character->rib = bodies["Corps1"];
    character->skinColor = skin;

    // Face, head outline (hidden for faces that cover the whole head) and the special decoration.
    const RigPart* head = rig.Part("Tete");
    float diameter = head->radius * 2;
    GameObject* faceHolder = GameObject::Create("Face", parts["Tete"]->transform());
    auto* faceSprite = faceHolder->AddComponent<SpriteRenderer>();
    faceSprite->shape = SpriteShape::Drawing;
    faceSprite->size = {diameter, diameter};
    faceSprite->sortingLayerOrder = layerOrder;
    faceSprite->sortingOrder = kFaceOrder;
    face->FaceHolder = faceHolder->transform();
    face->headOutLine = skin->outlines[static_cast<size_t>(std::distance(
        rig.parts.begin(), std::find_if(rig.parts.begin(), rig.parts.end(), [](const RigPart& p) { return p.name == "Tete"; })))];
    GameObject* crown = GameObject::Create("Decoration", parts["Tete"]->transform());
    auto* crownSprite = crown->AddComponent<SpriteRenderer>();
    crownSprite->SetDrawing(Art::Drawing("Faces/champion_crown"), {diameter, diameter});
    crownSprite->sortingLayerOrder = layerOrder;
    crownSprite->sortingOrder = kFaceOrder + 1;
    crown->SetActive(false);
    face->GokuTocdai = crown;

    // Legs, feet and the upright torso.
    auto* hand = parts["main2"];
    auto* arm = hand->AddComponent<PlayerDirection>();
    arm->rb = bodies["main2"];
    arm->RelativeCorpsPoint = bodies["Corps1"];
    arm->PlayerOneOrTwo = two;
    arm->speed = rig.handSpeedUnitsPerSecond;
    arm->IsHuman = true;
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    arm->PowerJump = audio.Clip("jump");
    arm->PowerBlock = audio.Clip("shield");
    character->playerDirection = arm;
    auto* faceTurn = faceHolder->AddComponent<SkinOrientation>();
    faceTurn->dir = arm;
    faceTurn->orientation = 1;

    for (int leg = 1; leg <= 2; ++leg) {
        std::string thigh = "Cuisse" + std::to_string(leg);
        std::string shin = "Pied" + std::to_string(leg);
        std::string otherThigh = "Cuisse" + std::to_string(3 - leg);
        auto* motor = parts[thigh]->AddComponent<Jambe>();
        motor->rb = bodies[thigh];
        motor->jambe2 = parts[otherThigh];
        motor->pied = parts[shin];
        motor->DirectionBras = hand;
        motor->revSpeed = rig.legSwingDegreesPerSecond;
        motor->state = leg;
        auto* foot = parts[shin]->AddComponent<Pied>();
        foot->rg = bodies["Corps2"];
        foot->puissanceJump = rig.footLiftExtraUnitsPerSecond;
        foot->jump = {rig.footLiftSideUnitsPerSecond, 0};
        foot->DirectionJoueur = arm;
    }
    for (const char* torso : {"Corps1", "Corps2"}) parts[torso]->AddComponent<Equilibre>()->RotateSpeed = rig.uprightGain;

    // The shield bubble: raised where the chest is, it blocks the other side.
    GameObject* shield = GameObject::Create("Shield", root->transform());
    shield->SetLayer(layer);
    shield->transform()->SetLocalScale({rig.shieldBaseScale, rig.shieldBaseScale, 1});
    shield->AddComponent<CircleCollider2D>()->SetRadius(rig.shieldColliderRadius);
    auto* bubbleFill = AddCircleSprite(shield, rig.shieldColliderRadius, layerOrder, kEffectsOrder);
    bubbleFill->color = two ? Color{1.0f, 0.45f, 0.5f, 0.28f} : Color{0.35f, 0.75f, 1.0f, 0.28f};
    auto* bubbleRim = shield->AddComponent<SpriteRenderer>();
    bubbleRim->SetRing(rig.shieldColliderRadius, 0.04f);
    bubbleRim->color = two ? Color{1.0f, 0.6f, 0.65f, 0.85f} : Color{0.6f, 0.88f, 1.0f, 0.85f};
    bubbleRim->sortingLayerOrder = layerOrder;
    bubbleRim->sortingOrder = kEffectsOrder + 1;
    shield->AddComponent<DestroyInTime>()->timeToDesactive = rig.shieldStartLifeSteps;
    auto* bubble = shield->AddComponent<BouclierAbility>();
    bubble->growFactor = rig.shieldGrowPerStep;
    bubble->sizeMax = rig.shieldStartSizeMax;
    shield->SetActive(false);
    arm->Shield = shield;

    // The charge bar over the chest.
    GameObject* bar = GameObject::Create("ChargeBar", root->transform());
    auto* barSprite = bar->AddComponent<SpriteRenderer>();
    barSprite->SetBox({1, 1}, 0.5f);
    barSprite->sortingLayerOrder = layerOrder;
    barSprite->sortingOrder = kEffectsOrder + 2;
    barSprite->color = Color::Clear();
    bar->transform()->SetLocalScale({0, 0, 0});
    auto* follow = bar->AddComponent<FollowAbove>();
    follow->target = parts["Corps1"]->transform();
    follow->height = rig.chargeBarHeightAboveChest;
    arm->AbilityBarre = barSprite;

    // Weapons, one child per catalogue entry.
    GameObject* holder = GameObject::Create("WeaponHolder", root->transform());
    weapons->weaponHolder = holder->transform();
    if (options.buildWeapons) {
        WeaponMount mount;
        mount.holder = holder->transform();
        mount.character = character;
        mount.hand = bodies["main2"];
        mount.gripOnHand = rig.gripOnWeaponHand - rig.Part("main2")->origin();
        mount.layer = layer;
        mount.secondLayer = second;
        mount.playerTwo = two;
        mount.sortingLayerOrder = layerOrder;
        mount.sortingOrder = BodyOrder(rig.Part("main2")->order) - 1;
        options.buildWeapons(mount);
    }
    return character;
}

} // namespace vf
