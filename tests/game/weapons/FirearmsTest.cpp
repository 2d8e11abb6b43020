#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "support/AllocationCount.h"
#include "core/control/DestroyInTime.h"
#include "core/hits/Blast.h"
#include "core/hits/BombExplosion.h"
#include "core/hits/ShotPool.h"
#include "core/hits/explosion.h"
#include "core/match/barre.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/firearms/Arc.h"
#include "weapons/firearms/Bazouka.h"
#include "weapons/firearms/Gun.h"
#include "weapons/firearms/PortalGun.h"
#include "weapons/firearms/Sniper.h"
#include "weapons/firearms/appTimeOrCol.h"
#include "weapons/firearms/arrow.h"
#include "weapons/firearms/ball.h"
#include "weapons/firearms/bomb.h"

namespace vf::test {
namespace {

// Fighter 1 with one firearm shown and the fight started, steered with the left stick; past the
// warm-up unless a test says otherwise.
class FirearmTest : public SkillTest {
protected:
    template <class T>
    T* Equip(const std::string& id, bool warm = true) {
        fighter = AddSkilledFighter(false, -2);
        weapon = Arm(fighter, id);
        Step(5);
        StartFight(weapon);
        if (warm) Step(Firearm::kWarmUpSteps + 1);
        T* gun = weapon->GetComponent<T>();
        GiveSounds(gun);
        return gun;
    }
    // The test's sound bank is empty: the weapons get named stand-ins to be counted.
    const AudioClip* Clip(const std::string& name) {
        for (AudioClip& c : clips)
            if (c.name == name) return &c;
        ADD_FAILURE() << "no clip " << name;
        return nullptr;
    }
    void GiveSounds(Firearm* gun) {
        if (auto* g = dynamic_cast<Gun*>(gun)) {
            g->PowerAbility = Clip("shot");
            g->PowerAbilityBigShot = Clip("big_shot");
        } else if (auto* r = dynamic_cast<Sniper*>(gun)) {
            r->PowerAbility = Clip("rifle");
            r->PowerAbilityBigShot = Clip("big_shot");
        } else if (auto* p = dynamic_cast<PortalGun*>(gun)) {
            p->PowerAbility1 = Clip("portal1");
            p->PowerAbility2 = Clip("portal2");
        } else if (auto* b = dynamic_cast<bomb*>(gun)) {
            b->PowerAbility = Clip("launch");
            for (const auto& shot : b->SuperBullet) shot->GetComponent<BombExplosion>()->PowerAbilityEXPLOSE = Clip("explosion");
        }
    }
    // Pushes right for `steps` steps, then lets go for one step.
    void PushAndRelease(int steps, Vector2 push = {1, 0}) {
        Stick(StickSide::Left, push);
        Step(steps);
        Stick(StickSide::Left, {});
        Step();
    }
    static int Active(const std::vector<Ref<GameObject>>& pool) {
        int n = 0;
        for (const auto& s : pool) n += s->activeSelf() ? 1 : 0;
        return n;
    }

