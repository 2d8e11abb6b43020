// A reward's coins are owed in the store from the moment it is won, so a game killed while they fly
// pays the rest at its next start: never lost, never paid twice.
#include <gtest/gtest.h>

#include "game/support/GameTestFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/CoinsOwed.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

class CoinsOwedTest : public GameTest {};

TEST_F(CoinsOwedTest, AKillMidFlightPaysTheRestAtTheNextStartOnce) {
    SaveGameData::Coin().SetValue(30);
    CoinsOwed::Owe(70);
    CoinsOwed::Pay(14);
    CoinsOwed::Pay(14);
    // What a killed run leaves in the store.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::COIN), 58);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::COIN_OWED), 42);

    EXPECT_EQ(CoinsOwed::Settle(), 42);
    EXPECT_EQ(SaveGameData::Coin().Value(), 100) << "30 before, the whole reward of 70 after";
    EXPECT_EQ(CoinsOwed::Settle(), 0) << "a second start owes nothing";
    EXPECT_EQ(SaveGameData::Coin().Value(), 100);
}

TEST_F(CoinsOwedTest, ARewardPaidInFullLeavesNothingOwed) {
    struct Case {
        const char* what;
        int owed;
        int paid[3];
        int coins;
    };
    const Case cases[] = {
        {"landed share by share", 30, {10, 10, 10}, 30},
        {"the rest paid at once when the screen closes", 30, {10, 20, 0}, 30},
        {"paying more than was owed only empties the debt", 10, {10, 5, 0}, 15},
        {"nothing owed for a reward of nothing", 0, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGameData::Coin().SetValue(0);
        SaveGameData::CoinOwed().SetValue(0);
        CoinsOwed::Owe(c.owed);
        for (int coins : c.paid) CoinsOwed::Pay(coins);
        EXPECT_EQ(SaveGameData::Coin().Value(), c.coins);
        EXPECT_EQ(SaveGameData::CoinOwed().Value(), 0);
        EXPECT_EQ(CoinsOwed::Settle(), 0);
    }
}

} // namespace
} // namespace vf
