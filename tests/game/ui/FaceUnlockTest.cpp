// The unlock buttons beside the selection screen's fighters: which one shows for the face chosen,
// opening a face for its price (refused with the coin shop when the balance is short) or for a
// watched video, a double press, a face both fighters wear, and scene changes hiding them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/ui/MenuScreensFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SaveGameData.h"
#include "ui/ButtonFace.h"
#include "ui/CharacterPickerUI.h"
#include "ui/FacePickerDialog.h"
#include "ui/RewardedVideo.h"
#include "ui/ShopDialog.h"
#include "ui/UnlockButton.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// Takes faces through the whole unlock path: a fighter's picker chooses a face, the dialog manager
// shows or hides that side's unlock button, and a press on it pays coins or plays a video. The
// results are read from the catalogue, the balance, the preview, the picker's marks and the logged
// events, which must all agree. Tests open the selection screen first, then choose a face, then
// press, because the button belongs to the face last chosen on its side.
class FaceUnlockTest : public MenuScreens {
protected:
    // The video player is installed globally and would outlast the test, so it is removed before
    // the shared teardown.
    void TearDown() override {
        RewardedVideo::InstallPlayer(nullptr);
        MenuScreens::TearDown();
    }

    static DialogManager& Manager() { return *DialogManager::Instance(); }
    static int Coins() { return SaveGameData::Coin().Value(); }
    // Can be null, which is why ShownOn tests the pointer before asking whether the object is
    // active.
    static Button* UnlockOn(bool left) { return left ? Manager().leftUnlockButton : Manager().rightUnlockButton; }
    static bool ShownOn(bool left) { return UnlockOn(left) && UnlockOn(left)->gameObject()->activeSelf(); }

    // The nth closed face of that lock type in a fresh store.
    static int ClosedFace(LockItem::LockType type, int nth = 0) {
        // Starts at 1 because face 0 is the random face, which is open. The conditions stop at the
        // first false one, so nth goes down only on a face that matches: with nth = 1 the first
        // match is passed over and the second returned. Only faces closed at the time of the call
        // count, so the numbering shifts once one has been opened.
        for (size_t i = 1; i < Catalogue()->Faces.size(); ++i)
            if (Catalogue()->Faces[i].IsLocked() && Catalogue()->Faces[i].lockType == type && nth-- == 0)
                return static_cast<int>(i);
        return -1;
    }
    static FaceData& Face(int index) { return Catalogue()->Faces[static_cast<size_t>(index)]; }

    // Chooses the face in the fighter's face picker, as a press on its button does, and closes it.
    void Choose(SelectMenu* menu, bool left, int face) {
        CharacterPickerUI* panel = left ? menu->character1UIPicker : menu->character2UIPicker;
        panel->OnFaceButtonClick();
        Seconds(0.5);
        FacePickerDialog* picker = FacePickerDialog::Instance();
        // A failure here leaves only Choose, not the test that called it; the test goes on with no
        // face chosen.
        ASSERT_NE(picker, nullptr);
        picker->SelectButton(face);
        Manager().CloseDialog(picker);
        Seconds(0.5);
    }
    void PressUnlock(bool left) { Tap(UnlockOn(left)->gameObject()); }
    // An open face has both signs: the picture in plain white and the lock mark hidden. Either one
    // alone doesn't count.
    static bool PreviewLooksOpen(const CharacterPickerUI* panel) {
        return panel->faceImage->color == Color::White() && !panel->faceLockedMark->activeSelf();
    }
    static bool PickerButtonMarked(int face) {
        const ButtonFace* button = FacePickerDialog::Instance()->buttons[static_cast<size_t>(face)];
        return button->LockBlack->activeSelf();
    }
    // Counts the events carrying this face's name, so a test can tell one unlock from two.
    long UnlockEvents(const FaceData& face) const {
        const auto names = Events();
        return std::count(names.begin(), names.end(), "SKIN_" + face.Name + "_UNLOCKED");
    }
};

