// The home screen's coin burst: it pays its value once, when the flights are over; it takes every
// touch while dark; a second run while the first flies gets only the free coins; a run cut short
// by a scene change still pays.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/MenuScreensFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/SaveGameData.h"
#include "ui/CoinSpawnUI.h"

namespace vf {
namespace {

// Drives the home screen's coin burst by moving the fixture's clock forward and reading the saved
// balance, the shade image and the pooled coin objects between steps. Tests set the balance first,
// start a run with Test(), which is worth 10 coins here (a balance of 3 becomes 13), and wait well
// past the landing before they check the total. The helpers look up live state on each call, and
// Spawn() gives null when the scene has no coin effect.
class CoinSpawnUITest : public MenuScreens {
protected:
    static CoinSpawnUI* Spawn() {
        GameObject* effect = GameObject::Find("CoinSpawn");
        return effect ? effect->GetComponent<CoinSpawnUI>() : nullptr;
    }
    static int Coins() { return SaveGameData::Coin().Value(); }
    // A pooled coin is free while its object is inactive, so a result equal to the holder's child
    // count means the pool is used up.
    static int FlyingCoins(const CoinSpawnUI* spawn) {
        int active = 0;
        for (Transform* coin : spawn->coinHolder->children()) active += coin->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(CoinSpawnUITest, ARunPaysItsValueInOneStepWhenTheCoinsArriveAndLightensTheScreen) {
    CoinSpawnUI* spawn = Spawn();
    ASSERT_NE(spawn, nullptr);
    SaveGameData::Coin().SetValue(3);
    Transform* counter = spawn->coinButton->transform();
    // Taken before the run starts, because the run moves the counter to the end of its siblings
    // and has to put it back here.
    const int counterPlace = counter->GetSiblingIndex();
    LogCapture log;
    spawn->Test();
    Seconds(0.6);
    EXPECT_GT(spawn->blockRayCastImage->color.a, 0.6f);
    EXPECT_TRUE(spawn->blockRayCastImage->raycastTarget);
    EXPECT_EQ(counter->GetSiblingIndex(), counter->parent()->childCount() - 1) << "the counter shows above the dark";
    std::vector<int> payments;
    // Recording each change shows the number of payments as well as their sum: several small ones
    // would give more than one entry. The lambda holds a reference to the local vector, so it must
    // be unsubscribed before the test ends.
    const int subscription = SaveGameData::Coin().OnValueChange.Subscribe([&](int coins) { payments.push_back(coins); });
    Seconds(2);
    EXPECT_TRUE(payments.empty()) << "nothing is paid while the coins fly";
    Seconds(4);
    SaveGameData::Coin().OnValueChange.Unsubscribe(subscription);
    EXPECT_EQ(payments, std::vector<int>{13});
    EXPECT_EQ(FlyingCoins(spawn), 0);
    EXPECT_FLOAT_EQ(spawn->blockRayCastImage->color.a, 0);
    EXPECT_FALSE(spawn->blockRayCastImage->raycastTarget);
    EXPECT_EQ(counter->GetSiblingIndex(), counterPlace);
    EXPECT_TRUE(log.Contains("Move Coin Done22222222222222222"));
}

TEST_F(CoinSpawnUITest, TouchesDuringTheRunReachNothing) {
    CoinSpawnUI* spawn = Spawn();
    spawn->Test();
    Seconds(0.6);
    Tap("singleButton");
    // Gives a tap that wrongly got through time to start a scene load.
    Seconds(0.5);
    EXPECT_FALSE(GameSceneManager::Instance()->IsLoading());
    Seconds(5);
    Tap("singleButton");
    EXPECT_TRUE(ReachScene(GameSceneManager::SELECT_SCENE)) << "the screen answers again once light";
}

TEST_F(CoinSpawnUITest, ASecondRunWhileTheFirstFliesHasFewerCoinsAndStillPays) {
    CoinSpawnUI* spawn = Spawn();
    SaveGameData::Coin().SetValue(0);
    const int pool = spawn->coinHolder->childCount();
    spawn->Test();
    Seconds(2.2); // every coin of the first run out and flying
    EXPECT_EQ(FlyingCoins(spawn), pool);
    LogCapture log;
    // Started with no coin free, yet the full 25 is still paid: 0 + 10 + 25 = 35. The payment
    // doesn't depend on how many coins fly.
    spawn->StartCoroutine(spawn->IESpawn(25));
    Seconds(10);
    EXPECT_TRUE(log.Contains("Coin Pooled Limited"));
    EXPECT_EQ(Coins(), 35);
    EXPECT_EQ(FlyingCoins(spawn), 0);
}

TEST_F(CoinSpawnUITest, ARunCutShortByASceneChangeStillPaysOnce) {
    CoinSpawnUI* spawn = Spawn();
    SaveGameData::Coin().SetValue(1);
    spawn->Test();
    // Still before the payment, so the scene change hits a run in progress. A lost payment would
    // leave 1, a double one 21.
    Seconds(1.5);
    GameSceneManager::LoadScene(GameSceneManager::SELECT_SCENE);
    ASSERT_TRUE(ReachScene(GameSceneManager::SELECT_SCENE));
    Seconds(3);
    EXPECT_EQ(Coins(), 11);
}

} // namespace
} // namespace vf
