/*
 * Checks a knockout tournament of sixteen fighters, with the player in slot 0, from its creation
 * to a champion and through saving and loading. A test selects a mode, makes a bracket, then sets
 * IsWinAMatch and calls RecordPlayerMatch once per round, which settles the other pairs of that
 * round too. A fighter's results list is the whole record: those without a loss form the next
 * round, paired in slot order. The mode and state live in saved values apart from the fighters, so
 * loading has to find all of them consistent or drop the tournament.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"

namespace vf {
namespace {

class TournamentBracketTest : public GameTest {
protected:
    // The three components work together: a new bracket takes the player's colour and weapon from
    // session, and the picks it draws must stay inside the lists held by data.
    TournamentBracketTest() {
        GameObject* services = GameObject::Create("Services");
        session = services->AddComponent<GameManager>();
        data = services->AddComponent<GameData>();
        bracket = services->AddComponent<TournamentController>();
    }

    // Plays the player's matches: true entries are won, and stops at the first loss.
    std::vector<TournamentController::Outcome> Play(std::initializer_list<bool> results) {
        std::vector<TournamentController::Outcome> outcomes;
        for (bool won : results) {
            // The flag is the input of RecordPlayerMatch, so it is set before each call.
            bracket->IsWinAMatch = won;
            outcomes.push_back(bracket->RecordPlayerMatch());
        }
        return outcomes;
    }

    int CountWith(int wins) const {
        return static_cast<int>(std::count_if(bracket->characters.begin(), bracket->characters.end(),
                                              [&](const TournamentCharacter& c) { return c.WinNumber() == wins; }));
    }

    GameManager* session = nullptr;
    GameData* data = nullptr;
    TournamentController* bracket = nullptr;
};

TEST_F(TournamentBracketTest, NewBracketHoldsThePlayerAndFifteenOpponentsAtTheDifficultysLevel) {
    struct Case {
        TournamentMode mode;
        int level;
    };
    // The same controller is reused for each mode, so NewTournament has to replace the sixteen
    // fighters of the pass before, not add to them.
    for (Case c : {Case{TournamentMode::Easy, 0}, Case{TournamentMode::Normal, 1}, Case{TournamentMode::Hard, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        session->character1Picker = {3, 5, 0};
        // Set to true first, so that reading false below proves it was cleared on the way.
        SaveGameData::TournamentSecondChanged().SetValue(true);
        bracket->SelectMode(c.mode);
        bracket->NewTournament();

        ASSERT_EQ(bracket->characters.size(), 16u);
        EXPECT_EQ(TournamentController::State(), TournamentState::Processing);
        EXPECT_EQ(TournamentController::Mode(), c.mode);
        EXPECT_FALSE(SaveGameData::TournamentSecondChanged().Value());
        const TournamentCharacter& player = bracket->characters[0];
        // The player's own level is 1 in each mode; only the opponents follow the difficulty.
        EXPECT_EQ(player.AiLevel, 1);
        EXPECT_EQ(player.picker.colorIndex, 3);
        EXPECT_EQ(player.picker.weaponIndex, 5) << "the player's weapon is the one chosen";
        // The session's face is 0 here, so a nonzero face shows it was drawn and not copied.
        EXPECT_NE(player.picker.faceIndex, 0) << "a random face is fixed when the bracket is made";
        for (int slot = 1; slot < 16; ++slot) {
            const TournamentCharacter& c2 = bracket->characters[static_cast<size_t>(slot)];
            EXPECT_EQ(c2.Index, slot);
            EXPECT_EQ(c2.AiLevel, c.level);
            EXPECT_TRUE(c2.matchResutls.empty());
            EXPECT_LT(c2.picker.colorIndex, static_cast<int>(data->Colors.size()));
            EXPECT_LT(c2.picker.faceIndex, static_cast<int>(data->Faces.size()));
            EXPECT_LT(c2.picker.weaponIndex, static_cast<int>(data->Weapons.size()));
        }
        EXPECT_EQ(bracket->CheckBracket(bracket->characters), "");
    }
}

TEST_F(TournamentBracketTest, EachRoundPairsTheUnbeatenInSlotOrderAndTheFourthWinIsTheTournament) {
    bracket->NewTournament();
    EXPECT_EQ(bracket->enemyCharacter()->Index, 1);
    EXPECT_EQ(bracket->EnemyLevel(), bracket->characters[1].AiLevel);

    // Unbeaten fighters left after each round: 16 are halved to 8, 4, 2 and 1. The count before a
    // round must equal the matching entry of Rounds.
    const std::vector<size_t> sizes{8, 4, 2, 1};
    for (size_t round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Taken by value, because the pairs of this round are needed after RecordPlayerMatch has
        // changed the fighters.
        const std::vector<TournamentCharacter> before = bracket->GetJusthFightingCharacters();
        ASSERT_EQ(static_cast<int>(before.size()), TournamentController::Rounds[round]);
        bracket->IsWinAMatch = true;
        const auto outcome = bracket->RecordPlayerMatch();
        EXPECT_EQ(outcome, round == 3 ? TournamentController::Outcome::Won : TournamentController::Outcome::NextRound);

        const std::vector<TournamentCharacter> after = bracket->GetJusthFightingCharacters();
        ASSERT_EQ(after.size(), sizes[round]);
        EXPECT_EQ(after[0].Index, 0) << "the unbeaten player is always entry 0";
        // Each pair of the round sent exactly one fighter on: the winner of entries 2k, 2k+1 is
        // entry k now, so the next opponent is the winner of the neighbouring pair.
        for (size_t k = 0; k < after.size(); ++k) {
            // In round 0 with k = 1, before[2] and before[3] are slots 2 and 3, so the player's
            // second opponent is one of those two.
            const int a = before[2 * k].Index, b = before[2 * k + 1].Index;
            EXPECT_TRUE(after[k].Index == a || after[k].Index == b) << "entry " << k << " is slot " << after[k].Index;
        }
        // The comparison with the minimum holds exactly when a list has at most round + 1 entries,
        // so nobody has played more matches than there were rounds; beaten fighters may have
        // fewer.
        for (const TournamentCharacter& c : bracket->characters)
            EXPECT_EQ(c.matchResutls.size(), std::min<size_t>(round + 1, c.matchResutls.size()));
        if (round < 3) {
            EXPECT_EQ(bracket->CheckBracket(bracket->characters), "");
        }
    }
    EXPECT_EQ(bracket->characters[0].WinNumber(), 4);
    EXPECT_EQ(bracket->FindChampion(), 0);
    // A single unbeaten fighter has nobody to meet, so callers must expect null here.
    EXPECT_EQ(bracket->enemyCharacter(), nullptr);
    EXPECT_EQ(bracket->EnemyLevel(), 1) << "with no opponent left the computer plays at level 1";
}

TEST_F(TournamentBracketTest, AKnockOutRecordsTheLossOnceAndPlaysTheBracketOutToOneChampion) {
    for (int lostRound = 1; lostRound <= 4; ++lostRound) {
        SCOPED_TRACE(lostRound);
        bracket->NewTournament();
        // Wins the rounds before the loss: for lostRound 3 this runs twice, leaving the player
        // with true, true and then false.
        for (int r = 1; r < lostRound; ++r) Play({true});
        // Read before the loss is recorded, since that call plays the bracket to its end and
        // leaves no opponent to ask for. It is the final's opponent only when lostRound is 4.
        const int finalist = bracket->enemyCharacter()->Index;
        bracket->IsWinAMatch = false;
        EXPECT_EQ(bracket->RecordPlayerMatch(), TournamentController::Outcome::KnockedOut);

        const TournamentCharacter& player = bracket->characters[0];
        EXPECT_EQ(static_cast<int>(player.matchResutls.size()), lostRound) << "one result per match played";
        EXPECT_FALSE(player.matchResutls.back());
        // The one call that records the loss also plays the remaining rounds among the others, so
        // somebody already has four wins.
        EXPECT_EQ(CountWith(4), 1) << "exactly one champion";
        EXPECT_EQ(bracket->GetJusthFightingCharacters().size(), 1u);
        const int champion = bracket->FindChampion();
        EXPECT_EQ(bracket->characters[static_cast<size_t>(champion)].WinNumber(), 4);
        for (const TournamentCharacter& c : bracket->characters) {
            if (c.Index == champion) continue;
            // In a knockout a fighter leaves at its first defeat, so fifteen matches give the
            // fifteen others one loss each.
            EXPECT_EQ(std::count(c.matchResutls.begin(), c.matchResutls.end(), false), 1) << "slot " << c.Index;
        }
        if (lostRound == 4) {
            EXPECT_EQ(champion, finalist) << "the one who beat the player in the final";
        }

        // Recording again finds no match: nothing changes.
        const auto played = bracket->characters;
        // Only the champion is unbeaten now, so there is no pair to settle; the return value is
        // left out of the check.
        bracket->RecordPlayerMatch();
        EXPECT_EQ(bracket->characters, played);
    }
}

TEST_F(TournamentBracketTest, PrizeFollowsTheStoredDifficulty) {
    struct Case {
        int storedMode;
        int prize;
    };
    // Modes 3 and -1 match no difficulty, as a damaged store might hold, and earn nothing.
    for (Case c : {Case{0, 100}, Case{1, 200}, Case{2, 300}, Case{3, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.storedMode);
        SaveGameData::TournamentSaveMode().SetValue(c.storedMode);
        EXPECT_EQ(bracket->GetRewardCoin(), c.prize);
    }
}

TEST_F(TournamentBracketTest, ResetAbandonsTheTournamentAndSelectsEasy) {
    bracket->SelectMode(TournamentMode::Hard);
    bracket->NewTournament();
    // Both flags are raised first, otherwise finding them false after the reset would prove
    // nothing.
    bracket->JustFighting = bracket->IsWinAMatch = true;
    bracket->ResetTournament();
    EXPECT_TRUE(bracket->characters.empty());
    EXPECT_FALSE(bracket->JustFighting);
    EXPECT_FALSE(bracket->IsWinAMatch);
    EXPECT_EQ(bracket->StartLevelAI, 0);
    EXPECT_EQ(TournamentController::State(), TournamentState::None);
    EXPECT_EQ(TournamentController::Mode(), TournamentMode::Easy);
}

TEST_F(TournamentBracketTest, SavedBracketIsTheCompactTextAndReadsBackTheSame) {
    bracket->SelectMode(TournamentMode::Normal);
    bracket->NewTournament();
    Play({true, true});
    bracket->SaveCharacters();

    const std::string text = PlayerPrefs::GetString(PrefKey::TOURNAMENT_CHARACTER_LIST);
    const TournamentCharacter& p = bracket->characters[0];
    // The prefix ends at the second fighter's Index because what follows depends on random draws.
    // The player's face is random as well, so the picker numbers are taken from the live bracket.
    const std::string first = "{\"characters\":[{\"Index\":0,\"AiLevel\":1,\"picker\":{\"colorIndex\":" +
                              std::to_string(p.picker.colorIndex) + ",\"weaponIndex\":" +
                              std::to_string(p.picker.weaponIndex) + ",\"faceIndex\":" +
                              std::to_string(p.picker.faceIndex) + "},\"matchResutls\":[true,true]},{\"Index\":1,";
    EXPECT_EQ(text.substr(0, first.size()), first);

    const auto played = bracket->characters;
    // Emptied so that a load which did nothing could not pass the comparison below.
    bracket->characters.clear();
    ASSERT_TRUE(bracket->LoadSavedCharacters());
    EXPECT_EQ(bracket->characters, played);
    EXPECT_EQ(TournamentController::Mode(), TournamentMode::Normal);
}

TEST_F(TournamentBracketTest, ABrokenSavedBracketIsLoggedAndReplacedByACleanState) {
    using Bracket = std::vector<TournamentCharacter>;
    struct Case {
        const char* name;
        // Left null in the cases that give a text, because the branch on text never calls it.
        std::function<void(Bracket&)> spoil;
        TournamentState state = TournamentState::Processing;
        const char* text = nullptr; // stored as is instead of the spoiled bracket
    };
    // Each spoiled bracket starts after one won round, when slot 0 holds {true} and slot 1
    // {false}. Giving slot 1 {true} therefore makes two winners of one pair, and clearing slot 2
    // leaves its opponent with a result it lacks. The case with the player out also hands slot 1
    // the win, so the pair itself agrees and only the running state contradicts it. In the last
    // case the fighters are untouched and only the state Win is false.
    const std::vector<Case> cases = {
        {"unreadable text", nullptr, TournamentState::Processing, "{\"characters\":[{\"Index\":\"zero\"}"},
        {"not a bracket", nullptr, TournamentState::Processing, "[1,2,3]"},
        {"fifteen fighters", [](Bracket& b) { b.pop_back(); }},
        {"seventeen fighters", [](Bracket& b) { b.push_back(b.back()); }},
        {"duplicate slot", [](Bracket& b) { b[5].Index = 4; }},
        {"a pair with two winners", [](Bracket& b) { b[1].matchResutls = {true}; }},
        {"a fighter playing after its defeat", [](Bracket& b) { b[1].matchResutls = {false, true}; }},
        {"a round half played", [](Bracket& b) { b[2].matchResutls.clear(); }},
        {"a face outside the catalogue", [](Bracket& b) { b[7].picker.faceIndex = 100000; }},
        {"a negative level", [](Bracket& b) { b[3].AiLevel = -2; }},
        {"running with the player out", [](Bracket& b) { b[0].matchResutls = {false}; b[1].matchResutls = {true}; }},
        {"won with one win", [](Bracket&) {}, TournamentState::Win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hard is chosen so that finding Easy at the end proves the mode was reset.
        bracket->SelectMode(TournamentMode::Hard);
        bracket->NewTournament();
        Play({true});
        if (c.text) {
            PlayerPrefs::SetString(PrefKey::TOURNAMENT_CHARACTER_LIST, c.text);
        } else {
            Bracket spoiled = bracket->characters;
            c.spoil(spoiled);
            // SaveCharacters writes the controller's own list, so the spoiled copy has to be put
            // back before saving.
            bracket->characters = spoiled;
            bracket->SaveCharacters();
        }
        // Comes after NewTournament, which sets the state to Processing and would overwrite the
        // case's value.
        TournamentController::SetState(c.state);

        // Capturing starts after the set-up, so the error found must come from the load.
        LogCapture log;
        EXPECT_FALSE(bracket->LoadSavedCharacters());
        // The error has to name the stored key, so that a log shows which saved value was dropped.
        EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.first == LogLevel::Error && line.second.find("TOURNAMENT_CHARACTER_LIST") != std::string::npos;
        }));
        EXPECT_TRUE(bracket->characters.empty());
        EXPECT_EQ(TournamentController::State(), TournamentState::None);
        EXPECT_EQ(TournamentController::Mode(), TournamentMode::Easy);
    }
}

TEST_F(TournamentBracketTest, RandomIndexSkipsTheLeftOutEntriesAndDrawsEveryOtherOne) {
    std::vector<int> seen(6, 0);
    // Four indexes remain once 1 and 4 are left out, so 600 draws give about 150 each. The bound
    // of 100 lies far enough below that for chance to fail it very rarely.
    for (int i = 0; i < 600; ++i) ++seen[static_cast<size_t>(TournamentController::GetRandomIndex(6, {1, 4}))];
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[4], 0);
    for (int i : {0, 2, 3, 5}) EXPECT_GT(seen[static_cast<size_t>(i)], 100) << "index " << i;
    // With each entry left out the result is still 0, itself an excluded index, so callers must
    // make sure that something remains to draw.
    EXPECT_EQ(TournamentController::GetRandomIndex(2, {0, 1}), 0) << "nothing left to draw";
}

} // namespace
} // namespace vf
