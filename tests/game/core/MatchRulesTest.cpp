// The match controller, health bars and defeat in a whole headless fight scene, as the simulator
// plays it: the session, both fighters, the arena and the HUD are the real ones.
#include <gtest/gtest.h>

#include <set>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/hits/CollisionWeapon.h"
#include "core/match/FightImpact.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/match/endgame.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "services/GameSceneManager.h"
#include "weapons/build/WeaponCatalog.h"
#include "weapons/lunge/Boot.h"

namespace vf {
namespace {

constexpr int kReadySteps = 150; // the ready beat is over and the fighters are free

// Holds one running match at a time and records how it ended. Start builds the match and listens
// for its end, Step advances it, and the tests mostly force a result by writing to a health bar or
// touching a killing surface. A test that loops over cases calls TearDown itself before the next
// Start, since the subscription and the global GameBegin::Instance belong to one match.
class MatchRules : public ::testing::Test {
protected:
    // The content is loaded once for the whole suite; the Runtime used for it lives only until
    // this function returns, and each match is built afterwards.
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }

    // Expects no match to be held already: assigning over a live one would build the new match
    // before destroying the old, and the old subscription's number would be lost. The seed is
    // fixed at 5 for every match. lastWinner is not reset here, so it means something only once
    // ended is above 0.
    void Start(GameMode mode, int weapon1 = 1, int weapon2 = 2) {
        SimulatedMatchSettings settings;
        settings.mode = mode;
        settings.level1 = 3;
        settings.weapon1 = weapon1;
        settings.weapon2 = weapon2;
        settings.map = 0;
        match = std::make_unique<SimulatedMatch>(settings, 5);
        ASSERT_TRUE(match->Ready());
        controller = GameBegin::Instance;
        ended = 0;
        // The handler captures this fixture, so it has to be removed before the fixture goes away;
        // TearDown does that.
        subscription = GameBegin::MatchEnded().Subscribe([this](bool player1Win) {
            ++ended;
            lastWinner = player1Win ? 1 : 2;
        });
    }
    // May run twice for one test, once by hand at the end of a loop and once by the test
    // framework. After the first run match is null, so the second does not unsubscribe the same
    // number again.
    void TearDown() override {
        if (match) GameBegin::MatchEnded().Unsubscribe(subscription);
        match.reset();
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) match->Step();
    }
    // Since the flag picks the fighter, Bar(player1Wins) is the loser's bar: true gives fighter
    // 2's, which is the one to empty when player 1 should win.
    barre* Bar(bool fighter2) const {
        return (fighter2 ? controller->RightHealthBar : controller->LeftHealthBar)->GetComponentInChildren<barre>(true);
    }
    // Steps until the match is replayed (a new controller) or `limit` steps have passed.
    int StepsUntilReplay(int limit) {
        // By identity, not address: the new controller may be built where the old one was.
        const uint32_t first = GameBegin::Instance->InstanceId();
        for (int i = 1; i <= limit; ++i) {
            match->Step();
            // The null check covers a step that ends with no controller in place; the wait then
            // simply goes on.
            if (GameBegin::Instance && GameBegin::Instance->InstanceId() != first) return i;
        }
        // A replay that never came gives -1, which fails both the lower bounds and the above-zero
        // checks of the callers.
        return -1;
    }

    std::unique_ptr<SimulatedMatch> match;
    // Not owned, and not refreshed by a replay: after StepsUntilReplay succeeds it still points at
    // the old controller, so the tests go through SaveGameData from there on.
    GameBegin* controller = nullptr;
    int subscription = -1;
    // Counts the end events instead of keeping a flag, so that a match ending twice is noticed.
    int ended = 0;
    int lastWinner = 0;
};

TEST_F(MatchRules, TwoHitsInOneStepEndTheMatchOnceAndTheBarShowsEmpty) {
    Start(GameMode::Single);
    Step(kReadySteps);
    barre* bar = Bar(true);
    bar->Hp = 0.1f;
    Step();
    // The first hit already takes the bar from 0.1 to -0.05 and the second to -0.2. Both are
    // written before the next step, so the end must be reported once and the health brought back
    // to 0.
    bar->Hp -= 0.15f; // two hits landing in the same step
    bar->Hp -= 0.15f;
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(lastWinner, 1);
    EXPECT_TRUE(controller->STOP);
    EXPECT_TRUE(controller->endedByHealth);
    EXPECT_FLOAT_EQ(bar->Hp, 0);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0);
    bar->Hp = -0.5f; // more damage after the end changes nothing
    Step(100);
    EXPECT_EQ(ended, 1);
    // The winner's blade may still touch the beaten fighter in the last step; the bar stays empty.
    EXPECT_LE(bar->Hp, 0);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0);
}

