// The bracket screen on the real services: what it records when it opens after a match, how the
// bracket shows each fighter's path, the endings with their prize, and the start of a match.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/MenuScreensFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "ui/TournamentMenu.h"
#include "ui/TournamentWinplayerDisplay.h"

namespace vf {
namespace {

// Builds brackets on the real TournamentController and opens the bracket scene on them. NewBracket
// plays earlier rounds and saves them; OpenAfterMatch also marks a match as just fought, which is
// what makes the screen record a result, while OpenScreen alone leaves the bracket as it is. The
// screen is returned as soon as it exists, so tests of its timed steps count from there, and
// others first wait with ReachScene.
class TournamentScreenTest : public MenuScreens {
protected:
    static TournamentController* Bracket() { return TournamentController::Instance(); }

    // A new bracket with the player's matches of earlier rounds already recorded as won.
    void NewBracket(TournamentMode mode, int wins) {
        Bracket()->SelectMode(mode);
        Bracket()->NewTournament();
        // RecordPlayerMatch takes its result from IsWinAMatch, so the flag is set before every
        // call. Three passes leave the player one win short of the title.
        for (int i = 0; i < wins; ++i) {
            Bracket()->IsWinAMatch = true;
            Bracket()->RecordPlayerMatch();
        }
        Bracket()->SaveCharacters();
    }
    // The bracket screen as it opens when a tournament match has just ended.
    TournamentMenu* OpenAfterMatch(bool won) {
        // Both flags must be in place before the scene loads, because the menu reads them as it
        // opens.
        Bracket()->JustFighting = true;
        Bracket()->IsWinAMatch = won;
        return OpenScreen();
    }
    // Returns as soon as the screen exists (its timed steps start then).
    TournamentMenu* OpenScreen() {
        GameSceneManager::LoadScene(GameSceneManager::TOURNAMENT_SCENE);
        // Frames are stepped one at a time, up to 250, so the caller gets the menu close to the
        // moment it appears and not some way into its timed steps.
        for (int i = 0; i < 250 && !GameObject::Find("TournamentMenu"); ++i) Frames(1);
        GameObject* screen = GameObject::Find("TournamentMenu");
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // On failure the caller gets null.
        EXPECT_NE(screen, nullptr);
        return screen ? screen->GetComponent<TournamentMenu>() : nullptr;
    }
    // Null counts as not shown, and so does an active object under a hidden parent.
    static bool Shown(Button* button) { return button && button->gameObject()->activeInHierarchy(); }
    static bool Shown(GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(TournamentScreenTest, AFourthWinCrownsThePlayerAndTheClaimPaysTheHardPrizeInSixCoins) {
    // Three earlier wins and the one recorded on opening make the four that decide the tournament.
    NewBracket(TournamentMode::Hard, 3);
    TournamentMenu* menu = OpenAfterMatch(true);
    EXPECT_EQ(TournamentController::State(), TournamentState::Win);
    EXPECT_EQ(Bracket()->characters[0].WinNumber(), 4);
    EXPECT_TRUE(Shown(menu->winplayerTournament->winTournamentBackground.Get()));
    EXPECT_EQ(menu->winplayerTournament->caption->text, "YOU ARE THE CHAMPION");
    EXPECT_FALSE(Shown(menu->playButton.Get()));
    EXPECT_EQ(menu->rewardText->text, "300");
    // 0.8 s and then 0.4 s put one check on each side of the second after which Claim appears.
    Seconds(0.8);
    EXPECT_TRUE(Shown(menu->WinEffect.Get()));
    EXPECT_FALSE(Shown(menu->claimButton.Get())) << "Claim comes about one second after opening";
    Seconds(0.4);
    ASSERT_TRUE(Shown(menu->claimButton.Get()));

    // The balance is set before subscribing, so that this change is not in the list. From 40, six
    // payments of 300 / 6 = 50 give 90, 140 and so on up to 340.
    SaveGameData::Coin().SetValue(40);
    std::vector<int> paid;
    const int watch = SaveGameData::Coin().OnValueChange.Subscribe([&](int coins) { paid.push_back(coins); });
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    Tap(menu->claimButton->gameObject());
    EXPECT_EQ(TournamentController::State(), TournamentState::None);
    EXPECT_TRUE(Shown(menu->replayButton.Get()));
    EXPECT_FALSE(Shown(menu->claimButton.Get()));
    // Long enough for the last coin to land, and for a payment too many to show up in the list.
    Seconds(3);
    SaveGameData::Coin().OnValueChange.Unsubscribe(watch);
    EXPECT_EQ(paid, (std::vector<int>{90, 140, 190, 240, 290, 340})) << "six coins of 50, and no seventh";
}

TEST_F(TournamentScreenTest, APrizeStillInTheAirWhenTheScreenGoesIsPaidInFull) {
    NewBracket(TournamentMode::Normal, 3);
    TournamentMenu* menu = OpenAfterMatch(true);
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    Seconds(1.2);
    // Starting from zero makes the balance equal to the part of the prize paid so far; the Normal
    // prize is 200 in full.
    SaveGameData::Coin().SetValue(0);
    Tap(menu->claimButton->gameObject());
    Seconds(0.5);
    EXPECT_LT(SaveGameData::Coin().Value(), 200) << "coins are still flying";
    // Leaves while coins are in flight. What has not landed yet must still be paid, once, though
    // the objects that carry it go away with the screen.
    Tap(menu->homeButton->gameObject());
    ASSERT_TRUE(ReachScene(GameSceneManager::HOME_SCENE));
    Seconds(2);
    EXPECT_EQ(SaveGameData::Coin().Value(), 200);
}

TEST_F(TournamentScreenTest, ALossInRoundTwoShowsTheComputerChampionAndEndsTheTournamentOnce) {
    NewBracket(TournamentMode::Normal, 1);
    TournamentMenu* menu = OpenAfterMatch(false);
    // Index 0 is the player, who has just lost, so the champion must be another slot. Its four
    // wins show that the remaining rounds were played out without the player.
    const int champion = Bracket()->FindChampion();
    EXPECT_NE(champion, 0);
    EXPECT_EQ(Bracket()->characters[static_cast<size_t>(champion)].WinNumber(), 4);
    // A loss ends the tournament on opening, with nothing to claim; after a win the state stays
    // Win until the prize is claimed.
    EXPECT_EQ(TournamentController::State(), TournamentState::None);
    EXPECT_TRUE(Shown(menu->winplayerTournament->winTournamentBackground.Get()));
    EXPECT_EQ(menu->winplayerTournament->caption->text, "CHAMPION");
    EXPECT_FALSE(Shown(menu->playButton.Get()));
    EXPECT_TRUE(Shown(menu->replayButton.Get()));
    EXPECT_FALSE(Shown(menu->newTournamentButton.Get()));
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    Seconds(0.6);
    EXPECT_TRUE(Shown(menu->LoseEffect.Get()));
    // A copy, so that the comparison after the second opening is not between the bracket and
    // itself.
    const auto ended = Bracket()->characters;
    EXPECT_EQ(ended[0].matchResutls, (std::vector<bool>{true, false}));

    // Opening the screen again records nothing more; the home screen's tournament button now
    // leads to the selection screen.
    OpenScreen();
    // The same bracket as before means that the loss was not recorded a second time, which would
    // have added a result to the player's list.
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    EXPECT_EQ(Bracket()->characters, ended);
    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
    ASSERT_TRUE(ReachScene(GameSceneManager::HOME_SCENE));
    Tap("tournamentButton");
    EXPECT_TRUE(ReachScene(GameSceneManager::SELECT_SCENE));
}

TEST_F(TournamentScreenTest, EachFighterStandsAtEveryPlaceItReachedWithItsDefeatMarked) {
    // One earlier win and the one recorded on opening give the player two, so the bracket is
    // caught halfway, with places both decided and open.
    NewBracket(TournamentMode::Easy, 1);
    TournamentMenu* menu = OpenAfterMatch(true);
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    // Sixteen fighters need four rounds (16, 8, 4, 2, 1). Each row therefore has five places, the
    // first one and one after each win, and four links between them.
    ASSERT_EQ(menu->uiCharacters.size(), 16u);
    using State = TournamentAvatar::State;
    for (const TournamentCharacter& c : Bracket()->characters) {
        SCOPED_TRACE(c.Index);
        const TournamentCharacterUI& row = *menu->uiCharacters[static_cast<size_t>(c.Index)];
        ASSERT_EQ(row.avatars.size(), 5u);
        ASSERT_EQ(row.links.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            // A round not yet played has no entry in the results, so the size is tested first;
            // such a link counts as not won and stays hidden.
            const bool won = k < c.matchResutls.size() && c.matchResutls[k];
            EXPECT_EQ(Shown(row.links[k].Get()), won) << "link " << k;
        }
        // Every fighter appears at its first place; a place after k wins only for who won k times.
        for (size_t k = 0; k <= c.matchResutls.size() && k < 5; ++k) {
            // With results {true, false}, place 0 is Win, place 1 is Lose, and at place 2 the loop
            // breaks because round 1 was lost. With {true, true}, place 2 has no result yet and is
            // shown as Win.
            const State expected = k < c.matchResutls.size() && !c.matchResutls[k] ? State::Lose : State::Win;
            if (k > 0 && !c.matchResutls[k - 1]) break;
            EXPECT_EQ(row.avatars[k]->state(), expected) << "place " << k;
            EXPECT_TRUE(Shown(row.avatars[k]->avatarImage->gameObject())) << "place " << k;
        }
    }
    // The player (two wins) is marked at its third place; undecided places show one question mark.
    EXPECT_EQ(menu->youArrow->transform()->parent(), menu->uiCharacters[0]->avatars[2]->transform());
    const TournamentAvatar* champion = menu->uiCharacters[0]->avatars[4];
    EXPECT_EQ(champion->state(), State::Ask);
    int marks = 0;
    // Shown gives a bool, which adds 1 for every row whose question mark is visible.
    for (const TournamentCharacterUI* row : menu->uiCharacters) marks += Shown(row->avatars[4]->askImage.Get());
    EXPECT_EQ(marks, 16) << "every slot's champion place is undecided and shares the one spot";
    EXPECT_TRUE(Shown(menu->playButton.Get()));

    // The match is recorded once: the screen shown again shows the same bracket.
    const auto recorded = Bracket()->characters;
    // Opened without setting JustFighting again, so the screen has no new match to record.
    OpenScreen();
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    EXPECT_EQ(Bracket()->characters, recorded);
}

TEST_F(TournamentScreenTest, PlayDressesTheOpponentFromTheBracketAndStartsTheMatchWithItsContinue) {
    NewBracket(TournamentMode::Normal, 1);
    TournamentMenu* menu = OpenScreen();
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    // Set as if the continue had been used, so that the check after the tap can see it given back.
    SaveGameData::TournamentSecondChanged().SetValue(true);
    // Copied before the tap, so the comparison does not depend on what starting the match does to
    // the bracket.
    const TournamentCharacter opponent = *Bracket()->enemyCharacter();
    // The player holds slot 0 and has one win, so the next opponent comes out of the neighbouring
    // pair.
    EXPECT_TRUE(opponent.Index == 2 || opponent.Index == 3) << "the winner of slots 2 and 3";
    Tap(menu->playButton->gameObject());
    EXPECT_EQ(Session()->character2Picker, opponent.picker);
    EXPECT_EQ(Session()->character1Picker, Bracket()->characters[0].picker);
    EXPECT_EQ(Session()->GameMode, GameMode::Tournament);
    EXPECT_TRUE(Bracket()->JustFighting);
    EXPECT_FALSE(SaveGameData::TournamentSecondChanged().Value()) << "each match from the bracket has its continue";
    EXPECT_GE(Bracket()->RandomMapIndex, 0);
    // The last map of the catalogue is left out: with N maps the index runs from 0 to N - 2.
    EXPECT_LT(Bracket()->RandomMapIndex, static_cast<int>(Catalogue()->Maps.size()) - 1);
    EXPECT_TRUE(ReachScene(GameSceneManager::GAMEPLAY_SCENE));
}

TEST_F(TournamentScreenTest, ARunningTournamentIsFoundAgainFromTheHomeScreenAndABrokenOneIsDropped) {
    NewBracket(TournamentMode::Hard, 2);
    const auto saved = Bracket()->characters;
    // The list in memory is gone, so the bracket found on the next screen can only have been read
    // back from what NewBracket saved.
    Bracket()->characters.clear(); // as after a restart
    Tap("tournamentButton");
    ASSERT_TRUE(ReachScene(GameSceneManager::TOURNAMENT_SCENE));
    EXPECT_EQ(Bracket()->characters, saved);
    EXPECT_EQ(TournamentController::Mode(), TournamentMode::Hard);

    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
    ASSERT_TRUE(ReachScene(GameSceneManager::HOME_SCENE));
    // Valid JSON with an empty list: it can be read, but holds no fighters to go on with. The list
    // in memory is cleared as well, so that this text is what the button has to judge.
    PlayerPrefs::SetString(PrefKey::TOURNAMENT_CHARACTER_LIST, "{\"characters\":[]}");
    Bracket()->characters.clear();
    Tap("tournamentButton");
    // A broken save leads to a new selection instead of an empty bracket, and the state goes back
    // to None, so the tournament no longer counts as running.
    EXPECT_TRUE(ReachScene(GameSceneManager::SELECT_SCENE));
    EXPECT_EQ(TournamentController::State(), TournamentState::None);
}

} // namespace
} // namespace vf