    Character* fighter = nullptr;
    GameObject* weapon = nullptr;
    std::vector<AudioClip> clips = [] {
        std::vector<AudioClip> c(7);
        const char* names[] = {"shot", "big_shot", "rifle", "portal1", "portal2", "launch", "explosion"};
        for (size_t i = 0; i < c.size(); ++i) {
            c[i].name = names[i];
            c[i].samples.assign(100, 1);
        }
        return c;
    }();
};

TEST_F(FirearmTest, TheGunsReadySignFollowsItsReloadAndAReleaseFiresOneFan) {
    Gun* gun = Equip<Gun>("pistol");
    EXPECT_EQ(gun->gunsprite->color, (Color{0, 0.7f, 1, 1})) << "ready: fighter 1's colour";
    PushAndRelease(40);
    EXPECT_EQ(Sounds("big_shot"), 1);
    EXPECT_EQ(MatchStats::Current().skills[0], 1);
    EXPECT_EQ(gun->Cooldown, Gun::kSpecialReload);
    for (GameObject* big : {gun->SuperBullet.Get(), gun->SuperBullet1.Get(), gun->SuperBullet2.Get()})
        EXPECT_TRUE(big->activeSelf());
    // The fan: 0, +10 and -10 degrees about the muzzle.
    float mid = gun->SuperBullet->transform()->eulerZ();
    EXPECT_NEAR(Mathf::DeltaAngle(mid, gun->SuperBullet1->transform()->eulerZ()), 10, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(mid, gun->SuperBullet2->transform()->eulerZ()), -10, 0.5f);

    // Cooling: dark, and a push and release now is not remembered once it is ready.
    Step();
    EXPECT_EQ(gun->gunsprite->color, Color::Black());
    PushAndRelease(5);
    while (gun->Cooldown > 0) Step();
    Step(30);
    EXPECT_EQ(gun->gunsprite->color, (Color{0, 0.7f, 1, 1}));
    EXPECT_EQ(Sounds("big_shot"), 1) << "armed only by a push made while ready";
    PushAndRelease(40);
    EXPECT_EQ(Sounds("big_shot"), 2);
}

TEST_F(FirearmTest, TheGunFiresEvery40StepsFourToAMagazineThenReloads) {
    Equip<Gun>("pistol");
    Stick(StickSide::Left, {0.15f, 0.05f}); // aims without arming the special
    std::vector<int> shots;
    for (int step = 1; step <= 400; ++step) {
        int before = Sounds("shot");
        Step();
        if (Sounds("shot") > before) shots.push_back(step);
    }
    ASSERT_GE(shots.size(), 6u);
    // Four 40 steps apart, then the reload of 110 before the next.
    EXPECT_EQ(shots[1] - shots[0], Gun::kShotEvery);
    EXPECT_EQ(shots[2] - shots[1], Gun::kShotEvery);
    EXPECT_EQ(shots[3] - shots[2], Gun::kShotEvery);
    EXPECT_EQ(shots[4] - shots[3], Gun::kReloadSteps);
    EXPECT_EQ(Sounds("big_shot"), 0);
}

TEST_F(FirearmTest, TheFourthShotShowsTheSmokeAndAFullPoolSkipsTheShot) {
    Gun* gun = Equip<Gun>("pistol");
    // Every bullet in flight: the shot is skipped, silently, and the wait starts again.
    for (const auto& b : gun->arrow) b->SetActive(true);
    for (const auto& b : gun->arrow) b->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    gun->CoolDownShoot = Gun::kShotEvery;
    Stick(StickSide::Left, {0.15f, 0});
    Step();
    EXPECT_EQ(Sounds("shot"), 0);
    EXPECT_EQ(gun->CoolDownShoot, 0);
    EXPECT_EQ(gun->ShootNumber, 0);
    for (const auto& b : gun->arrow) b->SetActive(false);

    gun->ShootNumber = 3;
    gun->CoolDownShoot = Gun::kShotEvery;
    Step();
    EXPECT_EQ(Sounds("shot"), 1);
    EXPECT_EQ(gun->ReloadTime, Gun::kReloadSteps);
    EXPECT_EQ(gun->ShootNumber, 0);
    EXPECT_TRUE(gun->Fumer->activeSelf());
}

TEST_F(FirearmTest, ShotsGoBackToTheirPoolWhenSpentOrLost) {
    Gun* gun = Equip<Gun>("pistol");
    Stick(StickSide::Left, {0.12f, -0.12f}); // into the ground just ahead
    Step(Gun::kShotEvery * 3);
    Stick(StickSide::Left, {});
    EXPECT_GT(Sounds("shot"), 0);
    // A bullet bursts a few steps after it lands; one that flies off is freed by its lifetime.
    Step(160);
    EXPECT_EQ(Active(gun->arrow), 0);
}

TEST_F(FirearmTest, FiringFromThePoolsAllocatesNothingOnceEachShotHasFlown) {
    Equip<Gun>("pistol");
    Stick(StickSide::Left, {0.15f, -0.08f});
    Step(1200); // every bullet and burst used at least once
    Stick(StickSide::Left, {});
    Step(200);
    // The test's recording device keeps a list of what played: room for it first.
    for (int i = 0; i < 300; ++i) SoundManager::PlayOneShot(Clip("rifle"), 1);
    int before = Sounds("shot");
    const uint64_t allocationsBefore = AllocationCount();
    Stick(StickSide::Left, {0.15f, -0.08f});
    Step(600);
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    EXPECT_GT(Sounds("shot") - before, 6);
    EXPECT_EQ(allocations, 0u);
}

TEST_F(FirearmTest, AFastThinShotIsNotLostBetweenSteps) {
    Sniper* rifle = Equip<Sniper>("rifle");
    // A thin free plank, 0.06 wide, 1.2 units ahead of a round at 120 units per second: two
    // steps of flight jump 2.4 units, well past it, unless the flight is swept.
    GameObject* plank = GameObject::Create("Plank");
    plank->SetLayer(FighterPrefab::kSideLayer2);
    plank->transform()->SetPosition({10, 6, 0});
    auto* body = plank->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    plank->AddComponent<BoxCollider2D>()->SetSize({0.06f, 2});
    GameObject* round = rifle->arrow[0];
    round->transform()->SetPosition({8.8f, 6, 0});
    round->transform()->SetEulerZ(-90);
    round->SetActive(true);
    round->GetComponent<Rigidbody2D>()->SetVelocity({120, 0});
    Step(3);
    EXPECT_GT(round->GetComponent<ball>()->TimeDestroy, -2) << "the round touched the plank";
    EXPECT_LT(round->transform()->position().x, 10.2f);
}

TEST_F(FirearmTest, TheRifleSetsItsRoundsDamageAndItsHeavyRoundLeavesForward) {
    Sniper* rifle = Equip<Sniper>("rifle");
    PushAndRelease(40);
    EXPECT_EQ(Sounds("big_shot"), 1);
    EXPECT_EQ(rifle->Cooldown, Sniper::kSpecialReload);
    Step();
    Vector2 v = rifle->SuperBullet->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 20) << "turned round and launched backwards along its frame: forward";
}

TEST_F(FirearmTest, TheBazookasRecoilBranchSplitsBelowMinus07) {
    struct Row {
        Vector2 aim;
        float recul;
        const char* why;
    };
    const Row rows[] = {
        {{0.7141428f, -0.7f}, Bazouka::kKick, "exactly -0.7 still kicks back"},
        {{0.70f, -0.7141428f}, Bazouka::kJump, "below -0.7: the rocket jump"},
        {{1, 0}, Bazouka::kKick, "level"},
    };
    Bazouka* launcher = Equip<Bazouka>("bazooka");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        launcher->Cooldown = 0;
        launcher->Power = row.aim;
        launcher->PowerhitReady = true;
        launcher->directionChosen = false;
        Stick(StickSide::Left, {});
        // The release fires with Power as left by the last push; no push on this step.
        launcher->direction = {};
        Step();
        EXPECT_FLOAT_EQ(launcher->PowerRecul, row.recul);
    }
}