TEST_F(MatchRules, HiddenBarsShowForAHundredStepsAfterEachChange) {
    Start(GameMode::Versus);
    // With the setting off, a bar is visible only through the alpha of its two images, which is
    // what the checks below read.
    SaveGameData::IsShowHealthBar().SetValue(false);
    Step();
    // Only this test changes health.
    controller->Character1->RemoveCollisionWeapon();
    controller->Character2->RemoveCollisionWeapon();
    Step(kReadySteps);
    barre* bar = Bar(false);
    ASSERT_NE(bar->TexteRouge, nullptr);
    EXPECT_FLOAT_EQ(bar->TexteRouge->color.a, 0) << "unchanged for well over 100 steps";
    bar->Hp -= 0.05f;
    Step();
    EXPECT_FLOAT_EQ(bar->TexteRouge->color.a, 1);
    EXPECT_FLOAT_EQ(bar->TexteVert->color.a, 1);
    // The step above was the first after the change, so this reaches step 100, the last one that
    // must still show the bar; two more make 102 and it must be gone.
    Step(99);
    EXPECT_FLOAT_EQ(bar->TexteRouge->color.a, 1) << "still within the 100 steps";
    Step(2);
    EXPECT_FLOAT_EQ(bar->TexteRouge->color.a, 0);
    EXPECT_FLOAT_EQ(bar->TexteVert->color.a, 0);

    // Shown again, the bars stay.
    SaveGameData::IsShowHealthBar().SetValue(true);
    // Longer than the 100-step display, so a bar still opaque here is held by the setting and not
    // by a recent change.
    Step(150);
    EXPECT_FLOAT_EQ(bar->TexteRouge->color.a, 1);
}

TEST_F(MatchRules, ReplayComesAfterTheModesDelay) {
    // The wait is counted in steps, so 5 s is 5 / 0.02 = 250 and 3 s is 150. Only a single-player
    // win gets the longer one; a versus win for player 1 does not.
    struct Case {
        GameMode mode;
        bool player1Wins;
        int steps; // 0.02 s each
    } cases[] = {
        {GameMode::Single, true, 250},  // a win waits 2 s longer: 5 s
        {GameMode::Single, false, 150}, // 3 s
        {GameMode::Versus, true, 150},
        {GameMode::Versus, false, 150},
    };
    for (const Case& c : cases) {
        Start(c.mode);
        Step(kReadySteps);
        Bar(c.player1Wins)->Hp = 0;
        // The emptied bar is noticed during this step, so the count below starts after the end.
        // That is why the lower bound allows one step less than the full delay.
        Step();
        ASSERT_EQ(ended, 1);
        // The limit of 400 leaves room beyond the longest accepted replay, 250 + 4 steps.
        int replay = StepsUntilReplay(400);
        // The scene reload itself takes a couple of frames after the wait.
        EXPECT_GE(replay, c.steps - 1) << GameModeName(c.mode) << " win " << c.player1Wins;
        EXPECT_LE(replay, c.steps + 4) << GameModeName(c.mode) << " win " << c.player1Wins;
        TearDown();
    }
}

TEST_F(MatchRules, ResultTextsByModeAndWinner) {
    struct Case {
        GameMode mode;
        bool player1Wins;
        // A pointer to member names the field without an object, so the table can be written
        // before any controller exists and be applied to the new one each case builds.
        Ref<GameObject> GameBegin::*shown;
    } cases[] = {
        {GameMode::Single, true, &GameBegin::WinTextWithCoin},
        {GameMode::Single, false, &GameBegin::loseText},
        {GameMode::Versus, true, &GameBegin::player1WinText},
        {GameMode::Versus, false, &GameBegin::player2WinText},
    };
    for (const Case& c : cases) {
        Start(c.mode);
        Step(kReadySteps);
        Bar(c.player1Wins)->Hp = 0;
        // All four texts are checked in each case, so a wrong text shown beside the right one
        // fails too.
        const auto texts = {&GameBegin::WinTextWithCoin, &GameBegin::loseText, &GameBegin::player1WinText,
                            &GameBegin::player2WinText};
        // Five steps are 0.1 s after the bar was emptied: the match is over, but neither a text
        // nor the menu may be up yet.
        Step(5);
        for (Ref<GameObject> GameBegin::*text : texts)
            EXPECT_FALSE((controller->*text)->activeSelf()) << "the knock-out beat comes first";
        EXPECT_FALSE(controller->resultMenu->activeSelf());
        // The cast drops any fraction of a step; the two extra steps make up for it and for the
        // step in which the result appears.
        Step(static_cast<int>(FightImpact::kKnockOutBeatSeconds / 0.02f) + 2);
        for (Ref<GameObject> GameBegin::*text : texts) {
            GameObject* object = controller->*text;
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->activeSelf(), text == c.shown) << GameModeName(c.mode) << " " << object->name();
        }
        EXPECT_TRUE(controller->resultMenu->activeSelf()) << "Rematch and Home come with the result";
        // The loser's bar is emptied, the winner's is not.
        EXPECT_FLOAT_EQ(Bar(c.player1Wins)->Hp, 0);
        EXPECT_GT(Bar(!c.player1Wins)->Hp, 0);
        TearDown();
    }
}

