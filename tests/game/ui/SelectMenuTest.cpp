// The selection screen: the controls each mode shows, the computer level cycle, the same-weapon
// option, two-player Survival, and Play: what it refuses (closed faces), what it sends and what the
// fight is started with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/ui/MenuScreensFixture.h"
#include "platform/core/Log.h"
#include "platform/graphics/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TournamentController.h"
#include "ui/CharacterPickerUI.h"
#include "ui/MapUIScrollView.h"
#include "ui/MenuIcons.h"
#include "ui/SkinLockedUI.h"
#include "ui/TourmentLevelSelect.h"

namespace vf {
namespace {

using SelectMenuTest = MenuScreens;

// A null object counts as not shown, and an object that is active itself under a hidden parent
// does too, so the tests see what the player would see.
bool Shown(GameObject* object) { return object && object->activeInHierarchy(); }

TEST_F(SelectMenuTest, EachModeShowsItsOwnControls) {
    // One row per mode, with the flags in the order in which they are checked below. The title's
    // variant is one of its two children, or -1 where the title is hidden and neither is checked.
    struct Row {
        GameMode mode;
        bool ai, mirror, fighter2, title2, arena, buttons2, survival, tournament, vs;
        int titleVariant; // the child of player2Title shown
    } rows[] = {
        {GameMode::Single, true, true, true, true, true, true, false, false, true, 1},
        {GameMode::Versus, false, true, true, true, true, true, false, false, true, 0},
        {GameMode::Survival, false, false, false, false, false, false, true, false, true, 0},
        {GameMode::Tournament, false, false, false, false, false, false, false, true, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(GameModeName(row.mode));
        // The menu is fetched again for each row, since opening the selection loads its scene anew
        // and an older pointer would refer to a destroyed screen.
        SelectMenu* menu = OpenSelection(row.mode);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Shown(menu->aiLevelButton->gameObject()), row.ai);
        EXPECT_EQ(Shown(menu->mirrorGo), row.mirror);
        EXPECT_EQ(Shown(menu->character2), row.fighter2);
        EXPECT_EQ(Shown(menu->player2Title), row.title2);
        EXPECT_EQ(Shown(menu->mapSlot), row.arena);
        EXPECT_EQ(Shown(menu->character2SelectButton), row.buttons2);
        EXPECT_EQ(Shown(menu->survivalImage), row.survival);
        EXPECT_EQ(Shown(menu->tournamentGroup), row.tournament);
        EXPECT_EQ(Shown(menu->_vsImage), row.vs);
        EXPECT_TRUE(Shown(menu->character1));
        if (row.titleVariant >= 0) {
            Transform* title = menu->player2Title->transform();
            EXPECT_TRUE(title->GetChild(row.titleVariant)->gameObject()->activeSelf());
            // The two children have the indexes 0 and 1, so 1 minus the shown one is the other,
            // which must be off.
            EXPECT_FALSE(title->GetChild(1 - row.titleVariant)->gameObject()->activeSelf());
        }
    }
}

TEST_F(SelectMenuTest, TheComputerLevelButtonGoesOneToSixAndRoundAgain) {
    SelectMenu* menu = OpenSelection(GameMode::Single);
    struct Row {
        int from, to;
        const char* why;
    } rows[] = {
        {0, 1, "the session's start value"},
        {1, 2, "one step up"},
        {5, 6, "the top level is reached"},
        {6, 1, "past the top it starts again"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The level is written straight to the session, and the label is read only after the tap,
        // which sets both to the next level: 5 gives 6, and 6 gives 1. The start value 0 is left
        // by the first tap and is not part of the round.
        Session()->AiLevel = row.from;
        Tap(menu->aiLevelButton->gameObject());
        EXPECT_EQ(Session()->AiLevel, row.to);
        EXPECT_EQ(menu->aiLevelText->text, std::to_string(row.to));
    }
}

TEST_F(SelectMenuTest, TheSameWeaponOptionShowsOnlyWhileBothWeaponsAreRandomAndKeepsItsValue) {
    SelectMenu* menu = OpenSelection(GameMode::Single);
    EXPECT_FALSE(Session()->RandomSameWeapon) << "every visit starts with it off";
    ASSERT_TRUE(Shown(menu->mirrorGo));
    Tap(menu->mirrorButton->gameObject());
    EXPECT_TRUE(Session()->RandomSameWeapon);
    EXPECT_EQ(menu->mirrorIcon->drawing, MenuIcons::CheckOn());

    // The index is looked up by name because the catalogue's order may change; entry 0, used
    // below, is the random weapon.
    const int katana = WeaponIndex("katana");
    // Each fighter in turn takes a weapon and goes back to random, so the other is random all the
    // while and either one alone must be enough to hide the option.
    for (CharacterPickerUI* fighter : {menu->character1UIPicker.Get(), menu->character2UIPicker.Get()}) {
        SCOPED_TRACE(fighter->name());
        fighter->SetWeapon(katana);
        EXPECT_FALSE(Shown(menu->mirrorGo)) << "a chosen weapon on either side hides it";
        EXPECT_TRUE(Session()->RandomSameWeapon) << "hiding does not switch it off";
        fighter->SetWeapon(0);
        EXPECT_TRUE(Shown(menu->mirrorGo));
    }

    // Outside Single and Versus the weapons leave it alone.
    menu = OpenSelection(GameMode::Survival);
    // Both weapons are random now, which would show the option in Single, so the mode alone keeps
    // it hidden.
    menu->character1UIPicker->SetWeapon(0);
    EXPECT_FALSE(Shown(menu->mirrorGo));
}

TEST_F(SelectMenuTest, SurvivalHasAButtonForTheSecondPlayer) {
    SelectMenu* menu = OpenSelection(GameMode::Survival);
    EXPECT_FALSE(Shown(menu->character2));
    Tap("twoPlayerButton");
    EXPECT_TRUE(Session()->TwoPlayerSurvival);
    EXPECT_TRUE(Shown(menu->character2));
    // The second fighter appears without its own selection button, which stays hidden as in the
    // one-player screen.
    EXPECT_FALSE(Shown(menu->character2SelectButton));
    EXPECT_EQ(menu->playersText->text, "2 PLAYERS");
    Tap("twoPlayerButton");
    EXPECT_FALSE(Session()->TwoPlayerSurvival);
    EXPECT_FALSE(Shown(menu->character2));

    // In the other modes the title's button changes nothing.
    menu = OpenSelection(GameMode::Single);
    // The tap lands on the same title, but the session's flag must stay off outside Survival.
    Tap(menu->player2Title);
    EXPECT_FALSE(Session()->TwoPlayerSurvival);
}

TEST_F(SelectMenuTest, PlayRefusesFighterOnesClosedFaceAndFighterTwosOnlyInVersus) {
    // The search skips the random entry 0 and gives -1 when no face fits, so the checks for more
    // than 0 stop the test before a wrong index is used.
    const int open = FaceIndex(false), closed = FaceIndex(true);
    ASSERT_GT(open, 0);
    ASSERT_GT(closed, 0);
    // Fighter 1's face matters in every mode tried with it closed, while the same closed face on
    // fighter 2 stops Versus and lets the other modes through.
    struct Row {
        GameMode mode;
        int face1, face2;
        bool plays;
        const char* why;
    } rows[] = {
        {GameMode::Single, open, closed, true, "the computer may wear any face"},
        {GameMode::Single, closed, open, false, "the player's face is closed"},
        {GameMode::Versus, open, closed, false, "player 2's face is closed"},
        {GameMode::Versus, open, open, true, "both open"},
        {GameMode::Tournament, closed, open, false, "the player's face is closed"},
        {GameMode::Tournament, open, closed, true, "only Versus looks at fighter 2"},
        {GameMode::Survival, open, closed, true, "only Versus looks at fighter 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(GameModeName(row.mode)) + ": " + row.why);
        SelectMenu* menu = OpenSelection(row.mode);
        menu->character1UIPicker->SetFace(row.face1);
        menu->character2UIPicker->SetFace(row.face2);
        // A new capture for each row keeps the message of an earlier refusal out of this one.
        LogCapture log;
        Tap(menu->playButton->gameObject());
        // A refusal must show in three ways together: the message is logged, the locked notice
        // plays and no scene starts to load. When Play is accepted, all three are the other way
        // round.
        EXPECT_EQ(log.Contains("SelectMenu Skin locking cant play game!!"), !row.plays);
        EXPECT_EQ(menu->skinLockedAnimation->animator->IsPlaying("Show"), !row.plays);
        EXPECT_EQ(GameSceneManager::Instance()->IsLoading(), row.plays);
        // The load is followed to its end so that the next row does not open the selection while
        // another scene is still coming in.
        if (row.plays) {
            // A tournament starts on its bracket.
            EXPECT_TRUE(ReachScene(row.mode == GameMode::Tournament ? GameSceneManager::TOURNAMENT_SCENE
                                                                    : GameSceneManager::GAMEPLAY_SCENE));
        }
    }
}

TEST_F(SelectMenuTest, PlayStartsTheFightWithTheChoicesMadeAndReportsTheMode) {
    SelectMenu* menu = OpenSelection(GameMode::Single);
    const int face = FaceIndex(false), katana = WeaponIndex("katana");
    menu->character1UIPicker->SetFace(face);
    menu->character1UIPicker->SetWeapon(katana);
    menu->character1UIPicker->SetColor(5);
    menu->character2UIPicker->SetColor(7);
    // The 30 frames, 0.6 seconds here, let the carousel settle on the next arena before its entry
    // is read.
    Tap(menu->mapUIScrollView->nextMapButton->gameObject(), 30);
    const int arena = menu->mapUIScrollView->CurrentMapData();
    // The level set here reappears in the name of the second event below, so 4 must be found
    // there.
    Session()->AiLevel = 4;
    Tap(menu->playButton->gameObject());
    ASSERT_TRUE(ReachScene(GameSceneManager::GAMEPLAY_SCENE));
    EXPECT_NE(GameObject::Find("FightStandIn"), nullptr);
    // The picker's values are colour, weapon and face, in that order. For fighter 2 only the
    // colour is compared, as it is the only value chosen for that side.
    EXPECT_EQ(Session()->character1Picker, (CharacterPicker{5, katana, face}));
    EXPECT_EQ(Session()->character2Picker.colorIndex, 7);
    EXPECT_EQ(Session()->MapUIIndex, arena);
    std::vector<std::string> events = Events();
    // The events are searched for anywhere in the record, so their order and any others between
    // them do not matter.
    EXPECT_NE(std::find(events.begin(), events.end(), "SINGLE_MODE_PLAY"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "SINGLE_MODE_AI_LEVEL_4_PLAY"), events.end());

    // A tournament reports the difficulty chosen on the screen and opens a new bracket at it.
    menu = OpenSelection(GameMode::Tournament);
    EXPECT_EQ(menu->tournamentLevelSelect->canvasGroup[0]->alpha, 1.0f) << "Easy is lit at first";
    // The groups follow the difficulties, with Easy at 0 and Hard at 2; the chosen one is fully
    // opaque and the one left behind drops to half.
    Tap(menu->tournamentHardButton->gameObject());
    EXPECT_EQ(menu->tournamentLevelSelect->canvasGroup[2]->alpha, 1.0f);
    EXPECT_EQ(menu->tournamentLevelSelect->canvasGroup[0]->alpha, 0.5f);
    EXPECT_EQ(menu->hardRewardText->text, "300");
    Tap(menu->playButton->gameObject());
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    // The events are read from the file again, because the earlier list is a copy from before this
    // Play.
    events = Events();
    EXPECT_EQ(events.back(), "TOURNAMENT_HARD_PLAY");
    const TournamentController* bracket = TournamentController::Instance();
    // The size is checked first because the next line reads an entry by its index, which would be
    // out of range in an empty bracket.
    ASSERT_EQ(bracket->characters.size(), 16u);
    // Hard gives this entry computer level 2, although the session's level was set to 4 for the
    // single fight above.
    EXPECT_EQ(bracket->characters[1].AiLevel, 2);
    EXPECT_EQ(TournamentController::Mode(), TournamentMode::Hard);
    EXPECT_EQ(TournamentController::State(), TournamentState::Processing);
}

} // namespace
} // namespace vf