TEST_F(FirearmTest, TheRocketJumpLiftsTheLauncher) {
    Bazouka* launcher = Equip<Bazouka>("bazooka");
    Step(30);
    PushAndRelease(3, {0.05f, -1});
    ASSERT_FLOAT_EQ(launcher->PowerRecul, Bazouka::kJump);
    EXPECT_GT(launcher->rb->velocity().y, 5);
}

TEST_F(FirearmTest, TheBowsGhostDashPassesThroughAndComesBackSolid) {
    Arc* bow = Equip<Arc>("bow");
    SpriteRenderer* chest = fighter->Corps1->GetComponent<SpriteRenderer>();
    const int layer = fighter->Corps1->layer();
    const float alpha = chest->color.a;
    GameObject* arrowInPool = bow->SuperBullet[0];
    PushAndRelease(1);
    EXPECT_EQ(MatchStats::Current().skills[0], 1);
    EXPECT_EQ(bow->CooldownUlt, Arc::kSpecialReload);
    EXPECT_EQ(fighter->Corps1->layer(), FighterPrefab::kPassThroughLayer);
    EXPECT_FLOAT_EQ(chest->color.a, Arc::kGhostAlpha);
    EXPECT_EQ(arrowInPool->layer(), FighterPrefab::kSideLayer1) << "its arrows stay solid";
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(FighterPrefab::kPassThroughLayer, FighterPrefab::kSideLayer2));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(FighterPrefab::kPassThroughLayer, FighterPrefab::kSceneryLayer));
    // Solid again on the 60th step after the dash, and not before.
    Step(Arc::kSpecialReload - Arc::kGhostEndsAt - 1);
    EXPECT_EQ(fighter->Corps1->layer(), FighterPrefab::kPassThroughLayer);
    Step();
    EXPECT_EQ(fighter->Corps1->layer(), layer);
    EXPECT_FLOAT_EQ(chest->color.a, alpha);
    // A second dash cannot be armed until CooldownUlt is below 0 again.
    PushAndRelease(1);
    EXPECT_EQ(MatchStats::Current().skills[0], 1);
}

