// The back key in every scene of the game, with the dialogs the game has: with no dialog open it
// takes the scene's own step; over a dialog it only closes one that may be closed that way.
#include <gtest/gtest.h>

#include "game/ui/DialogsFixture.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/QuitDialog.h"

namespace vf {
namespace {

class BackKeyTest : public DialogsTest {
protected:
    void ShowScene(int index) {
        rt.scenes().LoadScene(index);
        rt.RunFor(0.1, 0.02);
        ASSERT_EQ(GameSceneManager::GetCurrentSceneIndex(), index);
    }
    int SceneAfterBack() {
        PressBack();
        rt.RunFor(3, 0.02); // the loading screen stays up a second
        return GameSceneManager::GetCurrentSceneIndex();
    }
};

TEST_F(BackKeyTest, WithNoDialogOpenEachSceneTakesItsOwnStep) {
    struct Case {
        int scene;
        int after;
        bool quitShown;
        const char* why;
    };
    for (const Case& c : {
             Case{GameSceneManager::HOME_SCENE, GameSceneManager::HOME_SCENE, true, "home asks whether to quit"},
             Case{GameSceneManager::SELECT_SCENE, GameSceneManager::HOME_SCENE, false, "selection goes home"},
             Case{GameSceneManager::TOURNAMENT_SCENE, GameSceneManager::SELECT_SCENE, false,
                  "no tournament runs: the bracket goes to the selection"},
             Case{GameSceneManager::GAMEPLAY_SCENE, GameSceneManager::GAMEPLAY_SCENE, false,
                  "the fight's step is its pause menu's, not here"},
         }) {
        SCOPED_TRACE(c.why);
        ShowScene(c.scene);
        ASSERT_TRUE(Manager().dialogStack.empty());
        EXPECT_EQ(SceneAfterBack(), c.after);
        EXPECT_EQ(Shown(QuitDialog::Instance()), c.quitShown);
        if (c.quitShown) {
            EXPECT_EQ(Manager().GetTopDialog(), QuitDialog::Instance());
            EXPECT_EQ(SceneAfterBack(), c.scene) << "a second press closes the quit dialog";
            EXPECT_FALSE(Shown(QuitDialog::Instance()));
        }
        EXPECT_TRUE(Manager().dialogStack.empty());
    }
}

TEST_F(BackKeyTest, ADialogTheBackKeyMayNotCloseStopsTheScenesStepToo) {
    for (int scene : {GameSceneManager::HOME_SCENE, GameSceneManager::SELECT_SCENE}) {
        SCOPED_TRACE(scene);
        ShowScene(scene);
        AdsLoadingDialog* loading = AdsLoadingDialog::Instance();
        ASSERT_FALSE(loading->UsingBlack);
        loading->Show();
        EXPECT_EQ(SceneAfterBack(), scene);
        EXPECT_TRUE(Shown(loading));
        EXPECT_FALSE(Shown(QuitDialog::Instance()));
        Manager().CloseDialog(loading);
    }
}

} // namespace
} // namespace vf
