// The tournament bracket: sixteen fighters in slot order (slot 0 the player), knocked out over four
// rounds. Creates a bracket at a difficulty, pairs the unbeaten fighters round by round, records the
// player's match with coin tosses for every other pair (and, after a knock-out, for the rest of the
// bracket), names the champion, and saves and restores the bracket. State and Mode live in the
// settings store and are read and written on every use; the rest lives for the run.
#pragma once

#include <string>
#include <vector>

#include "progression/Singleton.h"
#include "progression/TournamentCharacter.h"
#include "progression/TournamentMode.h"
#include "progression/TournamentState.h"

namespace vf {

class TournamentController final : public Singleton<TournamentController> {
public:
    // What recording the player's match led to.
    enum class Outcome {
        NextRound, // the player won and has another match to play
        Won,       // the player won the final: State is Win
        KnockedOut // the player lost: the bracket has been played out to its champion
    };

    std::vector<TournamentCharacter> characters;
    // Fighters in play at the start of rounds 1 to 4.
    static inline const std::vector<int> Rounds{16, 8, 4, 2};
    int StartLevelAI = 0;
    bool JustFighting = false;
    bool IsWinAMatch = false;
    int EasyRewardCoin = 100;
    int NormalRewardCoin = 200;
    int HardRewardCoin = 300;
    int RandomMapIndex = 0;

    static TournamentState State();
    static void SetState(TournamentState state);
    static TournamentMode Mode();
    static void SetMode(TournamentMode mode);

    // The unbeaten fighters in slot order: the pairs of the round are entries 0-1, 2-3, ...
    std::vector<TournamentCharacter> GetJusthFightingCharacters() const;
    // The player's current opponent (entry 1 of the unbeaten list), or null when fewer than two
    // fighters are unbeaten. Points into characters.
    const TournamentCharacter* enemyCharacter() const;
    // The level the computer plays the player's opponent at: its AiLevel, 1 without an opponent.
    int EnemyLevel() const;

    void SelectMode(TournamentMode mode);
    // The prize of a won tournament by the stored Mode; 0 for a stored number outside the modes.
    int GetRewardCoin() const;

    void NewTournament();
    void ResetTournament();
    void SaveCharacters() const;
    // Takes the saved bracket into characters. A saved bracket that cannot be a tournament in play
    // (unreadable, not sixteen fighters, slots out of order, results no bracket can give, a look
    // outside the catalogue, or not matching State) is logged and replaced by a clean state: the
    // tournament is reset and false is returned.
    bool LoadSavedCharacters();
    // Why this bracket cannot be played on from State; empty when it can.
    std::string CheckBracket(const std::vector<TournamentCharacter>& bracket) const;

    // Records the match just played (IsWinAMatch) and tosses the other pairs of the round; after a
    // loss, plays the bracket out to one unbeaten fighter. JustFighting is left as it is.
    Outcome RecordPlayerMatch();
    // The slot of the first fighter with the most wins, scanning from slot 0.
    int FindChampion() const;

    // Every index of a list of `count` entries that is not in `choicedList`, one drawn uniformly;
    // 0 (logged) when nothing is left to draw.
    static int GetRandomIndex(int count, const std::vector<int>& choicedList);

private:
    // Indices left out when drawing an opponent's look. Emptied for every bracket and never
    // filled, so two opponents may share a colour, face or weapon.
    std::vector<int> choicedColors;
    std::vector<int> choiedFaces;
    std::vector<int> choicedWeapons;
};

} // namespace vf
