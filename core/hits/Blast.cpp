/*
 * Builds a ball, a push area and a fire under one hidden root and ties their lifetimes together,
 * so that the same objects can be shown again and again. Activating the root runs the hooks that
 * Build puts on it, and these bring back the three children. Each child has its own step counter,
 * and the root's lasts as long as the fire's. SetDamage and Arm work on a finished blast and find
 * the ball by the name "Ball", so that name has to match the one given in BuildBall. Damage comes
 * from the hit components on the ball; SetDamage changes those already there and adds none.
 */
#include "core/hits/Blast.h"

#include "core/control/DestroyInTime.h"
#include "core/hits/BlastFlash.h"
#include "core/hits/BombEffector.h"
#include "core/hits/CollisionWeapon.h"
#include "core/hits/Tags.h"
#include "core/hits/explosion.h"
#include "core/hits/explsionActiveKnockBack.h"
#include "core/match/barre.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"

namespace vf {
namespace {

// Steps the fire object lives: its smoke rises a while after the ball has gone.
constexpr int kFireSteps = 45;

GameObject* Child(GameObject* parent, const char* name, int layer) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetLayer(layer);
    return go;
}

// Everything that hurts or flashes sits on this one object, so the collider, the hit components
// and the sprites share its transform.
GameObject* BuildBall(GameObject* root, const Blast::BlastLook& look) {
    GameObject* ball = Child(root, "Ball", look.layer);
    ball->SetTag(Tags::arme);
    ball->AddComponent<CircleCollider2D>()->SetRadius(look.ballRadius);
    ball->AddComponent<explosion>()->taille = 1;
    ball->AddComponent<DestroyInTime>()->timeToDesactive = look.growSteps;

    // The flash grows with the ball: a hot core inside a ring of fire, fading fast.
    auto* flash = ball->AddComponent<BlastFlash>();
    // Turns steps into seconds at 0.02 s each: the default 12 steps give 0.24 s, so the fade ends
    // about when the ball does.
    flash->seconds = static_cast<float>(look.growSteps) * 0.02f;
    flash->sound = look.sound;
    auto* glow = ball->AddComponent<SpriteRenderer>();
    // With radius 0.14 and size 1 the glow gets 0.364, the core 0.224 and the ring a width of
    // 0.042. Size scales only the picture; the collider keeps ballRadius.
    glow->SetCircle(look.ballRadius * 2.6f * look.size);
    glow->color = look.fire.WithAlpha(0.55f);
    auto* core = ball->AddComponent<SpriteRenderer>();
    core->SetCircle(look.ballRadius * 1.6f * look.size);
    core->color = look.hot;
    auto* ring = ball->AddComponent<SpriteRenderer>();
    ring->SetRing(look.ballRadius * 2.6f * look.size, look.ballRadius * 0.3f * look.size);
    ring->color = look.hot.WithAlpha(0.9f);
    int order = look.sortingOrder;
    for (SpriteRenderer* s : {glow, core, ring}) {
        s->sortingLayerOrder = look.sortingLayerOrder;
        s->sortingOrder = ++order;
        // Add stores the sprite's alpha as it is now, so the colours have to be set before this
        // loop: the glow fades from 0.55 and the ring from 0.9.
        flash->Add(s);
    }
    return ball;
}

GameObject* BuildPush(GameObject* root, const Blast::BlastLook& look) {
    GameObject* push = Child(root, "KnockBack", look.layer);
    auto* area = push->AddComponent<CircleCollider2D>();
    area->SetRadius(look.pushRadius);
    // As a trigger the circle blocks nothing itself; the effector flag below hands the bodies
    // inside it to the PointEffector2D, which needs such a collider to act.
    area->SetIsTrigger(true);
    area->SetUsedByEffector(true);
    auto* effector = push->AddComponent<PointEffector2D>();
    effector->forceMagnitude = look.pushForce;
    effector->colliderMask = look.pushMask;
    push->AddComponent<DestroyInTime>()->timeToDesactive = look.pushSteps;
    return push;
}

GameObject* BuildFire(GameObject* root, const Blast::BlastLook& look) {
    GameObject* fire = Child(root, "Fire", look.layer);
    // Sparks and flames thrown out at once, then a slower smoke that drifts up and spreads.
    auto* flames = fire->AddComponent<ParticleSystem>();
    flames->loop = false;
    flames->duration = 0.2f;
    // With no steady rate the burst is the only source of particles: 26 at once, within the limit
    // of 40.
    flames->emissionRate = 0;
    flames->bursts.push_back({0, 26});
    flames->shape = {EmitterShape::Circle, 0.25f * look.size, 0, ConeAxis::Up};
    flames->startSpeed = {3 * look.size, 9 * look.size};
    flames->startLifetime = {0.2f, 0.45f};
    flames->startSize = {0.25f * look.size, 0.5f * look.size};
    flames->endSizeFactor = 0.3f;
    flames->startColorChoices = {look.hot, look.fire, {1.0f, 0.8f, 0.25f, 1}};
    flames->endColor = {0.7f, 0.12f, 0.05f, 0};
    flames->drag = 2.5f;
    flames->maxParticles = 40;
    auto* smoke = fire->AddComponent<ParticleSystem>();
    smoke->loop = false;
    smoke->duration = 0.2f;
    smoke->emissionRate = 0;
    smoke->bursts.push_back({0.03f, 12});
    smoke->shape = {EmitterShape::Circle, 0.35f * look.size, 0, ConeAxis::Up};
    smoke->startSpeed = {0.6f, 1.8f};
    // The last puff starts at 0.03 s and lives at most 0.85 s, so it is gone by 0.88 s, just
    // inside the 45 steps (0.9 s at 0.02 s each). A longer lifetime needs a larger kFireSteps, or
    // the smoke is cut off.
    smoke->startLifetime = {0.5f, 0.85f};
    smoke->startSize = {0.45f * look.size, 0.8f * look.size};
    smoke->endSizeFactor = 2.2f;
    smoke->startColor = {0.3f, 0.28f, 0.3f, 0.65f};
    smoke->endColor = {0.45f, 0.43f, 0.45f, 0};
    // Negative gravity is what makes the smoke rise, while the drag slows its first push outwards.
    smoke->gravityModifier = -0.15f;
    smoke->drag = 1.2f;
    smoke->maxParticles = 16;
    flames->sortingLayerOrder = smoke->sortingLayerOrder = look.sortingLayerOrder;
    // With sortingOrder 0 the smoke is at -1, the flash sprites at 1 to 3 and the flames at 5, so
    // smoke lies behind the flash and flames in front.
    smoke->sortingOrder = look.sortingOrder - 1;
    flames->sortingOrder = look.sortingOrder + 5;
    fire->AddComponent<DestroyInTime>()->timeToDesactive = kFireSteps;
    return fire;
}

} // namespace