TEST_F(MatchRules, ASingleWinPaysItsRewardOnceWhetherTheCoinsLandOrTheReplayCutsThem) {
    // The balance starts at 7 and the reward is 100, so each case must finish at exactly 107. What
    // differs is how much has been paid when the scene is cut: at step 60 (1.2 s) still nothing,
    // at step 130 (2.6 s) a part. The replay has to pay the remainder, without paying landed coins
    // again.
    struct Case {
        int cutAfterSteps; // after the end; -1: the match's own replay, after every coin landed
        bool someLanded;   // by the cut
        const char* why;
    } cases[] = {
        {-1, true, "every coin lands before the replay"},
        {60, false, "Rematch while the reward is still shown, before a coin flies"},
        {130, true, "Rematch with coins in the air"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Start(GameMode::Single);
        SaveGameData::Coin().SetValue(7);
        Step(kReadySteps);
        Bar(true)->Hp = 0;
        Step();
        ASSERT_EQ(ended, 1);
        if (c.cutAfterSteps >= 0) {
            Step(c.cutAfterSteps);
            // Below 107 proves that the cut really comes before the full payment; otherwise the
            // case would test the same thing as the uncut one.
            EXPECT_LT(SaveGameData::Coin().Value(), 107);
            EXPECT_EQ(SaveGameData::Coin().Value() > 7, c.someLanded);
            GameSceneManager::Instance()->ReplayGame();
        }
        ASSERT_GT(StepsUntilReplay(400), 0);
        EXPECT_EQ(SaveGameData::Coin().Value(), 107);
        // Six seconds of the new match, long enough for a coin or payment left over from the old
        // one to show up as a balance above 107.
        Step(300);
        EXPECT_EQ(SaveGameData::Coin().Value(), 107) << "nothing more after the replay";
        TearDown();
    }
}

TEST_F(MatchRules, RandomWeaponsAreDrawnFromTheRealWeaponsOnly) {
    Start(GameMode::Single, 0, 0);
    const int count = static_cast<int>(GameData::Instance()->Weapons.size());
    std::set<int> drawn;
    // Two draws a round make 6000, so a weapon that can be drawn is practically certain to turn
    // up.
    for (int i = 0; i < 3000; ++i) {
        controller->SetWeaponCharacterWeapons({0, 0, 0}, {1, 0, 0});
        drawn.insert(controller->weaponIndex1);
        drawn.insert(controller->weaponIndex2);
    }
    EXPECT_EQ(*drawn.begin(), 1) << "0 is the random entry itself";
    EXPECT_EQ(*drawn.rbegin(), count - 1);
    // The set is sorted and holds no duplicates. With smallest 1, largest count - 1 and count - 1
    // members, there can be no gap: for a count of 10 that means exactly 1 to 9.
    EXPECT_EQ(static_cast<int>(drawn.size()), count - 1);
    // The chosen weapon is the one shown in the hand.
    Transform* holder = controller->Character1->characterWeapon->weaponHolder;
    // The holder's children stand in weapon index order. Every child is checked, so weapons shown
    // by earlier rounds must have been hidden again.
    for (int i = 0; i < holder->childCount(); ++i)
        EXPECT_EQ(holder->GetChild(i)->gameObject()->activeSelf(), i == controller->weaponIndex1) << i;
}

TEST_F(MatchRules, RandomSameWeaponGivesFighterTwoFighterOnesWeapon) {
    Start(GameMode::Versus);
    GameManager::Instance()->RandomSameWeapon = true;
    for (int i = 0; i < 50; ++i) {
        // Both fighters ask for 0, the random entry, so the 5 passed for fighter 2 in the second
        // argument must not keep the weapons apart.
        controller->SetWeaponCharacterWeapons({0, 0, 0}, {1, 5, 0});
        EXPECT_EQ(controller->weaponIndex2, controller->weaponIndex1);
    }
    // An explicit choice wins over the shared random weapon: fighter 2 asks for 7 and gets it,
    // while fighter 1 still draws.
    controller->SetWeaponCharacterWeapons({0, 7, 0}, {1, 5, 0});
    EXPECT_EQ(controller->weaponIndex2, 7);
    Transform* holder = controller->Character2->characterWeapon->weaponHolder;
    EXPECT_TRUE(holder->GetChild(7)->gameObject()->activeSelf());
    EXPECT_FALSE(holder->GetChild(5)->gameObject()->activeSelf());
}

TEST_F(MatchRules, ABeatenFightersWeaponCanBeDisarmedAndArmedAgain) {
    Start(GameMode::Single);
    Step(kReadySteps);
    Character* fighter = controller->Character1;
    // The parts are collected while the weapon is armed, and the same pointers are checked after
    // each call: disarming switches the components off and does not destroy them.
    std::vector<CollisionWeapon*> parts = fighter->gameObject()->GetComponentsInChildren<CollisionWeapon>();
    ASSERT_FALSE(parts.empty()) << "the weapon in hand has hurting parts";
    fighter->RemoveCollisionWeapon();
    for (CollisionWeapon* part : parts) EXPECT_FALSE(part->enabled());
    fighter->EnableCollisionWeapon();
    for (CollisionWeapon* part : parts) {
        EXPECT_TRUE(part->enabled());
        EXPECT_LT(part->TimeCollision, 0) << "ready at once";
    }
}

TEST_F(MatchRules, FightersArePinnedUntilTheReadyBeatEnds) {
    Start(GameMode::Single);
    Step(10);
    EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(controller->Character2->rib->constraints(), RigidbodyConstraints2D::FreezeAll);
    Step(kReadySteps);
    EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::None);
    EXPECT_EQ(controller->Character2->rib->constraints(), RigidbodyConstraints2D::None);
    EXPECT_FALSE(controller->fightingAnimation->activeSelf());
}

