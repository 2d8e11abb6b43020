// The hit rules on bare objects: a weapon part with its CollisionWeapon, a target body with a tag,
// and contacts handed to the weapon the way the physics world reports them. Pushes are read back
// as the velocity a 1 kg target gains in the following step (force x 0.02 s).
#include <gtest/gtest.h>

#include "core/control/PlayerDirection.h"
#include "core/hits/CollisionWeapon.h"
#include "core/hits/WeaponTriggerDamage.h"
#include "core/match/barre.h"
#include "game/support/GameTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

constexpr float kDamage = 0.12f;
constexpr float kStep = 0.02f;

class HitRules : public GameTest {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0, 0});
        // The opponent's health; inactive, so only the hits change it.
        GameObject* barHolder = GameObject::Create("Bar");
        bar = barHolder->AddComponent<barre>();
        barHolder->SetActive(false);

        GameObject* blade = GameObject::Create("blade");
        blade->SetLayer(8);
        bladeBody = blade->AddComponent<Rigidbody2D>();
        bladeBody->SetMass(1);
        weapon = blade->AddComponent<CollisionWeapon>();
        weapon->BlueObject = true;
        weapon->AutreJoueur = bar;
        weapon->DAMAGE = kDamage;

        target = MakeBody("target", 11, "tete", {5, 0});
        torso = MakeBody("torso", 11, "pointfaible", {5, 5});
        rt.Tick(kStep); // bodies made, cool-downs of a freshly enabled weapon: ready
    }

    Rigidbody2D* MakeBody(const char* name, int layer, const char* tag, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->SetTag(tag);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(1);
        return body;
    }

    // A first touch of `body` at the given points (relative to the blade at the origin).
    void Touch(Rigidbody2D* body, std::initializer_list<Vector2> points) {
        weapon->transform()->SetPosition({0, 0, 0}); // a moving blade is brought back first
        Collision2D hit;
        hit.gameObject = body->gameObject();
        hit.rigidbody = body;
        for (Vector2 p : points) hit.contacts.push_back({p, {-1, 0}, 0});
        weapon->OnCollisionEnter2D(hit);
    }
    // Runs one step and returns the velocity the push gave `body`, then stops it again.
    Vector2 PushOn(Rigidbody2D* body) {
        bladeBody->SetVelocity(bladeSpeed);
        rt.Tick(kStep);
        Vector2 v = body->velocity();
        body->SetVelocity({});
        return v;
    }
    // Both cool-downs over, as a weapon that has not touched anything for a while.
    void Ready() {
        weapon->TimeCollision = -1;
        weapon->TimeReCollision = -1;
    }
    void SetBladeSpeed(Vector2 v) {
        bladeSpeed = v;
        bladeBody->SetVelocity(v);
    }

    barre* bar = nullptr;
    CollisionWeapon* weapon = nullptr;
    Rigidbody2D* bladeBody = nullptr;
    Rigidbody2D* target = nullptr;
    Rigidbody2D* torso = nullptr;
    Vector2 bladeSpeed;
};

TEST_F(HitRules, DamageDependsOnThePartTouchedNotOnSpeed) {
    struct Case {
        const char* tag;
        float speed;
        float damage;
    } cases[] = {
        {"pointfaible", 0, kDamage / 1.5f}, {"membre", 0, kDamage * 0.5f}, {"tete", 0, kDamage / 1.2f},
        {"tete", 30, kDamage / 1.2f},       {"arme", 5, 0},                {"sol", 5, 0},
    };
    for (const Case& c : cases) {
        target->gameObject()->SetTag(c.tag);
        Ready();
        SetBladeSpeed({c.speed, 0});
        bar->Hp = 1;
        Touch(target, {{1, 0}});
        EXPECT_FLOAT_EQ(1 - bar->Hp, c.damage) << c.tag << " at speed " << c.speed;
        // Any touch that passes the side filter restarts both cool-downs, the ground's too.
        EXPECT_EQ(weapon->TimeCollision, 5) << c.tag;
        EXPECT_EQ(weapon->TimeReCollision, 10) << c.tag;
    }
}

