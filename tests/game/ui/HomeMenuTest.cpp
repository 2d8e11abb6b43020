// The home screen: each mode button sets the mode and opens the selection screen (Survival also
// clears the tournament's continue flag), and the rating prompt's rule.
#include <gtest/gtest.h>

#include "game/ui/MenuScreensFixture.h"
#include "platform/ui/Button.h"
#include "progression/SaveGameData.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {
namespace {

using HomeMenuTest = MenuScreens;

// Runs the four modes through one session, so each later row must first go back to the home screen
// that the previous tap left. The mode is checked straight after the tap, before the selection
// screen has loaded.
TEST_F(HomeMenuTest, AModeButtonSetsTheModeAndOpensTheSelectionScreen) {
    struct Row {
        const char* button;
        GameMode mode;
    } rows[] = {{"singleButton", GameMode::Single},
                {"versusButton", GameMode::Versus},
                {"survialButton", GameMode::Survival},
                {"tournamentButton", GameMode::Tournament}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        if (rt.scenes().activeSceneIndex() != GameSceneManager::HOME_SCENE) {
            GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
            ASSERT_TRUE(ReachScene(GameSceneManager::HOME_SCENE));
        }
        // A tournament's continue flag left set: only Survival clears it.
        SaveGameData::TournamentSecondChanged().SetValue(true);
        Tap(row.button);
        EXPECT_EQ(Session()->GameMode, row.mode);
        ASSERT_TRUE(ReachScene(GameSceneManager::SELECT_SCENE));
        ASSERT_NE(SelectMenu::Instance, nullptr);
        // The flag was set to true just before the tap, so it must read false after Survival and
        // still true after the other three modes.
        EXPECT_EQ(SaveGameData::TournamentSecondChanged().Value(), row.mode != GameMode::Survival);
    }
}

TEST_F(HomeMenuTest, TheSettingsButtonOpensTheSettingsDialog) {
    Tap("settingButton", 20);
    ASSERT_NE(SettingDialog::Instance(), nullptr);
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), SettingDialog::Instance());
    EXPECT_TRUE(SettingDialog::Instance()->gameObject()->activeSelf());
}

TEST_F(HomeMenuTest, TheRatingPromptComesOnceARunWhenTheHomeScreenOpensAfterItsTime) {
    auto openHome = [this] {
        GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
        EXPECT_TRUE(ReachScene(GameSceneManager::HOME_SCENE));
    };
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), nullptr) << "not at launch";
    // Just past the limit of 320 used in the table below. The prompt is decided when the home
    // screen opens, so the time alone does nothing until openHome() loads it again.
    GameManager::InGameTime = 321;
    openHome();
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), RateDialog::Instance());
    EXPECT_TRUE(GameManager::isRateShowed);
    // Closes the prompt without pressing its rate button, so on the next visit only the
    // already-shown flag can hold it back.
    RateDialog::Instance()->OnBackPressed();
    Seconds(0.5);
    openHome();
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), nullptr) << "not twice in a run";
}

// Calls the rule directly with plain values, so it needs no scene or saved data.
TEST(HomeMenuRating, OfferedOnceARunAfterItsTimeUnlessTheRateButtonWasPressed) {
    // The limit is inclusive: 319.9 is refused and 320 is accepted. The two flag rows use 1000,
    // far past the limit, so only the flag can be the reason for refusing.
    struct Row {
        bool clicked, showed;
        float played;
        bool offered;
        const char* why;
    } rows[] = {
        {false, false, 319.9f, false, "not yet time"},
        {false, false, 320, true, "time has come"},
        {false, true, 1000, false, "already offered in this run"},
        {true, false, 1000, false, "the player has rated"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(HomeMenu::ShouldOfferRating(row.clicked, row.showed, row.played, 320), row.offered);
    }
}

} // namespace
} // namespace vf
