// Arena props in whole headless matches, as the simulator plays them: the fight scene builds each
// arena with its props, a hazard hurts the fighter it catches through that fighter's own health
// bar, and the props draw only from the match's random source, so a seed plays the same match
// twice, props and all.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/props/roundGo.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/props/TimeBomb.h"
#include "core/props/Trap.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

constexpr int kReadySteps = 150; // the ready beat is over and the fighters are free

class PropsInMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }

    static int ArenaIndex(const std::string& id) {
        for (int i = 0; i < ArenaCatalog::Count(); ++i)
            if (ArenaCatalog::Get(i)->id == id) return i;
        ADD_FAILURE() << "no arena " << id;
        return 0;
    }
    static std::unique_ptr<SimulatedMatch> Play(const std::string& arena, uint64_t seed) {
        SimulatedMatchSettings settings;
        settings.level1 = 3;
        settings.weapon1 = 1;
        settings.weapon2 = 2;
        settings.map = ArenaIndex(arena);
        auto match = std::make_unique<SimulatedMatch>(settings, seed);
        EXPECT_TRUE(match->Ready());
        return match;
    }
    template <class T>
    static T* Find(Runtime& rt) {
        for (GameObject* go : rt.objects())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every body's pose, mixed into one number.
    static uint64_t Poses(Runtime& rt) {
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](float v) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        };
        for (GameObject* go : rt.objects()) {
            auto* body = go->GetComponent<Rigidbody2D>();
            if (!body || !go->activeInHierarchy()) continue;
            mix(body->position().x);
            mix(body->position().y);
            mix(body->rotation());
        }
        return hash;
    }
};

TEST_F(PropsInMatch, AMineUnderFighterOneTakesItsBlastFromFighterOnesBarOnly) {
    std::unique_ptr<SimulatedMatch> match = Play("temple", 3);
    Runtime& rt = match->runtime();
    for (int i = 0; i < kReadySteps; ++i) match->Step();
    GameBegin* controller = GameBegin::Instance;
    Trap* mine = Find<Trap>(rt);
    ASSERT_NE(mine, nullptr) << "the fight scene built the temple's mines";
    barre* left = controller->LeftHealthBar->GetComponentInChildren<barre>(true);
    barre* right = controller->RightHealthBar->GetComponentInChildren<barre>(true);
    const float before[2] = {left->Hp, right->Hp};
    // Under fighter 1's feet, far from fighter 2.
    Character* fighter1 = controller->Character1;
    mine->transform()->SetPosition(fighter1->Pied1->transform()->position().xy() + Vector2{0, -0.2f});
    for (int i = 0; i < 6; ++i) match->Step();
    EXPECT_FALSE(mine->gameObject()->activeSelf()) << "set off and gone";
    // The blast's ball meets one part first and takes that part's share of the mine's 0.2: half for a
    // limb (a foot, most likely), five sixths for the head.
    const float lost = before[0] - left->Hp;
    EXPECT_GE(lost, 0.2f * 0.5f - 1e-4f);
    EXPECT_LE(lost, 0.2f / 1.2f + 1e-4f);
    EXPECT_FLOAT_EQ(right->Hp, before[1]) << "fighter 2 stood far away";
}

TEST_F(PropsInMatch, ASeedPlaysTheSameMatchTwicePropsAndAll) {
    // The block rain's drops, the turnstile's direction and the bomb's count are drawn in the match.
    for (const char* arena : {"canyon", "jungle", "mines"}) {
        SCOPED_TRACE(arena);
        uint64_t poses[2] = {0, 0};
        int turning[2] = {0, 0}, ticks[2] = {0, 0};
        for (int run : {0, 1}) {
            std::unique_ptr<SimulatedMatch> match = Play(arena, 21);
            for (int i = 0; i < 600 && !match->ended(); ++i) match->Step();
            poses[run] = Poses(match->runtime());
            if (roundGo* turn = Find<roundGo>(match->runtime())) turning[run] = turn->sens;
            if (TimeBomb* bomb = Find<TimeBomb>(match->runtime())) ticks[run] = bomb->timeToActivate;
        }
        EXPECT_EQ(poses[0], poses[1]);
        EXPECT_EQ(turning[0], turning[1]);
        EXPECT_EQ(ticks[0], ticks[1]);
    }
}

} // namespace
} // namespace vf