TEST_F(FaceUnlockTest, TheButtonOffersTheChosenClosedFaceByItsWayOfOpening) {
    SelectMenu* menu = OpenSelection(GameMode::Versus);
    const int coinFace = ClosedFace(LockItem::LockType::Coin), videoFace = ClosedFace(LockItem::LockType::Video);
    ASSERT_GT(coinFace, 0);
    ASSERT_GT(videoFace, 0);
    // The rows cover both sides and both lock types, then two open faces. Since each side had a
    // closed face before its open one, the last two rows also show that a visible button goes away
    // again.
    struct Row {
        bool left;
        int face;
        bool shown, coinVariant;
        const char* why;
    } rows[] = {
        {true, coinFace, true, true, "a coin face shows its price"},
        {false, videoFace, true, false, "a video face shows the video mark"},
        {true, 0, false, false, "the random face is open"},
        {false, FaceIndex(false), false, false, "an open face needs no button"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Choose(menu, row.left, row.face);
        // The manager remembers the chosen index for open faces as well, so this is checked before
        // the rows without a button are skipped.
        EXPECT_EQ(row.left ? Manager().skinButtonIndexLeft : Manager().skinButtonIndexRight, row.face);
        EXPECT_EQ(ShownOn(row.left), row.shown);
        if (!row.shown) continue;
        Transform* button = UnlockOn(row.left)->transform();
        // Child 0 is the coin variant and child 1 the video variant; exactly one of them may be
        // active.
        EXPECT_EQ(button->GetChild(0)->gameObject()->activeSelf(), row.coinVariant);
        EXPECT_EQ(button->GetChild(1)->gameObject()->activeSelf(), !row.coinVariant);
        if (row.coinVariant) {
            const auto* unlock = UnlockOn(row.left)->gameObject()->GetComponent<UnlockButton>();
            EXPECT_EQ(unlock->coinText->text, std::to_string(Face(row.face).Price));
        }
    }
}

TEST_F(FaceUnlockTest, ACoinFaceOpensForItsPriceOrTheShopSaysWhatIsMissing) {
    struct Row {
        // Added to the face's price to set the balance. At a price of 300, an extra of 150 starts
        // with 450 and leaves 150, 0 leaves nothing, and -1 starts with 299, which is refused and
        // stays 299.
        int extra; // coins beside the price
        bool opens;
        const char* why;
    } rows[] = {
        {150, true, "more than the price"},
        {0, true, "exactly the price"},
        {-1, false, "one coin short"},
    };
    int nth = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SelectMenu* menu = OpenSelection(GameMode::Single);
        // Moving nth on gives each row a face not used before, so the unlock events of an earlier
        // row can't be counted again.
        const int face = ClosedFace(LockItem::LockType::Coin, nth++);
        const int price = Face(face).Price;
        SaveGameData::Coin().SetValue(price + row.extra);
        Choose(menu, true, face);
        ASSERT_TRUE(ShownOn(true));
        LogCapture log;
        PressUnlock(true);
        EXPECT_EQ(Face(face).IsLocked(), !row.opens);
        EXPECT_EQ(Coins(), row.opens ? row.extra : price + row.extra);
        EXPECT_EQ(ShownOn(true), !row.opens);
        EXPECT_EQ(PreviewLooksOpen(menu->character1UIPicker), row.opens);
        EXPECT_EQ(PickerButtonMarked(face), !row.opens);
        EXPECT_EQ(UnlockEvents(Face(face)), row.opens ? 1 : 0);
        EXPECT_EQ(log.Contains("K du coin roi ban oi!!!"), !row.opens);
        ShopDialog* shop = ShopDialog::Instance();
        EXPECT_EQ(shop->gameObject()->activeSelf(), !row.opens);
        if (!row.opens) {
            // The balance is one coin short in the refused row, so the notice has to name exactly
            // that shortfall.
            EXPECT_NE(shop->shortNotice->text.find("1 more"), std::string::npos) << shop->shortNotice->text;
            // The refusal left the shop open on the dialog stack, so it is closed here. The play
            // step is skipped because this row's face is still locked.
            Manager().CloseDialog(shop);
            Seconds(0.5);
            continue;
        }
        // The opened face now plays.
        Tap(menu->playButton->gameObject());
        EXPECT_TRUE(ReachScene(GameSceneManager::GAMEPLAY_SCENE));
    }
}