GameObject* Blast::Build(Transform* parent, const BlastLook& look) {
    GameObject* root = GameObject::Create("Blast", parent);
    root->SetLayer(look.layer);
    GameObject* ball = BuildBall(root, look);
    GameObject* push = BuildPush(root, look);
    GameObject* fire = BuildFire(root, look);
    // Each showing brings back whatever ran its course last time.
    root->AddComponent<explsionActiveKnockBack>()->KnockBack = push;
    // A BombEffector restarts a single object, hence one for the ball and another for the fire.
    root->AddComponent<BombEffector>()->Effet = ball;
    root->AddComponent<BombEffector>()->Effet = fire;
    root->AddComponent<DestroyInTime>()->timeToDesactive = kFireSteps;
    // Left hidden so that the owner's first SetActive(true) is a real change of state and runs the
    // OnEnable hooks.
    root->SetActive(false);
    return root;
}

// Works only after the ball has been armed: with no hit component on it, or with a null blast,
// nothing changes.
void Blast::SetDamage(GameObject* blast, float damage) {
    Transform* ball = blast ? blast->transform()->Find("Ball") : nullptr;
    if (!ball) return;
    // Arm can leave two hit components on the ball, one per fighter, so the whole list is walked
    // instead of stopping at the first.
    for (const auto& c : ball->gameObject()->components())
        if (auto* hit = dynamic_cast<CollisionWeapon*>(c.get())) hit->DAMAGE = damage;
}

// Meant to be called once per blast: each call adds new components, with their own cool-downs,
// beside those already there. Use SetDamage to change the amount later.
void Blast::Arm(GameObject* blast, barre* fighter1Health, barre* fighter2Health, float damage) {
    Transform* ballT = blast ? blast->transform()->Find("Ball") : nullptr;
    if (!ballT) return;
    GameObject* ball = ballT->gameObject();
    // One hit rule per fighter it may hurt: each counts only what it meets of that fighter.
    auto arm = [&](barre* victim, bool hitsFighter2) {
        if (!victim) return;
        auto* hit = ball->AddComponent<CollisionWeapon>();
        hit->AttackOnlyEnnemy = true;
        // CollisionWeapon takes BlueObject as "may hit layer 11" and RedObject as "may hit layer
        // 8", and also credits the hit in MatchStats by BlueObject. Exactly one of them is set
        // here, so a touch of one fighter never takes health from the other's bar.
        hit->BlueObject = hitsFighter2;
        hit->RedObject = !hitsFighter2;
        hit->AutreJoueur = victim;
        hit->DAMAGE = damage;
    };
    arm(fighter1Health, false);
    arm(fighter2Health, true);
}

} // namespace vf
