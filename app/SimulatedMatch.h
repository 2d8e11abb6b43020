// One headless match as the simulator and the benchmarks play it: its own runtime seeded for the
// match, an in-memory settings store, no window and no sound. The session is set the way the menus
// would leave it, the fight scene is loaded, and the computer drives fighter 2 (and fighter 1 with
// an autopilot level; in Versus, fighter 2 at the second stick too). Stepped on past its end, it
// follows the game's replays, each new match driven the same way, as a long headless run is.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "progression/GameMode.h"
#include "progression/TournamentCharacter.h"
#include "progression/TournamentMode.h"

namespace vf {

class Character;
class GameBegin;
class Runtime;

struct SimulatedMatchSettings {
    GameMode mode = GameMode::Single;
    std::optional<int> level1; // set: the computer also plays fighter 1 at this level
    int level2 = 3;
    int weapon1 = 0, weapon2 = 0; // catalogue weapon indices, 0 random
    int map = -1;                 // arena index, -1 random
    bool twoPlayers = false;      // Survival: a second player (the computer at fighter 2's stick too)
    // Survival: the continue offered after the first defeat is taken (true) or declined (false);
    // unset, it is left to the caller.
    std::optional<bool> takeContinue;
    // Tournament: the bracket before this match (empty: a new one at `difficulty`). The player is
    // given no continue: a lost match is lost.
    std::vector<TournamentCharacter> bracket;
    TournamentMode difficulty = TournamentMode::Easy;
};

class SimulatedMatch {
public:
    SimulatedMatch(const SimulatedMatchSettings& settings, uint64_t seed);
    ~SimulatedMatch();
    SimulatedMatch(const SimulatedMatch&) = delete;
    SimulatedMatch& operator=(const SimulatedMatch&) = delete;

    // False when the fight scene did not set up a match (logged); nothing else works then.
    bool Ready() const { return ready_; }
    // One fixed step of the whole game: components, physics and contact reports.
    void Step();

    bool ended() const { return winner_ != 0; }
    // Matches ended so far, replays included.
    int matchesEnded() const { return matchesEnded_; }
    int winner() const { return winner_; } // 1, 2, or 0 while playing
    const std::string& reason() const { return reason_; } // "health", "killzone", "timeout"
    int64_t steps() const;
    // Fraction of the fighting steps (fighters released) with the fighter's upper torso within 45
    // degrees of upright.
    double upright(int fighter) const;
    int map() const;
    int weapon(int fighter) const;
    Runtime& runtime() { return *runtime_; }

    // Survival: the run is over (after the continue, if taken), its score, whether the continue
    // was taken, and how far right of its start fighter 1 got.
    bool runEnded() const { return runEnded_; }
    int score() const;
    bool continued() const { return continued_; }
    float distance() const { return distance_; }

private:
    // A tournament match: the bracket as the settings give it, the opponent from it, its arena.
    void SetUpBracket() const;
    // Puts the computer at the sticks the settings ask for.
    void DriveFighters(Character* fighter1, Character* fighter2) const;
    // Survival: each computer-driven player aims at the opponent nearest to it.
    void AimAtOpponents();
    void AnswerContinue();

    std::unique_ptr<Runtime> runtime_;
    SimulatedMatchSettings settings_;
    Ref<GameBegin> match_; // the scene's current controller
    bool ready_ = false;
    int subscription_ = -1;
    int winner_ = 0;
    int matchesEnded_ = 0;
    std::string reason_ = "timeout";
    int64_t fighting_ = 0, upright1_ = 0, upright2_ = 0;
    int offerSubscription_ = -1, runSubscription_ = -1;
    bool continuePending_ = false, runEnded_ = false, continued_ = false, startKnown_ = false;
    int score_ = 0;
    float startX_ = 0, distance_ = 0;
};

} // namespace vf