TEST_F(FaceUnlockTest, ADoublePressPaysOnce) {
    SelectMenu* menu = OpenSelection(GameMode::Single);
    const int face = ClosedFace(LockItem::LockType::Coin);
    const int price = Face(face).Price;
    // Enough for two payments, so a second one would not be stopped by lack of money. One payment
    // leaves price + 10; two would leave 10.
    SaveGameData::Coin().SetValue(2 * price + 10);
    Choose(menu, true, face);
    // Two taps in one frame, then a press that was already on its way when the button hid.
    EventSystem::Of(rt).SimulateTap(UnlockOn(true)->gameObject());
    EventSystem::Of(rt).SimulateTap(UnlockOn(true)->gameObject());
    Frames(2);
    // Calls the handler directly, past the hidden button. Hiding the button is therefore not
    // enough: the handler itself must do nothing for a face that is already open.
    Manager().OnLeftUnlockButtonClicked();
    Frames(1);
    EXPECT_FALSE(Face(face).IsLocked());
    EXPECT_EQ(Coins(), price + 10);
    EXPECT_EQ(UnlockEvents(Face(face)), 1);
}

TEST_F(FaceUnlockTest, OneUnlockOfAFaceBothFightersWearClearsBothSides) {
    SelectMenu* menu = OpenSelection(GameMode::Versus);
    const int face = ClosedFace(LockItem::LockType::Coin);
    // Exactly one price, so the closing balance of 0 shows that one payment served both fighters.
    SaveGameData::Coin().SetValue(Face(face).Price);
    Choose(menu, true, face);
    Choose(menu, false, face);
    ASSERT_TRUE(ShownOn(true));
    ASSERT_TRUE(ShownOn(false));
    // Pressed on the right only, yet the left button and the left preview must be refreshed as
    // well.
    PressUnlock(false);
    EXPECT_FALSE(ShownOn(true));
    EXPECT_FALSE(ShownOn(false));
    EXPECT_TRUE(PreviewLooksOpen(menu->character1UIPicker));
    EXPECT_TRUE(PreviewLooksOpen(menu->character2UIPicker));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(FaceUnlockTest, AVideoFaceOpensOnlyForAVideoWatchedToItsEnd) {
    struct Row {
        // A player receives a callback and calls it when the reward is earned; that call is what
        // opens the face. The rows install no player, one that never calls back, one that calls
        // once and one that calls twice.
        RewardedVideo::Player player;
        bool opens;
        const char* why;
    } rows[] = {
        {nullptr, false, "no video to show: the alert, nothing opens"},
        {[](std::function<void()>) {}, false, "closed before its end"},
        {[](std::function<void()> rewarded) { rewarded(); }, true, "watched"},
        {[](std::function<void()> rewarded) {
             rewarded();
             rewarded();
         },
         true, "a reward reported twice opens it once"},
    };
    int nth = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SelectMenu* menu = OpenSelection(GameMode::Single);
        const int face = ClosedFace(LockItem::LockType::Video, nth++);
        SaveGameData::Coin().SetValue(500);
        RewardedVideo::InstallPlayer(row.player);
        Choose(menu, false, face);
        PressUnlock(false);
        EXPECT_EQ(Face(face).IsLocked(), !row.opens);
        // After a video that gave no reward the button stays, so the player can try again.
        EXPECT_EQ(ShownOn(false), !row.opens);
        EXPECT_EQ(UnlockEvents(Face(face)), row.opens ? 1 : 0);
        EXPECT_EQ(Coins(), 500) << "a video costs no coins";
        while (Dialog* top = Manager().GetTopDialog()) Manager().CloseDialog(top);
        // The loop above ends only because closing takes a dialog off the stack at once. Its way
        // out may still be running, and this wait lets it finish before the next row.
        Seconds(0.5);
    }
}

TEST_F(FaceUnlockTest, ASceneChangeHidesBothButtons) {
    SelectMenu* menu = OpenSelection(GameMode::Versus);
    Choose(menu, true, ClosedFace(LockItem::LockType::Coin));
    Choose(menu, false, ClosedFace(LockItem::LockType::Video));
    ASSERT_TRUE(ShownOn(true) && ShownOn(false));
    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
    // No frame has run since the load was asked for, so the buttons must hide on the request
    // itself and not when the new scene arrives.
    EXPECT_FALSE(ShownOn(true));
    EXPECT_FALSE(ShownOn(false));
}

} // namespace
} // namespace vf
