// The coin counters of the home and selection screens: they show the saved balance as it changes,
// and a press opens the coin shop.
#include <gtest/gtest.h>

#include "game/ui/MenuScreensFixture.h"
#include "platform/ui/Text.h"
#include "progression/SaveGameData.h"
#include "ui/CoinText.h"
#include "ui/ShopDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

using CoinCountersTest = MenuScreens;

TEST_F(CoinCountersTest, EachScreensCounterFollowsTheBalanceAndOpensTheShop) {
    struct Row {
        int scene;
        const char* button;
    } rows[] = {
        {GameSceneManager::HOME_SCENE, "shopButton"},
        {GameSceneManager::SELECT_SCENE, "coinButton"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Set before the scene loads, so the counter has to read 340 by itself when it starts,
        // with no change to tell it.
        SaveGameData::Coin().SetValue(340);
        GameSceneManager::LoadScene(row.scene);
        // Loading is not immediate; the button can be looked up only once the scene has been
        // reached.
        ASSERT_TRUE(ReachScene(row.scene));
        GameObject* button = GameObject::Find(row.button);
        ASSERT_NE(button, nullptr);
        const CoinText* counter = button->GetComponent<CoinText>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->coinText->text, "340");
        // No frame runs between this change and the check, so the counter must react to the change
        // itself and not wait for an update.
        SaveGameData::Coin().SetValue(25);
        EXPECT_EQ(counter->coinText->text, "25");

        Tap(button, 20);
        ShopDialog* shop = ShopDialog::Instance();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), shop);
        EXPECT_FALSE(shop->shortNotice->gameObject()->activeSelf()) << "opened without a price to meet";
        DialogManager::Instance()->CloseDialog(shop);
        // Gives the closed shop half a second to go before the next row loads another scene.
        Seconds(0.5);
    }
}

} // namespace
} // namespace vf