TEST_F(HitRules, AfterAFullHitStepsSixToTenDamageWithoutPushingAndStepElevenCountsInFull) {
    const float perHit = kDamage / 1.2f;
    std::vector<int> damaged, pushed;
    for (int k = 0; k <= 12; ++k) {
        float before = bar->Hp;
        Touch(target, {{1, 0}});
        if (bar->Hp < before) {
            EXPECT_FLOAT_EQ(before - bar->Hp, perHit) << "step " << k;
            damaged.push_back(k);
        }
        if (PushOn(target).x > 0) pushed.push_back(k);
    }
    // The contacts of steps 6 to 10 leave the cool-downs running, so step 11 is a full hit and
    // step 12 falls in its cool-down.
    EXPECT_EQ(damaged, (std::vector<int>{0, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(pushed, (std::vector<int>{0, 11}));
}

TEST_F(HitRules, OnlyTheOtherSidesLayerIsHitWhenTheFilterIsOn) {
    struct Case {
        bool filter, blue, red;
        int layer;
        bool hits;
    } cases[] = {
        {true, true, false, 11, true},  {true, true, false, 8, false}, {true, false, true, 8, true},
        {true, false, true, 11, false}, {true, false, false, 11, false}, {true, false, false, 8, false},
        {false, false, false, 8, true}, {true, true, false, 12, false},
    };
    for (const Case& c : cases) {
        weapon->AttackOnlyEnnemy = c.filter;
        weapon->BlueObject = c.blue;
        weapon->RedObject = c.red;
        Ready();
        target->gameObject()->SetLayer(c.layer);
        bar->Hp = 1;
        Touch(target, {{1, 0}});
        EXPECT_EQ(bar->Hp < 1, c.hits) << "filter " << c.filter << " blue " << c.blue << " red " << c.red
                                       << " layer " << c.layer;
        // A filtered touch is ignored entirely: the cool-downs stay ready.
        if (!c.hits) {
            EXPECT_LT(weapon->TimeCollision, 0);
        }
    }
}

TEST_F(HitRules, HeadImpactsFollowTheTableAndCarryFromOneContactPointToTheNext) {
    weapon->chocpowerTete = 1;
    // Standing still: impact (0 + 150) / 3 = 50 along the raw offset to the contact point.
    Touch(target, {{1, 0}});
    EXPECT_NEAR(PushOn(target).x, 50 * kStep, 1e-3f);

    // At speed 20 or more the impact is capped: (200 + 150) / 3.
    Ready();
    SetBladeSpeed({25, 0});
    Touch(target, {{1, 0}});
    EXPECT_NEAR(PushOn(target).x, 350.0f / 3 * kStep, 1e-3f);

    // Two points: 50 for the first, (50 + 150) / 3 for the second; the offset is not normalised.
    Ready();
    SetBladeSpeed({});
    Touch(target, {{2, 0}, {0, 1}});
    Vector2 v = PushOn(target);
    EXPECT_NEAR(v.x, 2 * 50 * kStep, 1e-3f);
    EXPECT_NEAR(v.y, 200.0f / 3 * kStep, 1e-3f);
}

TEST_F(HitRules, LimbHitsAlsoPushTheTorsoAndWeakPointsHaveTheirOwnImpact) {
    weapon->chocpowerMember = 2;
    weapon->chocpowerSmallMember = 1;
    weapon->CorpsDeAutreStick = torso;
    target->gameObject()->SetTag("membre");
    Touch(target, {{1, 0}});
    bladeBody->SetVelocity({});
    rt.Tick(kStep);
    // Impact min((0 + 30) / 3, 40) = 10, times the limb factor; the torso gets 1.5 times that.
    EXPECT_NEAR(target->velocity().x, 10 * 2 * kStep, 1e-3f);
    EXPECT_NEAR(torso->velocity().x, 10 * 2 * 1.5f * kStep, 1e-3f);
    target->SetVelocity({});

    Ready();
    target->gameObject()->SetTag("pointfaible");
    Touch(target, {{1, 0}});
    EXPECT_NEAR(PushOn(target).x, 125.0f / 3 * kStep, 1e-3f);
}

TEST_F(HitRules, AClashAtSpeedFourStunsTheArmTwentyAndPushesTheWeaponWithSeventy) {
    GameObject* arm = GameObject::Create("Bout");
    auto* controller = arm->AddComponent<PlayerDirection>();
    arm->SetActive(false); // only its stun is read here
    weapon->PlayerBout = arm;
    weapon->chocpowerWeapon = 1;
    target->gameObject()->SetTag("arme");
    SetBladeSpeed({4, 0});
    const float hpBefore = bar->Hp;
    Touch(target, {{3, 0}});
    EXPECT_FLOAT_EQ(controller->stunBras, 20);
    EXPECT_FLOAT_EQ(bar->Hp, hpBefore) << "weapons do not hurt each other";
    // Impact min(40 + 30, 80) = 70 along the unit vector to the contact point.
    EXPECT_NEAR(PushOn(target).x, 70 * kStep, 1e-3f);
    EXPECT_EQ(weapon->rbAutreCollider, target);
}

TEST_F(HitRules, EachPointSoundsByThePartAndTheHitWithOneRandomDrawAsEver) {
    auto* device = new NullAudioDevice();
    rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::make_unique<SoundBank>()));
    GameObject* manager = GameObject::Create("SoundManager");
    manager->AddComponent<AudioSource>()->playOnAwake = false;
    manager->AddComponent<SoundManager>();
    rt.Tick(kStep);
    AudioClip clips[8];
    const char* names[8] = {"clash1", "clash2", "clash3", "hit1", "hit2", "hit3", "crack", "thump"};
    for (int i = 0; i < 8; ++i) {
        clips[i].name = names[i];
        clips[i].samples = {1};
    }
    for (int i = 0; i < 3; ++i) {
        weapon->sounds.clash[i] = &clips[i];
        weapon->sounds.body[i] = &clips[3 + i];
    }
    weapon->sounds.crack = &clips[6];
    weapon->sounds.thump = &clips[7];

    const struct {
        const char* tag;
        float damage;
        int points;
        const char* clip;  // first letters of the clip each point plays, or none
        const char* layer; // the heavy layer each point adds, or none
    } cases[] = {
        {"tete", 0.2f, 1, "hit", "crack"},      {"tete", 0.001f, 1, "hit", nullptr},
        {"pointfaible", 0.2f, 2, "hit", "thump"}, {"membre", 0.2f, 1, "hit", nullptr},
        {"arme", 0.2f, 3, "clash", nullptr},    {"sol", 0.2f, 2, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" damage ") + std::to_string(c.damage));
        weapon->DAMAGE = c.damage;
        target->gameObject()->SetTag(c.tag);
        Ready();
        SetBladeSpeed({10, 0}); // with the big damages, a heavy hit
        device->ClearPlayed();
        RandomSource source(7), reference(7);
        RandomSource* game = &Random::Current();
        Random::SetCurrent(&source);
        Collision2D hit;
        hit.gameObject = target->gameObject();
        hit.rigidbody = target;
        for (int p = 0; p < c.points; ++p) hit.contacts.push_back({{1, static_cast<float>(p)}, {-1, 0}, 0});
        weapon->transform()->SetPosition({0, 0, 0});
        weapon->OnCollisionEnter2D(hit);
        Random::SetCurrent(game);

        const int sounding = c.clip ? c.points : 0;
        for (int p = 0; p < sounding; ++p) reference.Range(0, 3);
        EXPECT_EQ(source.NextUInt(), reference.NextUInt()) << "one draw per sounding point";
        ASSERT_EQ(device->Played().size(), static_cast<size_t>(sounding * (c.layer ? 2 : 1)));
        for (size_t i = 0; i < device->Played().size(); ++i) {
            const PlayedSound& played = device->Played()[i];
            const bool isLayer = c.layer && i % 2 == 1;
            EXPECT_EQ(played.name.rfind(isLayer ? c.layer : c.clip, 0), 0u) << played.name;
            EXPECT_LT(played.volume, 1.0f / std::sqrt(static_cast<float>(c.points)) + 1e-5f);
            EXPECT_NE(played.pitch, 1.0f);
        }
    }
}