TEST_F(MatchRules, KillingSurfacesEndTheMatchForTheSideThatTouchedThem) {
    // In the table, layers 8 and 18 count against fighter 1, and 11 and 19 against fighter 2. A
    // teleport slice is exempt although it is on a fighter's layer. On layer 20 the parent's name
    // tells the side, and the touch counts only if the surface has Bomb set. The boot on layer 12
    // meets both boot rules, yet the end may be reported once, with player 1 as winner.
    struct Case {
        const char* what;
        int layer;
        const char* name;
        bool boot;
        const char* parent; // for exploding parts on layer 20
        bool bomb;
        int winner; // 0: the match goes on
    } cases[] = {
        {"fighter 2's head", 11, "Tete", false, nullptr, false, 1},
        {"fighter 1's foot", 8, "Pied1", false, nullptr, false, 2},
        {"a teleport slice of fighter 2", 11, "Slice Teleportation", false, nullptr, false, 0},
        {"a teleport slice of fighter 1", 8, "Slice Teleportation", false, nullptr, false, 0},
        {"scenery", 10, "Crate", false, nullptr, false, 0},
        {"fighter 1's boot", 18, "boot", true, nullptr, false, 2},
        {"fighter 2's boot", 19, "boot", true, nullptr, false, 1},
        {"a boot on another layer, both rules", 12, "boot", true, nullptr, false, 1},
        {"fighter 1's exploding part", 20, "shard", false, "Perso", true, 2},
        {"fighter 2's exploding part", 20, "shard", false, "Perso 2", true, 1},
        {"an exploding part, no bomb surface", 20, "shard", false, "Perso", false, 0},
    };
    for (const Case& c : cases) {
        Start(GameMode::Single);
        Step(kReadySteps);
        ASSERT_FALSE(endgame::EndGameList.empty()) << "every arena has killing surfaces";
        endgame* surface = endgame::EndGameList.front();
        surface->Bomb = c.bomb;
        GameObject* parent = c.parent ? GameObject::Create(c.parent) : nullptr;
        GameObject* part = GameObject::Create(c.name, parent ? parent->transform() : nullptr);
        // The part need not touch anything: the handler is called by hand below, so the outcome
        // rests on the layer, name, parent and Boot component given here.
        part->transform()->SetPosition({0, 30, 0});
        part->SetLayer(c.layer);
        if (c.boot) part->AddComponent<Boot>();
        auto* collider = part->AddComponent<CircleCollider2D>();
        surface->OnTriggerEnter2D(collider);
        // No step is taken in between, so the end has to be reported from within the handler call
        // itself.
        EXPECT_EQ(ended, c.winner ? 1 : 0) << c.what;
        if (c.winner) {
            EXPECT_EQ(lastWinner, c.winner) << c.what;
            // Tells this kind of end from an emptied bar, which sets the flag.
            EXPECT_FALSE(controller->endedByHealth);
            EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::FreezeAll) << c.what;
            EXPECT_EQ(controller->Character2->rib->constraints(), RigidbodyConstraints2D::FreezeAll) << c.what;
            for (endgame* each : endgame::EndGameList)
                for (Collider2D* area : each->gameObject()->GetComponents<Collider2D>())
                    EXPECT_FALSE(area->enabled()) << c.what << ": nothing can end the match again";
            // A second touch changes nothing.
            Collision2D again;
            // Fighter 1's head goes through the collision handler this time, not the trigger one,
            // so both entrances must respect that the match is over.
            again.gameObject = controller->Character1->Tete;
            surface->OnCollisionEnter2D(again);
            EXPECT_EQ(ended, 1) << c.what;
            // A static call brings the areas back after the end switched them off.
            endgame::EnableCollider();
            for (Collider2D* area : surface->gameObject()->GetComponents<Collider2D>()) EXPECT_TRUE(area->enabled());
        }
        TearDown();
    }
}