TEST_F(FirearmTest, AnArrowSticksAndGoesSevenStepsLater) {
    Arc* bow = Equip<Arc>("bow");
    Stick(StickSide::Left, {0.12f, -0.12f}); // draw, loose at the ground
    int steps = 0;
    while (Active(bow->SuperBullet) == 0 && steps++ < 200) Step();
    Stick(StickSide::Left, {});
    ASSERT_EQ(Active(bow->SuperBullet), 1);
    GameObject* shot = bow->SuperBullet[0];
    auto* flight = shot->GetComponent<arrow>();
    shot->GetComponent<Rigidbody2D>()->SetVelocity({8, -20}); // into the ground ahead
    Step(2); // a quarter turn a step at the most
    ASSERT_FALSE(flight->HasTouch);
    EXPECT_NEAR(shot->transform()->eulerZ(), std::atan2(-20.0f, 8.0f) * kRad2Deg - 90, 3) << "head first";
    while (!flight->HasTouch && steps++ < 400) Step();
    ASSERT_TRUE(flight->HasTouch);
    EXPECT_TRUE(HasFlag(shot->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::FreezeRotation));
    Step(6);
    EXPECT_TRUE(shot->activeSelf());
    Step();
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(flight->shootExplosion->activeSelf());
}

TEST_F(FirearmTest, ABombThrowWithEveryBombOutStillSpendsTheReload) {
    bomb* launcher = Equip<bomb>("grenade_launcher");
    for (const auto& b : launcher->SuperBullet) {
        b->GetComponent<DestroyInTime>()->timeToDesactive = 100000;
        b->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        b->SetActive(true);
    }
    PushAndRelease(1);
    EXPECT_EQ(launcher->Cooldown, bomb::kSpecialReload);
    EXPECT_EQ(MatchStats::Current().skills[0], 1);
    EXPECT_EQ(launcher->gunsprite->color, Color::Black()) << "the cooling tint comes on the next step";
    Step();
    EXPECT_EQ(launcher->gunsprite->color, Color::White());
}

TEST_F(FirearmTest, ABombGoesOffSoonerOffTheFloorAndShowsItsBlast) {
    bomb* launcher = Equip<bomb>("grenade_launcher");
    LogCapture log;
    PushAndRelease(1, {1, 0.3f});
    GameObject* shot = launcher->SuperBullet[0];
    ASSERT_TRUE(shot->activeSelf());
    auto* fuse = shot->GetComponent<DestroyInTime>();
    // A wall ahead of it triples the fuse burnt so far; the floor does not.
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(FighterPrefab::kSceneryLayer);
    wall->SetTag("mur");
    wall->AddComponent<BoxCollider2D>()->SetSize({0.5f, 10});
    Vector3 at = shot->transform()->position();
    wall->transform()->SetPosition({at.x + 1.2f, at.y, 0});
    int before = 0, steps = 0;
    while (fuse->time < 60 && shot->activeSelf() && steps++ < 120) {
        before = fuse->time;
        Step();
        if (fuse->time > before + 1) break;
    }
    EXPECT_GT(fuse->time, before + 1) << "tripled on the wall";
    while (shot->activeSelf() && steps++ < 300) Step();
    ASSERT_FALSE(shot->activeSelf());
    GameObject* blast = shot->GetComponent<BombExplosion>()->Explosion;
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_LT(Vector2::Distance(blast->transform()->position().xy(), shot->transform()->position().xy()), 0.01f);
    EXPECT_EQ(Sounds("explosion"), 1);
    EXPECT_EQ(log.Count("Vao: BOM "), 1);
}

TEST_F(FirearmTest, ABlastGrowsUntilItMeetsAFighterAndStartsSmallAgain) {
    bomb* launcher = Equip<bomb>("grenade_launcher");
    GameObject* blast = launcher->SuperBullet[0]->GetComponent<BombExplosion>()->Explosion;
    Transform* ball = blast->transform()->Find("Ball");
    auto* grow = ball->gameObject()->GetComponent<explosion>();
    blast->transform()->SetPosition({-30, 8, 0}); // in the open air
    blast->SetActive(true);
    Step(3);
    EXPECT_FLOAT_EQ(ball->localScale().x, 3);
    EXPECT_FALSE(grow->STOP);
    blast->SetActive(false);
    // Shown next to fighter 2: the ball meets it, stops growing and stops touching.
    Character* other = AddSkilledFighter(true, 2);
    Step(2);
    Vector2 chest = Chest(other);
    blast->transform()->SetPosition({chest.x - 0.6f, chest.y, 0});
    blast->SetActive(true);
    EXPECT_FLOAT_EQ(ball->localScale().x, 1) << "starts small again";
    for (int i = 0; i < 8 && !grow->STOP; ++i) Step();
    ASSERT_TRUE(grow->STOP);
    float size = ball->localScale().x;
    EXPECT_FALSE(ball->gameObject()->GetComponent<CircleCollider2D>()->enabled());
    Step(3);
    EXPECT_FLOAT_EQ(ball->localScale().x, size);
}

