// A Survival stickman opponent's body part: a weapon's hit stuns the torso pieces it names and,
// faster than the impact power, knocks the opponent out once (scoring once, nothing for a beaten
// player) and removes it 100 steps later; touching the player hurts while it is controlled, and on
// one draw in four shoves the player with the opponent's blast and a hit sound at every contact
// point; four quick touches make the part pass through fighters until its counter runs down.
#include <gtest/gtest.h>

#include "core/control/PlayerDirection.h"
#include "core/hits/Blast.h"
#include "core/hits/Tags.h"
#include "core/match/barre.h"
#include "core/rig/Equilibre.h"
#include "core/rig/FighterPrefab.h"
#include "core/survival/skinad.h"
#include "game/support/GameTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PointEffector2D.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

// The part under test belongs to the opponent, while the torso pieces it stuns and the bar it
// scores on belong to the player's side. Tests feed it contacts by hand and step it by hand, so
// its counters move only when FixedUpdate is called.
class SurvivalStickman : public GameTest {
protected:
    void SetUp() override {
        bar = GameObject::Create("Fill")->AddComponent<barre>();
        bar->SurvivalModeOff = false;
        player = GameObject::Create("Perso");
        torso1 = GameObject::Create("Corps1", player->transform());
        torso2 = GameObject::Create("Corps2", player->transform());
        balance1 = torso1->AddComponent<Equilibre>();
        balance2 = torso2->AddComponent<Equilibre>();
        limb = GameObject::Create("Cuisse1", player->transform());
        limb->SetLayer(FighterPrefab::kSideLayer1);
        teleport = GameObject::Create("Slice Teleportation", player->transform());
        // Same parent and same layer as the limb, so of what is set here only the name tells the
        // two apart.
        teleport->SetLayer(FighterPrefab::kSideLayer1);
        weapon = GameObject::Create("blade");
        weapon->SetTag(Tags::arme);

        opponent = GameObject::Create("Stickman 0");
        // Inactive while it is put together, so the part is first enabled with its parent,
        // steering and bar in place.
        opponent->SetActive(false);
        steering = GameObject::Create("main2", opponent->transform())->AddComponent<PlayerDirection>();
        steering->IsHuman = true;
        steering->AiMaster = true;
        GameObject* partObject = GameObject::Create("Tete", opponent->transform());
        partObject->SetLayer(FighterPrefab::kSideLayer2);
        // The removal test moves the part away and expects it back at this height of 2.5.
        partObject->transform()->SetLocalPosition({0, 2.5f, 0});
        part = partObject->AddComponent<skinad>();
        part->AiPart = true;
        part->AIParent = opponent;
        part->AIAllBody = opponent;
        part->FollowPlayer1 = steering;
        part->BoutAi = steering->gameObject();
        part->JoueurVIe = bar;
        opponent->SetActive(true);
        part->Start(); // keeps its starting layer; with no match it names no torso pieces
        // The torso pieces whose balance the hits upset, as Start takes them from the match.
        part->Corps1 = torso1;
        part->Corps2 = torso2;
    }
    void Touch(GameObject* other, float speed = 0, const std::vector<Vector2>& points = {}) {
        Collision2D contact;
        contact.gameObject = other;
        // The velocity lies along x alone, so its magnitude equals the speed passed in and can be
        // compared directly with the impact power.
        contact.relativeVelocity = {speed, 0};
        for (Vector2 p : points) contact.contacts.push_back({p, {0, 1}, 0});
        part->OnCollisionEnter2D(contact);
    }

    barre* bar = nullptr;
    GameObject *player = nullptr, *torso1 = nullptr, *torso2 = nullptr, *limb = nullptr, *teleport = nullptr;
    GameObject *weapon = nullptr, *opponent = nullptr;
    Equilibre *balance1 = nullptr, *balance2 = nullptr;
    PlayerDirection* steering = nullptr;
    skinad* part = nullptr;
};