TEST_F(HitRules, ADamageZoneHurtsWhatStaysInsideOnceEveryTwoPeriods) {
    struct Case {
        const char* tag;
        float perHit;
    } cases[] = {{"tete", kDamage * 1.2f}, {"arme", kDamage}, {"membre", 0}};
    for (const Case& c : cases) {
        GameObject* zone = GameObject::Create("Flame");
        zone->transform()->SetPosition({20, 20, 0});
        auto* area = zone->AddComponent<CircleCollider2D>();
        area->SetRadius(1);
        area->SetIsTrigger(true);
        auto* damage = zone->AddComponent<WeaponTriggerDamage>();
        damage->DAMAGE = kDamage;
        damage->AutreJoueur = bar;
        Rigidbody2D* inside = MakeBody("inside", 11, c.tag, {20.3f, 20});
        inside->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.3f);

        bar->Hp = 1;
        std::vector<int> hurt;
        for (int step = 0; step < 40; ++step) {
            float before = bar->Hp;
            rt.Tick(kStep);
            if (bar->Hp < before) {
                EXPECT_NEAR(before - bar->Hp, c.perHit, 1e-5f) << c.tag;
                hurt.push_back(step);
            }
        }
        if (c.perHit == 0) {
            EXPECT_TRUE(hurt.empty()) << c.tag;
        } else {
            EXPECT_GE(hurt.size(), 19u) << c.tag;
            EXPECT_LE(hurt.size(), 21u) << c.tag;
            for (size_t i = 1; i < hurt.size(); ++i) EXPECT_EQ(hurt[i] - hurt[i - 1], 2) << c.tag;
        }
        rt.Destroy(zone);
        rt.Destroy(inside->gameObject());
        rt.Tick(kStep);
    }
}

} // namespace
} // namespace vf