// A killing surface that only a shin reaches, met through a real contact of the physics world.
TEST_F(MatchRules, AShinOnAKillingSurfaceEndsTheMatchAgainstItsFighter) {
    for (bool fighter2 : {false, true}) {
        SCOPED_TRACE(fighter2 ? "fighter 2's shin" : "fighter 1's shin");
        Start(GameMode::Versus);
        Step(kReadySteps);
        Character* fighter = fighter2 ? controller->Character2 : controller->Character1;
        // Measured after the ready beat, when the fighter is free and has moved from its starting
        // pose.
        Bounds2D shin = fighter->Pied1->GetComponent<Collider2D>()->bounds();
        GameObject* spikes = GameObject::Create("Spikes");
        spikes->SetLayer(10);
        spikes->transform()->SetPosition({shin.Center().x, shin.Center().y, 0});
        // A box of 0.1 by 0.1 at the centre of the shin's bounds is small enough to stay clear of
        // the rest of the body.
        spikes->AddComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
        spikes->AddComponent<endgame>();
        Step(2);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(lastWinner, fighter2 ? 1 : 2);
        TearDown();
    }
}

// The boot weapon's kicking part is its side's body on a killing surface: met through a real
// contact of the physics world, it ends the match against its fighter.
TEST_F(MatchRules, ABootWeaponOnAKillingSurfaceEndsTheMatchAgainstItsFighter) {
    // Stays 0 if the catalogue has no such id. Index 0 is also the random entry, so the check
    // after the loop rules out both before the number is used as a weapon choice.
    int boot = 0;
    for (int i = 0; i < static_cast<int>(WeaponCatalog::All().size()); ++i)
        if (WeaponCatalog::All()[static_cast<size_t>(i)].id == "boot") boot = i;
    ASSERT_GT(boot, 0);
    for (bool fighter2 : {false, true}) {
        SCOPED_TRACE(fighter2 ? "fighter 2's boot" : "fighter 1's boot");
        // Both fighters carry the boot, so one child index finds the weapon on either side.
        Start(GameMode::Versus, boot, boot);
        Step(kReadySteps);
        Character* fighter = fighter2 ? controller->Character2 : controller->Character1;
        // This relies on the holder's children following the catalogue's order; the name check
        // below confirms it before the bounds are read.
        Transform* weapon = fighter->characterWeapon->weaponHolder->GetChild(boot);
        ASSERT_EQ(weapon->gameObject()->name(), "boot");
        // The weapon object and its kicking part share the name "boot"; the collider is on the
        // inner one, so it is looked up beneath the weapon.
        Bounds2D kick = weapon->Find("boot")->gameObject()->GetComponent<Collider2D>()->bounds();
        GameObject* spikes = GameObject::Create("Spikes");
        spikes->SetLayer(10);
        spikes->transform()->SetPosition({kick.Center().x, kick.Center().y, 0});
        spikes->AddComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
        spikes->AddComponent<endgame>();
        Step(2);
        EXPECT_EQ(ended, 1);
        // The winner is the other side: fighter 2's boot on the spikes gives 1, fighter 1's gives
        // 2.
        EXPECT_EQ(lastWinner, fighter2 ? 1 : 2);
        TearDown();
    }
}

} // namespace
} // namespace vf