TEST_F(SurvivalStickman, WeaponHitsStunAndKnockOutOnceAboveTheImpactPower) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        float hpBefore;
        float stun, score;
        bool knockedOut;
    };
    // Each weapon hit adds 100 plus three times its speed to the stun of both torso pieces: speed
    // 4 gives 112, 10 gives 130, 12 gives 136 and 20 gives 160. The knock-out needs a speed
    // strictly above 10. A hit after the knock-out still stuns, hence 136 + 160, but scores
    // nothing.
    for (const Case& row : {
             Case{"below the power: stun only", {4}, 1, 112, 0, false},
             Case{"exactly the power: stun only", {10}, 1, 130, 0, false},
             Case{"above the power: knocked out", {12}, 1, 136, 1, true},
             Case{"a second hit scores nothing more", {12, 20}, 1, 136 + 160, 1, true},
             Case{"a beaten player scores nothing", {12}, 0, 136, 0, true},
         }) {
        SCOPED_TRACE(row.name);
        // Switching off and on gives control back after a row that ended in a knock-out, so that
        // the next row can score again.
        opponent->SetActive(false);
        opponent->SetActive(true);
        // Stun builds up on the player's pieces, which the opponent's restart does not touch, so
        // it has to be cleared for each row.
        balance1->stun = balance2->stun = 0;
        bar->TimeRecord = 0;
        bar->Hp = row.hpBefore;
        for (float v : row.hits) Touch(weapon, v);
        EXPECT_FLOAT_EQ(balance1->stun, row.stun);
        EXPECT_FLOAT_EQ(balance2->stun, row.stun);
        EXPECT_FLOAT_EQ(bar->TimeRecord, row.score);
        EXPECT_EQ(!part->Controlled(), row.knockedOut);
        // The value -5 means no removal is pending. After a knock-out the countdown still has its
        // full length here, since no step has run.
        EXPECT_EQ(part->Desactive, row.knockedOut ? skinad::kRemoveAfterSteps : -5);
    }
}

TEST_F(SurvivalStickman, AKnockedOutOpponentIsRemovedAfterAHundredStepsAndResetForReuse) {
    // Moved off its starting place first, so the final position checks prove a reset and not
    // merely that nothing moved.
    part->transform()->SetLocalPosition({3, 7, 0});
    Touch(weapon, 30);
    // Runs one step fewer than the countdown, with the opponent active after each. The single step
    // after the loop must be the one that removes it.
    for (int step = 1; step < skinad::kRemoveAfterSteps; ++step) {
        part->FixedUpdate();
        ASSERT_TRUE(opponent->activeSelf()) << "step " << step;
    }
    part->FixedUpdate();
    EXPECT_FALSE(opponent->activeSelf());
    EXPECT_EQ(part->Desactive, -5);
    // Steering was switched off by the knock-out and must be on again before reuse, or the
    // opponent would come back without control.
    EXPECT_TRUE(steering->enabled());
    EXPECT_FLOAT_EQ(part->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(part->transform()->localPosition().y, 2.5f);
}

TEST_F(SurvivalStickman, TouchingThePlayerHurtsOnlyWhileControlled) {
    Touch(limb);
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage);
    // The teleport shares the limb's layer yet costs no health, so the layer alone does not make
    // something a hurting touch.
    Touch(teleport);
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage);
    Touch(weapon, 30);
    // The limb hurt at the start of this test; after the knock-out the same touch must leave the
    // health as it was.
    Touch(limb);
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage);
}

TEST_F(SurvivalStickman, FourQuickTouchesPassThroughFightersUntilTheCounterRunsDown) {
    // No step runs between the touches, so the counter has no chance to run down. Three leave the
    // layer alone; the fourth brings the counter to 80 and changes the layer.
    for (int i = 0; i < 3; ++i) Touch(limb);
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kSideLayer2);
    Touch(limb);
    EXPECT_EQ(part->invincib, 80);
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kPassThroughLayer);
    // Runs 79 of the 80 steps, after which the part still passes through. The eightieth step
    // brings back the layer it started on.
    for (int step = 1; step < 80; ++step) part->FixedUpdate();
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kPassThroughLayer);
    part->FixedUpdate();
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kSideLayer2);
}

// The first seed whose first whole-number draw below `below` is `wanted`.
uint64_t SeedDrawingFirst(int wanted, int below) {
    // Each seed is tried on a fresh source, so the match is on its very first draw. The loop has
    // no upper limit: `wanted` must lie from 0 to `below` - 1, or the search would never end.
    for (uint64_t seed = 0;; ++seed)
        if (RandomSource(seed).Range(0, below) == wanted) return seed;
}