// A blast of the arena, armed for both fighters: what it meets of fighter 2 is taken off fighter
// 2's bar, by the part touched, once; fighter 1's bar is left alone.
TEST_F(FirearmTest, AnArenaBlastHurtsTheFighterItMeets) {
    Character* other = AddSkilledFighter(true, 3);
    Step(20);
    GameObject* barObjects = GameObject::Create("Bars");
    auto* bar1 = barObjects->AddComponent<barre>();
    auto* bar2 = GameObject::Create("Bar2", barObjects->transform())->AddComponent<barre>();
    Blast::BlastLook look;
    look.layer = 0; // meets both sides
    GameObject* blast = Blast::Build(nullptr, look);
    Blast::Arm(blast, bar1, bar2, 0.3f);
    Vector2 chest = Chest(other);
    blast->transform()->SetPosition({chest.x - 0.4f, chest.y, 0});
    blast->SetActive(true);
    Step(10);
    EXPECT_LT(bar2->Hp, 1);
    EXPECT_GE(bar2->Hp, 1 - 0.3f / 1.2f - 1e-4f) << "one hit, at most the head's share";
    EXPECT_FLOAT_EQ(bar1->Hp, 1);
}

TEST_F(FirearmTest, PortalShotsAlternateAndOpenWhereTheyLandOrAfter30Steps) {
    PortalGun* gun = Equip<PortalGun>("portal_gun");
    PushAndRelease(40, {1, 0.6f}); // the gun raised well clear of the ground
    EXPECT_EQ(Sounds("portal1"), 1);
    EXPECT_TRUE(gun->SuperBullet2->activeSelf());
    EXPECT_EQ(gun->TimePortal, 1);
    EXPECT_EQ(gun->Cooldown, PortalGun::kSpecialReload);
    GameObject* ring = gun->SuperBullet2->GetComponent<appTimeOrCol>()->ObjectApparaitre;
    // Sent up into the open air: it turns into its portal after 30 steps of flight.
    gun->SuperBullet2->GetComponent<Rigidbody2D>()->SetVelocity({0, 20});
    int flight = 0;
    while (gun->SuperBullet2->activeSelf() && flight < 60) {
        EXPECT_FALSE(ring->activeSelf());
        Step();
        ++flight;
    }
    EXPECT_EQ(flight, appTimeOrCol::kFlightSteps) << "steps after the one that fired it";
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_LT(Vector2::Distance(ring->transform()->position().xy(), gun->SuperBullet2->transform()->position().xy()), 0.01f);
    // The next release fires the other one, sent into the ground: it opens on landing.
    Step(PortalGun::kSpecialReload);
    PushAndRelease(1, {0.3f, -1});
    EXPECT_EQ(Sounds("portal2"), 1);
    EXPECT_EQ(gun->TimePortal, 0);
    GameObject* blue = gun->SuperBullet1;
    blue->GetComponent<Rigidbody2D>()->SetVelocity({0, -20});
    int steps = 0;
    while (blue->activeSelf() && steps++ < 40) Step();
    EXPECT_LT(steps, appTimeOrCol::kFlightSteps - 1);
    EXPECT_TRUE(blue->GetComponent<appTimeOrCol>()->ObjectApparaitre->activeSelf());
}

TEST_F(FirearmTest, NothingIsArmedInTheWarmUp) {
    Gun* gun = Equip<Gun>("pistol", false);
    PushAndRelease(Firearm::kWarmUpSteps - 2);
    EXPECT_EQ(Sounds("big_shot"), 0);
    EXPECT_EQ(Sounds("shot"), 0);
    EXPECT_FALSE(gun->PowerhitReady);
}

} // namespace
} // namespace vf::test