// Adds what a blow needs on top of the base set-up: sound output that records what was played,
// three clips, a blast, and a random source the test can seed. The base SetUp runs first because
// the blast hangs under its opponent and the clips go to its part.
class SurvivalStickmanBlows : public SurvivalStickman {
protected:
    void SetUp() override {
        SurvivalStickman::SetUp();
        // The audio system takes ownership of the device. The fixture keeps the plain pointer only
        // to read back the played sounds, and must not delete it.
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::make_unique<SoundBank>()));
        GameObject* manager = GameObject::Create("SoundManager");
        // The source must not sound on its own, as the tests count every sound played.
        manager->AddComponent<AudioSource>()->playOnAwake = false;
        manager->AddComponent<SoundManager>();
        rt.Tick(0.02f);
        for (int i = 0; i < 3; ++i) {
            // Distinct names let a test tell from the played sound which of the three clips was
            // picked.
            clips[i].name = "hit" + std::to_string(i + 1);
            clips[i].samples = {1};
        }
        part->CoupStickman1 = &clips[0];
        part->CoupStickman2 = &clips[1];
        part->CoupStickman3 = &clips[2];
        Blast::BlastLook look; // built with the ordinary push: the blow sets its own
        look.layer = FighterPrefab::kSideLayer2;
        blast = Blast::Build(opponent->transform(), look);
        part->KnockBackBlast = blast;
        // The current random source is global, so it is remembered before being replaced by the
        // fixture's own, which tests can seed at will.
        game = &Random::Current();
        Random::SetCurrent(&source);
    }
    // The replacement source is a member of this fixture and dies with it, so the global must
    // point back to the earlier one before then.
    void TearDown() override { Random::SetCurrent(game); }
    // The push sits on the blast's KnockBack child, not on the blast object itself.
    float PushForce() const {
        return blast->transform()->Find("KnockBack")->gameObject()->GetComponent<PointEffector2D>()->forceMagnitude;
    }

    NullAudioDevice* device = new NullAudioDevice();
    AudioClip clips[3];
    GameObject* blast = nullptr;
    RandomSource source;
    RandomSource* game = nullptr;
};

// Goes through every possible draw in turn, finding for each a seed that yields it, so both the
// blow and all the misses are covered without relying on luck.
TEST_F(SurvivalStickmanBlows, OnlyTheBlowDrawShovesAndSoundsAtEveryContactPoint) {
    const std::vector<Vector2> points = {{4, 1}, {5, 2}};
    for (int draw = 0; draw < skinad::kBlowDraws; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const uint64_t seed = SeedDrawingFirst(draw, skinad::kBlowDraws);
        source.Seed(seed);
        // A second source with the same seed repeats the part's sequence. Its first draw is spent
        // to match the blow draw; the ones after it then predict which clip each sound used. This
        // holds only while the part draws nothing else in between.
        RandomSource reference(seed);
        reference.Range(0, skinad::kBlowDraws);
        // The blast, the sound record and the health all carry over from the previous draw, so
        // each is reset before the touch.
        blast->SetActive(false);
        device->ClearPlayed();
        bar->Hp = 1;

        Touch(limb, 0, points);

        EXPECT_EQ(part->randomFrappe, draw);
        EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage); // every touch hurts, blow or not
        // A draw other than the blow has cost health by now but must show no blast and play
        // nothing.
        if (draw != skinad::kBlowDraw) {
            EXPECT_FALSE(blast->activeSelf());
            EXPECT_TRUE(device->Played().empty());
            continue;
        }
        EXPECT_TRUE(blast->activeSelf());
        EXPECT_FLOAT_EQ(blast->transform()->position().x, points.back().x); // shown again at each point
        EXPECT_FLOAT_EQ(blast->transform()->position().y, points.back().y);
        EXPECT_FLOAT_EQ(PushForce(), skinad::kKnockBackForce);
        // One sound for each contact point, so two here.
        ASSERT_EQ(device->Played().size(), points.size());
        // Sounds are compared in the order played, each taking one more draw from the reference,
        // so a swapped or extra draw shows up as a wrong name.
        for (const PlayedSound& played : device->Played())
            EXPECT_EQ(played.name, clips[reference.Range(0, 3)].name);
    }
}

TEST_F(SurvivalStickmanBlows, NoBlowFromTheTeleportOrAKnockedOutOpponent) {
    // The seed is one that would give a blow. If a draw were wrongly made, it would therefore also
    // show the blast and play a sound.
    const uint64_t seed = SeedDrawingFirst(skinad::kBlowDraw, skinad::kBlowDraws);
    struct Case {
        const char* name;
        bool knockOutFirst;
        bool teleport;
    };
    for (const Case& row : {Case{"the player's teleport", false, true}, Case{"a knocked-out opponent", true, false}}) {
        SCOPED_TRACE(row.name);
        opponent->SetActive(false);
        opponent->SetActive(true);
        // The knock-out comes before the resets and the seeding below, so nothing it does can be
        // mistaken for an effect of the touch being tested.
        if (row.knockOutFirst) Touch(weapon, 30);
        blast->SetActive(false);
        device->ClearPlayed();
        source.Seed(seed);
        // Draws start at 0, so -1 can remain only if no draw took place.
        part->randomFrappe = -1;

        Touch(row.teleport ? teleport : limb, 0, {{4, 1}});

        EXPECT_EQ(part->randomFrappe, -1); // nothing drawn
        EXPECT_FALSE(blast->activeSelf());
        EXPECT_TRUE(device->Played().empty());
    }
}

} // namespace
} // namespace vf
